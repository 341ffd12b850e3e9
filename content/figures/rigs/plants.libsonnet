// The rigs of plants, which face right. All take:
//   breath   seconds of one idle loop; vary it, so that neighbours do not breathe in step
//   sway     how lively the idle is
// and those that attack:
//   duration seconds of the attack
//   at       the share of it at which the shot leaves; the figure then stands nearly as it was drawn
local rig = import 'figures/rigs/rig.libsonnet';
local touches = import 'figures/rigs/touches.libsonnet';
local wave = rig.wave, strike = rig.strike, squash = rig.squash;

local parents = {
  foot_back: 'root',
  foot_front: 'root',
  base: 'root',
  body: 'root',
  head: 'body',
  leaves: 'head',
  leaves2: 'head',
  hat: 'head',
  eyes: 'head',
  eyes2: 'head',
  brows: 'head',
  mouth: 'head',
  cheeks: 'head',
  jaw: 'head',
  jaw_top: 'head',
  ammo: 'weapon',
  flash: 'weapon',
  flash2: 'weapon2',
  flash3: 'weapon3',
};
local inHand = { weapon: 'arm' };

local glow(cycles) = { scale: wave(0.1, 0, cycles, 1), rotate: wave(4, 0.3, cycles), alpha: wave(0.12, 0.1, cycles, 0.88) };

local idle(breath, sway) = {
  duration: breath,
  bones: {
    body: { scaleY: wave(0.028 * sway, 0, 2, 1), scaleX: wave(-0.02 * sway, 0, 2, 1), rotate: wave(1.6 * sway) },
    head: { rotate: wave(2 * sway, 0.1), y: wave(sway, 0.12, 2) },
    leaves: { rotate: wave(5 * sway, 0.14), scaleY: wave(0.035 * sway, 0.2, 2, 1) },
    leaves2: { rotate: wave(-6 * sway, 0.26) },
    hat: { rotate: wave(2 * sway, 0.16), y: wave(sway, 0.2, 2) },
    eyes: { scaleY: rig.blink(0.72) },
    eyes2: { scaleY: rig.blink(0.3) },
    brows: { y: [[0.72, 0], [0.75, -2], [0.82, 0]] },
    mouth: { scaleY: wave(0.08, 0.1, 2, 1) },
    cheeks: { scale: wave(0.05, 0, 2, 1) },
    jaw: { rotate: wave(2.5, 0.1, 2, -1.5) },
    jaw_top: { rotate: wave(-2.5, 0.1, 2, 1.5) },
    arm: { rotate: wave(2.5 * sway, 0.15, 2) },
    arm_back: { rotate: wave(-3 * sway, 0.25, 2) },
    weapon: { rotate: wave(1.8 * sway, 0.2, 2) },
    weapon2: { rotate: wave(1.8 * sway, 0.45, 2) },
    weapon3: { rotate: wave(1.8 * sway, 0.7, 2) },
    glow: glow(6),
  },
};

local flash(at) = {
  alpha: [[at, 0], [at, 1], [at + 0.1, 1], [at + 0.22, 0]],
  scale: [[at, 0.7], [at + 0.22, 1.4, 'outCubic']],
};

// What every attack shares: the face strains, and what is loose whips after the body.
local effort(at, whip) = {
  leaves: { rotate: strike(-7 * whip, 15 * whip, -13 * whip, at + 0.04) },
  leaves2: { rotate: strike(-9 * whip, 17 * whip, -16 * whip, at + 0.08) },
  hat: { y: strike(-1, 2, 8 * whip, at), rotate: strike(-3, 6 * whip, -5 * whip, at) },
  eyes: { scaleY: strike(-0.45, -0.7, 0.18, at, 1) },
  eyes2: { scaleY: strike(-0.45, -0.7, 0.18, at, 1) },
  brows: { y: strike(-3, -4, 3, at) },
  cheeks: { scale: strike(0.45, 0.1, -0.15, at, 1) },
  glow: glow(2),
  flash: flash(at),
  flash2: flash(at),
  flash3: flash(at),
};

local stander(breath, sway) = { parents: parents, animations: { idle: idle(breath, sway) } };

local attacker(breath, sway, duration, at, bones, moreParents={}) = {
  parents: parents + moreParents,
  animations: { idle: idle(breath, sway), attack: { duration: duration, events: [[at, 'attack']], bones: bones } },
};

{
  // The `at` of shooters and casters, of throwers, and of biters, for figures that add motions of their own.
  shotAt:: 0.42,
  tossAt:: 0.48,
  biteAt:: 0.45,

  // Leans back for a breath, spits, and is kicked back by its weapon.
  shooter(recoil=1, duration=0.55, at=$.shotAt, breath=2.6, sway=1)::
    local kick = { x: strike(-2, 3, -9 * recoil, at), rotate: strike(2, 0, 8 * recoil, at) } + squash(0.12, -0.1, 0.16, at);
    attacker(breath, sway, duration, at, effort(at, recoil) {
      body: { rotate: strike(8, 0, 6 * recoil, at), x: strike(-3, 3, -6 * recoil, at) } + squash(0.08, -0.06, 0.04, at),
      head: { rotate: strike(5, 0, 5 * recoil, at) },
      mouth: { scale: strike(-0.3, 0.4, 0.1, at, 1) },
      arm: { rotate: strike(3, -2, 10 * recoil, at), x: strike(-1, 1, -4 * recoil, at) },
      arm_back: { rotate: strike(10, -6, 14 * recoil, at) },
      weapon: kick,
      weapon2: kick,
      weapon3: kick,
      foot_front: { rotate: strike(0, 0, 10 * recoil, at) },
      base: { x: strike(0, 0, -4 * recoil, at) },
    }),

  // Draw the arm raised, with its ammo at the muzzle. It goes back by `swing` degrees.
  thrower(swing=55, duration=0.68, at=$.tossAt, breath=2.8, sway=1)::
    attacker(breath, sway, duration, at, effort(at, 1.1) {
      body: { rotate: strike(12, -3, -12, at), x: strike(-4, 2, 5, at) } + squash(-0.12, 0.1, -0.04, at),
      head: { rotate: strike(6, -2, -7, at) },
      mouth: { scale: strike(-0.3, 0.5, 0.3, at, 1) },
      arm: { rotate: strike(swing, 0, -swing * 0.7, at) },
      arm_back: { rotate: strike(-20, 10, 25, at) },
      weapon: { rotate: strike(swing * 0.25, 4, -swing * 0.3, at) },
      ammo: touches.spent(at),
      foot_back: { rotate: strike(14, 0, 0, at) },
    }, inHand),

  // Rears, lunges by `reach` and snaps its jaws, opened by `gape` degrees. An arm comes down through `swing`.
  biter(reach=34, gape=34, swing=70, duration=0.66, at=$.biteAt, breath=2.4, sway=1)::
    local left = 1 - at;
    local chomp(angle) = [
      [0, 0],
      [at * 0.7, angle, 'outQuad'],
      [at * 0.88, angle * 1.1],
      [at, -angle * 0.08, 'inQuad'],
      [at + left * 0.3, 0],
      [at + left * 0.5, angle * 0.3],
      [at + left * 0.7, 0],
      [at + left * 0.85, angle * 0.15],
      [1, 0],
    ];
    attacker(breath, sway, duration, at, effort(at, 1.2) {
      root: { x: strike(-6, reach * 0.6, reach * 0.55, at), y: [[at * 0.72, 0], [at * 0.88, 7, 'outQuad'], [at, 0, 'inQuad']] },
      shadow: { x: strike(-6, reach * 0.6, reach * 0.55, at) },
      body: { rotate: strike(12, -15, -10, at), x: strike(-2, reach * 0.2, reach * 0.15, at) } + squash(0.1, -0.1, -0.13, at),
      head: { rotate: strike(8, -6, -3, at), x: strike(-3, reach * 0.2, reach * 0.15, at) },
      jaw: { rotate: chomp(-gape * 0.6) },
      jaw_top: { rotate: chomp(gape) },
      mouth: { scaleY: strike(0.8, -0.5, -0.3, at, 1) },
      arm: { rotate: strike(swing * 0.7, -swing * 0.5, -swing * 0.55, at) },
      arm_back: { rotate: strike(-20, 25, 20, at) },
      weapon: { rotate: strike(12, -10, -16, at) },
    }, inHand),

  // Crouches, springs up by `hop` with all it has, and quivers.
  caster(swell=1, hop=12, duration=0.7, at=$.shotAt, breath=3, sway=1)::
    local left = 1 - at;
    attacker(breath, sway, duration, at, effort(at, 0.8) {
      root: { y: [[at * 0.78, 0], [at + left * 0.15, hop, 'outQuad'], [at + left * 0.5, 0, 'inQuad']] },
      shadow: { scale: strike(0.08, -0.1, -0.15, at, 1) },
      body: squash(-0.2 * swell, 0.18 * swell, 0.14 * swell, at)
            + { rotate: [[at, 0]] + [[at + left * i / 6, (6 - i) * (if i % 2 == 0 then 0.9 else -0.9)] for i in std.range(1, 6)] },
      head: { rotate: strike(-6, 8, 6, at) },
      mouth: { scale: strike(-0.4, 0.7 * swell, 0.8 * swell, at, 1) },
      jaw: { rotate: strike(3, -22, -25, at) },
      arm: { rotate: strike(-22, 38, 46, at) },
      arm_back: { rotate: strike(22, -38, -46, at) },
      weapon: { rotate: strike(-14, 18, 24, at) },
      glow: { scale: strike(-0.25, 0.5, 0.4, at, 1) },
    }),

  // Breathes heavily, and glances about.
  wall(breath=3.4, sway=0.7):: rig.tune(stander(breath, sway), {
    idle: { bones: { eyes: { x: [[0.15, 0], [0.2, 2.5, 'outCubic'], [0.42, 2.5], [0.47, -1.5, 'outCubic'], [0.7, -1.5], [0.76, 0]] } } },
  }),

  // Keeps flat to the ground, bristles, and peeps up now and then.
  trap(breath=2.6, sway=1):: rig.tune(stander(breath, sway), {
    idle: { bones: {
      body: { rotate: null },
      leaves: { rotate: wave(2 * sway, 0, 2), scaleY: wave(0.09 * sway, 0.2, 3, 1) },
      leaves2: { rotate: wave(-2 * sway, 0.2, 2), scaleY: wave(0.09 * sway, 0.7, 3, 1) },
      eyes: { y: [[0.2, 0], [0.28, 3, 'outBack'], [0.55, 3], [0.65, 0]] },
    } },
  }),
}
