// Loops: the marks of what ails a unit, the tornado and the coin.
// The origin is on the ground, but for the dizzy stars and the coin, which are centred on it.
local fx = import 'figures/rigs/effects.libsonnet';
local rig = import 'figures/rigs/rig.libsonnet';

local loop(duration, bones) = { animations: { animation: { duration: duration, bones: bones } } };
local numbered(name, count, tracks) = { [name + i]: tracks(i) for i in std.range(1, count) };

// Circles a vertical axis, and is larger on the near side.
local orbit(radius, dip, lag, cycles=1) = {
  x: rig.wave(radius, lag, cycles),
  y: rig.wave(dip, lag + 0.25, cycles),
  scale: rig.wave(-0.22, lag + 0.25, cycles, 0.95),
};
local twinkle(from) = { scale: [[from, 0], [from + 0.15, 1, 'outQuad'], [from + 0.35, 0]], rotate: [[from, 0], [from + 0.35, 90]] };
local drift(height, from, to) = { y: [[from, 0], [to, height, 'linear']], alpha: [[from, 0], [from + 0.1, 1], [to - 0.15, 1], [to, 0]] };

{
  effect_frost: loop(1.5, numbered('flake', 3, function(i) fx.spin(0.5) + drift(-60, (i - 1) * 0.2, 0.4 + i * 0.2))),
  effect_burn: loop(0.7, numbered('flame', 3, function(i) fx.flicker(0.16, i * 0.37))
                         + { cinder1: drift(55, 0, 0.7), cinder2: drift(65, 0.3, 1) }),
  effect_dizzy: loop(0.9, numbered('star', 3, function(i) orbit(42, 11, i / 3) + fx.spin(0.4))),
  effect_freeze: loop(1.4, { glint1: twinkle(0), glint2: twinkle(0.5) }),
  effect_paralysis: loop(0.32, numbered('arc', 4, function(i) {
    alpha: [[step / 4, (step + i) % 2, 'step'] for step in std.range(0, 4)],
    scaleY: [[0, 1], [0.5, -1, 'step'], [1, 1, 'step']],
  })),
  effect_tornado: loop(
    0.8,
    numbered('tier', 5, function(i) {
      x: rig.wave(4 + i * 3, i * 0.16),
      rotate: rig.wave(4, i * 0.16 + 0.25),
      scaleX: rig.wave(0.06, i * 0.3, 2, 1),
    })
    + numbered('leaf', 3, function(i) orbit(34 + i * 30, 8 + i * 4, i * 0.37, 2) + fx.spin(2))
    + { dust: fx.flicker(0.2, cycles=3) }
  ),
  effect_coin: loop(1.1, {
    face: { scaleX: [[0.35, 1], [0.65, 0.02, 'inSine'], [0.95, 1, 'outSine']] },
    glint: twinkle(0),
  }),
}
