// The merged plants 110034 to 110061, and what they leave behind.
local plants = import 'figures/rigs/plants.libsonnet';
local rig = import 'figures/rigs/rig.libsonnet';
local touches = import 'figures/rigs/touches.libsonnet';
local wave = rig.wave, strike = rig.strike, squash = rig.squash;
local shot = plants.shotAt, toss = plants.tossAt, bite = plants.biteAt;
local idle = touches.idle, turns = touches.turns, spent = touches.spent;

local attack(base, bones) = rig.tune(base, { attack: { bones: bones } });

// For a body that sits in or on something, and so must not slide off it.
local seated(at) = { rotate: strike(5, -2, -5, at), x: null };

// An arm held up in front goes back behind the head.
local ladling = { arm: { rotate: strike(34, 0, -30, toss) } };

local simmer(rise) = { y: [[0, 0], [0.5, rise, 'linear'], [0.5, 0], [1, rise, 'linear']], alpha: wave(0.5, 0.25, 2, 0.5) };

// Where the five clods of the circus are drawn, and the muzzles that they leave from.
local ring = [[-56, 78], [-44, 122], [0, 144], [44, 122], [56, 78]];
local ringMuzzles = [[-45, 70], [-10, 100], [0, 110], [20, 95], [30, 70]];
local eachClod(motion) = { ['ammo' + (if i == 0 then '' else i + 1)]: motion(i) for i in std.range(0, 4) };
local circling(i) = {
  local track(axis) = [[step / 10, ring[(i + step) % 5][axis] - ring[i][axis], 'linear'] for step in std.range(0, 10)],
  x: track(0),
  y: track(1),
};
local gathered(i) = spent(toss) {
  local track(axis) = [[0, 0], [toss, ringMuzzles[i][axis] - ring[i][axis], 'inBack'], [0.7, 0]],
  x: track(0),
  y: track(1),
};

{
  plant_squall: rig.tune(plants.caster(hop=5, swell=0.7, breath=3.3), {
    idle: { bones: { cloud: { x: wave(4), y: wave(2, 0.2, 2) }, rain: simmer(-26) } },
    attack: { bones: {
      cloud: { scale: strike(-0.14, 0.2, 0.14, shot, 1) },
      arm: { rotate: strike(-10, 6, 8, shot), y: strike(-3, 5, 5, shot) },
      weapon: { rotate: strike(4, -6, -8, shot) },
    } },
  }),

  plant_popgun: attack(plants.shooter(recoil=1.3, breath=2.5), {
    ammo: spent(shot),
    arm_back: { rotate: strike(3, -2, 14, shot) },
  }),

  plant_hailer: rig.tune(plants.thrower(breath=3.5, sway=0.7), {
    attack: { bones: {
      body: { rotate: null, x: null },
      leaves: { rotate: wave(8, 0, 3), scaleY: strike(-0.14, 0.06, 0.12, toss, 1) },
      arm: { rotate: wave(6, 0, 3) },
      arm_back: { rotate: wave(6, 0, 3) },
      ammo2: spent(toss),
      ammo3: spent(toss),
    } },
  }),

  plant_battery: idle(plants.wall(breath=2.3), { body: touches.tremble(0.6), leaves: null, leaves2: null, hat: { y: null } }),

  plant_brigade: rig.tune(plants.shooter(recoil=0.7, breath=2.7), {
    idle: { bones: { body2: { scaleY: wave(0.025, 0.4, 2, 1) } } },
    attack: { bones: {
      base: null,
      body: { rotate: strike(4, 0, 5, shot), x: null },
      body2: squash(0.06, -0.04, 0.04, shot),
      weapon2: { x: null, scaleX: null, scaleY: null },
    } },
  }),

  plant_circus: rig.tune(plants.thrower(breath=3), {
    idle: { bones: eachClod(circling) { body: { rotate: null }, arm: { rotate: wave(12, 0, 5) }, arm_back: { rotate: wave(12, 0, 5) } } },
    attack: { bones: eachClod(gathered) {
      body: { rotate: null, x: null },
      head: { y: strike(-3, 8, 12, toss) },
      mouth: null,
      arm: { rotate: strike(-30, 40, 50, toss) },
      arm_back: { rotate: strike(30, -40, -50, toss) },
    } },
  }),

  plant_mortar: attack(plants.thrower(duration=0.7, breath=3.6, sway=0.7), {
    body: { rotate: null, x: null } + squash(-0.24, 0.08, 0.14, toss),
    mouth: { scale: strike(-0.1, 0.15, 0.1, toss, 1) },
    hat: { y: null, rotate: strike(-16, 20, 34, toss) },
    arm: { rotate: strike(-20, 10, 14, toss) },
  }),

  plant_sower: rig.tune(plants.thrower(breath=3.2), {
    idle: { bones: { babies: { y: wave(1.6, 0, 5) } } },
    attack: { bones: ladling { babies: { y: strike(-2, 3, 8, toss) } } },
  }),

  plant_borscht: rig.tune(plants.thrower(breath=2.2), {
    idle: { bones: { glow: touches.flames(), bubbles: simmer(22), arm_back: { rotate: wave(9, 0, 6) } } },
    attack: { bones: ladling { body: seated(toss) } },
  }),

  plant_hothead: rig.tune(plants.biter(gape=32, breath=2), {
    idle: { bones: { fire: touches.flames() } },
    attack: { bones: { body: { rotate: strike(6, -7, -5, bite), x: null }, head: { x: strike(-3, 12, 9, bite) } } },
  }),

  plant_nipper: attack(plants.biter(reach=30, gape=38, breath=2.8, sway=1.3), {
    root: null,
    shadow: null,
    body: { x: null, rotate: strike(16, -52, -46, bite), scaleX: null, scaleY: strike(-0.1, 0.25, 0.18, bite, 1) },
    head: { x: null, rotate: strike(-4, 42, 36, bite) },
  }),

  plant_hash: idle(plants.wall(breath=3), {
    // They take turns to shout.
    local nag(from) = [[from + i * 0.05, if i % 2 == 0 then 1 else 0.45] for i in std.range(0, 8)],
    body: { rotate: wave(-4) },
    body2: { rotate: wave(-4), scaleY: wave(0.03, 0.5, 2, 1) },
    mouth: { scaleY: nag(0.05) },
    mouth2: { scaleY: nag(0.55) },
    arm: { rotate: wave(10, 0, 5) },
  }),

  plant_leftovers: idle(plants.trap(breath=4), { spoon: { rotate: wave(5) } }),

  plant_chit: idle(plants.wall(breath=2, sway=1.3), { mouth: { scale: wave(0.12, 0, 5, 1), scaleY: null }, lid: { rotate: wave(3, 0.1) } }),

  plant_livewire: idle(plants.wall(breath=2.1), {
    body: touches.tremble(1.4),
    leaves: touches.tremble(2.5),
    glow: { alpha: wave(0.5, 0, 4, 0.5) },
  }),

  plant_rumbler: rig.tune(plants.caster(hop=0, swell=0.5, breath=2.4), {
    idle: { bones: { arm: { rotate: wave(7, 0, 4) }, arm_back: { rotate: wave(-7, 0, 4) } } },
    attack: { bones: {
      arm: { rotate: strike(24, -12, -8, shot) },
      arm_back: { rotate: strike(26, -44, -36, shot) },
      mouth: { scale: strike(-0.3, 0.3, 0.3, shot, 1) },
      drum: squash(0, -0.04, -0.16, shot),
    } },
  }),

  plant_rocket: rig.tune(plants.caster(hop=0, breath=2.5), {
    idle: { bones: { ammo: { rotate: wave(1.5, 0.3, 2) } } },
    attack: { bones: {
      body: squash(0.12, -0.14, -0.1, shot) + { rotate: strike(4, -8, -6, shot) },
      mouth: { scale: strike(-0.2, 0.3, 0.3, shot, 1) },
      plunger: { y: strike(5, -10, -10, shot) },
      ammo: {
        y: [[0.25, 0], [0.75, 190, 'inQuad'], [0.8, 190], [0.8, 0]],
        alpha: [[0.62, 1], [0.75, 0], [0.8, 0], [0.8, 1]],
        scale: [[0.78, 1], [0.78, 0], [0.82, 0], [1, 1, 'outBack']],
      },
      exhaust: { alpha: [[0.3, 0], [0.4, 1], [0.75, 1], [0.75, 0]] },
    } },
  }),

  plant_marksman: attack(plants.shooter(recoil=1.2, duration=0.6, breath=3.4, sway=0.6), { body: { rotate: strike(-2, 0, 8, shot), x: null } }),

  plant_bellows: rig.tune(plants.shooter(duration=0.68), {
    idle: { bones: { body: { rotate: null }, board: { rotate: wave(-1, 0, 2) }, head: { y: null } } },
    attack: { bones: {
      base: null,
      body: { x: null, rotate: null, scaleX: strike(-0.02, 0.04, 0.08, shot, 1), scaleY: strike(0.08, -0.16, -0.26, shot, 1) },
      board: { rotate: strike(-4, 9, 15, shot) },
      head: { y: [[0, 0], [shot * 0.55, 34, 'outQuad'], [shot, 0, 'inQuad']], rotate: strike(0, -8, -13, shot) },
      arm: { x: null, rotate: strike(25, -30, -45, shot) },
      arm_back: { rotate: strike(-25, 30, 45, shot) },
      weapon: { x: null, rotate: null },
    } },
  }, { eyes: 'body', cheeks: 'body' }),

  plant_aurora: rig.tune(plants.shooter(recoil=0.4, duration=0.66, breath=3.8), {
    idle: { bones: { eyes: null, leaves: { scaleX: wave(0.1, 0, 2, 1) }, leaves2: { scaleX: wave(0.1, 0.4, 2, 1) } } },
    attack: { bones: {
      body: { rotate: strike(3, 0, -2, shot), x: null },
      eyes: null,
      leaves: { scale: strike(-0.08, 0.16, 0.2, shot, 1) },
      leaves2: { scale: strike(-0.08, 0.2, 0.26, shot, 1) },
      weapon: { x: null, scaleX: null, scaleY: null, rotate: strike(12, -4, -16, shot) },
    } },
  }),

  plant_bouncer: rig.tune(plants.biter(reach=30, breath=3.6, sway=0.6), {
    idle: { bones: { eyes: null } },
    attack: { bones: {
      eyes: null,
      arm: { rotate: strike(8, 12, 8, bite), x: strike(-12, 14, 12, bite), scale: strike(-0.1, 0.35, 0.25, bite, 1) },
    } },
  }),

  plant_needler: rig.tune(plants.shooter(duration=0.66, breath=2.3, sway=0.6), {
    attack: { bones: {
      base: null,
      body: { rotate: null, x: null },
      weapon: { rotate: null, scaleX: null, scaleY: null, x: touches.rattle(shot, -6) },
    } },
  }),

  plant_stitcher: rig.tune(plants.shooter(duration=0.7, breath=2.9), {
    idle: { bones: { weapon: null, wheel: turns(1), needle: { x: wave(3, 0, 4, -3) }, arm: { rotate: wave(8, 0, 4) } } },
    attack: { bones: {
      base: null,
      body: seated(shot),
      weapon: { x: null, rotate: null, scaleX: null, scaleY: wave(0.03, 0, 5, 1) },
      needle: { x: touches.rattle(shot, -16) },
      wheel: turns(2),
      arm: { rotate: wave(16, 0, 4), x: null },
    } },
  }),

  plant_pickler: rig.tune(plants.thrower(breath=2.6), {
    idle: { bones: { eyes: null, mouth: { scale: wave(0.14, 0, 3, 1) }, bubbles: simmer(8) } },
    attack: { bones: { body: seated(toss), arm: { rotate: strike(26, 0, -42, toss) } } },
  }),

  plant_clamp: idle(plants.wall(breath=4.6, sway=0.5), { mouth: { scaleY: wave(0.03, 0.1, 2, 1) } }),

  plant_blizzard: attack(plants.shooter(recoil=1.2, duration=0.62, breath=3), {
    base: { x: strike(0, 0, -10, shot) },
    shadow: { x: strike(0, 0, -10, shot) },
    weapon: { x: null, rotate: strike(-2, 0, 7, shot) } + squash(0.08, -0.04, 0.08, shot),
    body: { x: null, y: strike(0, 0, 6, shot) },
  }),

  plant_candle: rig.tune(plants.shooter(recoil=1.1, breath=2), {
    idle: { bones: { wheel: turns(2) } },
    attack: { bones: { base: null, wheel: turns(1) } },
  }),

  plant_compost: rig.tune(plants.biter(reach=60, gape=40, duration=0.7, breath=3.3), {
    idle: { bones: { worm: { rotate: wave(16, 0, 3) } } },
    attack: { bones: {
      root: null,
      shadow: null,
      base: { rotate: strike(1, -2, -1, bite) },
      body: { x: null, rotate: strike(8, -30, -24, bite), scaleY: strike(0.08, 0.2, 0.08, bite, 1) },
      head: { rotate: strike(2, 20, 16, bite), y: strike(0, 20, 16, bite) },
      leaves: { rotate: strike(-4, 8, -8, bite) },
    } },
  }),
}
