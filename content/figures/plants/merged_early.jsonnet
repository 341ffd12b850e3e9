// The merged plants 110011 to 110033.
local plants = import 'figures/rigs/plants.libsonnet';
local rig = import 'figures/rigs/rig.libsonnet';
local touches = import 'figures/rigs/touches.libsonnet';
local wave = rig.wave, strike = rig.strike, squash = rig.squash;
local shot = plants.shotAt, toss = plants.tossAt, bite = plants.biteAt;
local idle = touches.idle, turns = touches.turns;

// A clod falls by `drop` into a hand and is tossed back.
local juggled(lag, dx, drop) = { x: wave(dx / 2, lag, 3, dx / 2), y: wave(-drop / 2, lag, 3, -drop / 2), rotate: wave(40, lag, 3) };

// A club held upright goes back a little and comes down level with the ground.
local clubbing = {
  arm: { rotate: strike(22, -42, -48, bite) },
  weapon: { rotate: strike(14, -26, -30, bite) },
};

{
  plant_bunch: rig.tune(plants.shooter(recoil=0.8, breath=2.7, sway=0.8), {
    idle: { bones: { head2: { rotate: wave(2.5, 0.5) }, eyes3: { scaleY: rig.blink(0.5) } } },
    attack: { bones: {
      body: { rotate: strike(3, 0, 3, shot), x: null },
      head2: squash(0.1, -0.08, 0.05, shot),
      eyes3: { scaleY: strike(-0.45, -0.7, 0.18, shot, 1) },
    } },
  }, { leaves: 'body', head2: 'root' }),

  plant_sentry: rig.tune(plants.shooter(breath=3.2), {
    attack: { bones: { body: { rotate: strike(2, 0, 2, shot), x: null }, head: { rotate: strike(9, 0, 12, shot) } } },
  }),

  plant_organ: rig.tune(plants.shooter(duration=0.66, breath=2.4), {
    local rack = { x: strike(-3, 2, -6, shot), rotate: null, scaleX: strike(-0.12, 0.08, -0.12, shot, 1), scaleY: null },
    idle: { bones: { arm: { rotate: wave(14, 0, 3) }, weapon2: null, weapon3: null } },
    attack: { bones: {
      base: { x: null } + squash(-0.04, 0.03, -0.03, shot),
      body: { rotate: strike(6, -4, -6, shot), x: null },
      arm: { rotate: strike(25, -25, -35, shot), x: null },
      weapon2: rack,
      weapon3: rack,
      flash2: { scale: null, scaleX: [[shot, 0.7], [shot + 0.22, 1.5, 'outCubic']] },
      flash3: self.flash2,
    } },
  }, { body: 'base' }),

  plant_icicle: rig.tune(plants.shooter(recoil=0.7, breath=3), {
    attack: { bones: { base: null, body: { rotate: strike(5, 0, 4, shot) }, flash: touches.spray(shot, 14) } },
  }),

  plant_couch: idle(plants.wall(breath=4.2), {
    arm: { rotate: [[0.2, 0], [0.25, -14, 'outBack'], [0.3, -4], [0.35, -14, 'outBack'], [0.5, 0]] },
    slippers: { y: wave(1.2, 0, 4) },
    spring: { rotate: wave(9, 0, 5) },
    spring2: { rotate: wave(9, 0.4, 4) },
  }),

  plant_soup: rig.tune(plants.biter(reach=24, breath=2.8), {
    attack: { bones: clubbing { body: { rotate: strike(8, -9, -7, bite), x: null } } },
  }),

  plant_jacket: idle(plants.wall(breath=3), { glow: touches.flames() }),

  plant_bristle: idle(plants.wall(breath=3.2), {
    leaves: { rotate: wave(1.5, 0.1), scaleY: null, scale: [[0.4, 1], [0.46, 1.1, 'outBack'], [0.6, 1.08], [0.75, 1]] },
  }),

  plant_sparkler: rig.tune(plants.shooter(recoil=1.3, breath=2.2), { idle: { bones: { glow: { scale: wave(0.04, 0, 6, 1), alpha: null } } } }),

  plant_masher: rig.tune(plants.biter(reach=26, duration=0.7, breath=3.1), { attack: { bones: clubbing } }),

  plant_picnic: rig.tune(plants.shooter(recoil=0.7), {
    attack: { bones: { base: null, jaw_top: { rotate: strike(9, -1, 3, shot) } } },
    // The straw is sucked in to clear the jaws, and the hamper stays where it is.
    attack2: rig.tune(plants.biter(reach=50), { attack: { bones: {
      root: null,
      shadow: null,
      body: { x: null, rotate: strike(10, -14, -10, bite), scaleY: strike(0.1, 0.1, 0, bite, 1) },
      head: { rotate: strike(8, 8, 6, bite) },
      weapon: { rotate: null, scale: [[0, 1], [0.15, 0], [0.85, 0], [1, 1, 'outBack']] },
    } } }).animations.attack,
  }, { leaves: 'jaw_top' }),

  plant_keg: idle(plants.wall(breath=1.9), { body: touches.tremble(1.2), drip: touches.drip(12) }),

  plant_cracker: idle(plants.wall(breath=2.6, sway=1), {
    head: { y: [[0.1, 0], [0.18, -20, 'inBack'], [0.4, -20], [0.55, 0, 'outBack']] },
    eyes: { scaleY: null },
    arm: { rotate: wave(6, 0, 4) },
    arm_back: { rotate: wave(-6, 0, 4) },
  }),

  plant_slush: plants.thrower(swing=24, breath=2.5),

  plant_hoarfrost: plants.trap(breath=3.4, sway=0.6),

  plant_juggler: rig.tune(plants.thrower(swing=30, breath=2.7), {
    local thrown = touches.spent(toss) { y: [[0, 0], [toss * 0.75, -28], [toss, 0, 'inQuad']] },
    idle: { bones: {
      ammo: juggled(0, -16, 30),
      ammo2: juggled(0.3, -10, 12),
      ammo3: juggled(0.5, -10, 26),
      arm: { rotate: wave(-10, 0.55, 3) },
      arm_back: { rotate: wave(10, 0.05, 3) },
    } },
    attack: { bones: {
      body: { rotate: strike(3, -1, -4, toss), x: null },
      arm: { rotate: strike(-35, 20, 10, toss) },
      arm_back: { rotate: strike(35, -15, -25, toss) },
      ammo: thrown,
      ammo2: thrown,
      ammo3: thrown,
    } },
  }),

  plant_hotbed: idle(plants.trap(breath=3.6), { leaves: touches.flames(), leaves2: touches.flames(0.4), hat: touches.flames(0.7), glow: { rotate: null } }),

  plant_glutton: rig.tune(plants.biter(reach=38, gape=40, duration=0.7, breath=3), {
    idle: { bones: { arm: { rotate: wave(6, 0, 4) }, arm_back: { rotate: wave(6, 0, 4) } } },
    attack: { bones: { arm: { rotate: strike(-25, -15, -20, bite) }, arm_back: { rotate: strike(20, 5, 12, bite) } } },
  }),

  plant_thicket: rig.tune(plants.trap(breath=2.3), {
    idle: { bones: { body2: { scaleY: wave(0.04, 0.5, 2, 1) }, briar: { rotate: wave(1.5) } } },
  }, { leaves: 'root', leaves2: 'root' }),

  // It springs straight up from its ditch.
  plant_haha: rig.tune(plants.biter(gape=36, breath=3.2, sway=0.5), {
    idle: { bones: { lure: { rotate: wave(2) }, bait: { rotate: wave(14, 0.2, 2) } } },
    attack: { bones: {
      lure: { rotate: strike(24, 20, 6, bite) },
      root: null,
      shadow: null,
      body: { x: null, rotate: null, scaleX: strike(-0.05, 0.1, 0.12, bite, 1), scaleY: strike(0.45, 0.5, 0.1, bite, 1) },
      head: { rotate: strike(6, 0, 0, bite) },
      jaw: { rotate: null },
    } },
  }),

  plant_sizzler: idle(plants.wall(breath=3), {
    glow: touches.flames() + { rotate: null },
    pan: { rotate: wave(1.5, 0.2, 2) },
    drink: { rotate: [[0.3, 0], [0.42, 22], [0.6, 22], [0.72, 0]] },
    steam: { y: [[0, -6], [1, 18, 'linear']], alpha: [[0, 0], [0.3, 1], [0.7, 1], [1, 0]] },
  }),

  plant_stinker: rig.tune(plants.caster(swell=0.9, hop=6, breath=3.4), {
    idle: { bones: { fumes: { y: wave(5, 0, 2), alpha: wave(0.12, 0.2, 2, 0.85) } } },
    attack: { bones: {
      arm: { rotate: strike(15, -40, -50, shot) },
      peg: { rotate: strike(-6, 14, 20, shot), y: strike(0, 5, 7, shot) },
      flash: touches.spray(shot, 36),
    } },
  }),

  plant_dynamo: rig.tune(plants.shooter(recoil=0.5, duration=0.6, breath=2), {
    idle: { bones: { wheel: turns(1), arm: { rotate: wave(9, 0, 2) } } },
    attack: { bones: {
      base: null,
      body: { rotate: strike(4, -3, 3, shot), x: null },
      wheel: turns(2),
      arm: { rotate: wave(16, 0, 2), x: null },
    } },
  }),
}
