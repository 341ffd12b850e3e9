// The gardener faces right, so a positive turn leans her back and raises her arm.
local effects = import 'figures/rigs/effects.libsonnet';
local rig = import 'figures/rigs/rig.libsonnet';
local wave = rig.wave, strike = rig.strike;

local attack(duration, at, bones) = {
  duration: duration,
  events: [[at, 'attack']],
  bones: {
    eyes: { scaleY: strike(-0.3, -0.5, -0.8, at, 1) },
    brows: { y: strike(-3, -4, 6, at) },
    mouth: { scale: strike(-0.1, 0.1, 0.2, at, 1) },
    bun: { rotate: strike(-4, 4, 12, at) },
  } + bones,
};

// She is at rest at the very moment of the shot, so that the muzzle is where the bullet starts.
local shoot(kick, bones) =
  local at = 0.3;
  attack(0.55, at, {
    body: { rotate: strike(-3, 0, 9 * kick, at), x: strike(3, 0, -8 * kick, at) },
    head: { rotate: strike(-5, -3, 7 * kick, at) },
    hat: { y: strike(0, 0, 26 * kick, at), rotate: strike(0, 0, 12 * kick, at) },
    gun: { rotate: strike(0, 0, 12 * kick, at), x: strike(2, 0, -14 * kick, at) },
    arm_trigger: { rotate: strike(0, 0, -6 * kick, at), x: strike(0, 0, -6 * kick, at) },
    leg_back: { y: strike(0, 0, 10 * kick, at), rotate: strike(0, 0, 14 * kick, at) },
    smoke: effects.pop(at, 0.8),
    mist: effects.pop(at, 0.9, 1.2),
  } + bones);

// Underarm, since what she throws sets out from the ground at her feet.
local bowl(backswing, follow, bones) =
  local at = 0.45;
  attack(0.7, at, {
    body: { rotate: strike(-14, -12, 8, at), y: strike(-12, -14, 4, at) },
    head: { rotate: strike(10, 8, 8, at) },
    hat: { y: strike(0, 0, 16, at) },
    arm: { rotate: strike(backswing, -40, follow, at) },
    arm_rest: { rotate: strike(30, 10, -14, at) },
    ammo: { alpha: [[at, 1], [at, 0], [0.8, 0], [0.8, 1]], scale: [[0.79, 1], [0.8, 0.2, 'step'], [1, 1, 'outBack']] },
  } + bones);

local ring =
  local at = 0.55;
  attack(0.85, at, {
    root: { y: [[0.2, 0], [0.4, 34, 'outQuad'], [at, 0, 'inQuad']] },
    body: { rotate: strike(9, -12, -14, at) } + rig.squash(0.05, -0.08, -0.1, at),
    hat: { y: strike(0, 24, 8, at) },
    arm: { rotate: [[0, 0], [0.24, 150], [0.32, 128], [0.42, 156], [at, 10, 'inCubic'], [0.7, 18], [1, 0]] },
    bell: { rotate: [[0, 0], [0.24, 40], [0.32, 0], [0.42, 50], [at, 40], [0.64, -20], [0.75, 22], [0.87, -10], [1, 0]] },
    chime: effects.ring(at, 1, 1.5),
  });

{
  hero: {
    animations: {
      idle: {
        duration: 2.8,
        bones: {
          body: { scaleY: wave(0.014, 0, 2, 1), rotate: wave(1) },
          head: { rotate: wave(2.5, 0.15) },
          hat: { rotate: wave(2, 0.28) },
          eyes: { scaleY: rig.blink() },
          gun: { rotate: wave(1.5, 0.2) },
          arm: { rotate: wave(3, 0.2) },
          ammo: { y: [[0.3, 0], [0.39, 44, 'outQuad'], [0.48, 0, 'inQuad']] },
          bell: { rotate: wave(6, 0.3, 2) },
          leg_back: { rotate: [[0, 0], [0.06, 7], [0.12, 0], [0.18, 7], [0.24, 0]] },
        },
      },
      attack_gun1: shoot(1, {}),
      attack_gun2: shoot(0.35, {
        plunger: { x: strike(-16, 14, 16, 0.3) },
        arm_trigger: { x: strike(-14, 10, 10, 0.3) },
      }),
      attack_grenade1: bowl(-115, 36, {}),
      attack_grenade2: bowl(-90, 46, { root: { y: [[0.45, 0], [0.62, 26, 'outQuad'], [0.8, 0, 'inQuad']] } }),
      attack_grenade3: ring,
    },
  },
}
