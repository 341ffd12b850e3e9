// The draw screen's two shows. Each idles in "ani1"; "ani2" builds up to the event "start", on which the prize is shown.
local effects = import 'figures/rigs/effects.libsonnet';
local rig = import 'figures/rigs/rig.libsonnet';

local burst = 0.56;
local prize = 0.72;
// Behind the prize's popup, everything goes back to rest.
local tidy = 0.92;

local during(from, to) = [[0, 0], [from, 1, 'step'], [to, 0, 'step']];
local except(from, to) = [[0, 1], [from, 0, 'step'], [to, 1, 'step']];
// A tremble that grows until `to`.
local shiver(from, to, degrees, beats=8) =
  [[from + (to - from) * i / beats, degrees * (i % beats) / beats * (if i % 2 == 0 then 1 else -1)] for i in std.range(0, beats)];
// A bone that keeps its bulk while it is stretched upwards by `keys`.
local stretched(keys) = { scaleY: keys, scaleX: [[key[0], 1 + (1 - key[1]) * 0.7] + key[2:] for key in keys] };

local glints = {
  ['glint' + i]: { scale: rig.wave(0.5, i / 3, 2, 0.55), rotate: rig.wave(20, i / 3) }
  for i in std.range(1, 3)
};

local show(idle, reveal) = {
  animations: {
    ani1: { duration: 3.6, bones: glints + idle },
    ani2: {
      duration: 2.4,
      events: [[prize, 'start']],
      bones: glints + reveal + {
        rays: effects.pop(burst, 1, 1.25) + { rotate: [[burst, 0], [1, -50, 'linear']] },
        ring: effects.ring(burst, burst + 0.2, 2.4),
      },
    },
  },
};

local grown(rest, tall) = [[0.26, rest], [0.38, tall, 'outBack'], [tidy, tall], [1, rest]];
local unfurled(side) = { scale: grown(1, 1.35), y: grown(0, 18), rotate: [[0.26, 0], [0.36, side * 22], [burst, side * 14], [burst + 0.08, side * -12, 'outBack'], [1, 0]] };

{
  effect_draw_plant: show(
    {
      pot: stretched(rig.wave(0.025, 0, 1, 1)),
      bud: { rotate: rig.wave(6, 0.1) },
      leaf_left: { rotate: rig.wave(7, 0.2) },
      leaf_right: { rotate: rig.wave(-7, 0.3) },
    } + {
      ['snore' + i]: local from = 0.16 * i - 0.14; effects.rise(110, from, from + 0.6) + { x: [[from, 0], [from + 0.6, 24 * i]] }
      for i in std.range(1, 3)
    },
    effects.bits(12, 330, fall=90, from=burst) + {
      can: {
        alpha: [[0, 0], [0.04, 1], [0.34, 1], [0.4, 0]],
        x: [[0, -220], [0.1, 0, 'outBack'], [0.3, 0], [0.4, -260, 'inBack']],
        rotate: [[0, 20], [0.07, 10], [0.14, -38], [0.2, -30], [0.26, -40], [0.36, 15]],
      },
      pot: stretched([[0.18, 1], [0.24, 0.86], [0.32, 1.1, 'outQuad'], [0.4, 1], [burst - 0.02, 0.84], [burst + 0.03, 1.12, 'outQuad'], [prize, 1, 'outBack']]),
      asleep: { alpha: except(0.2, tidy) },
      startled: { alpha: during(0.2, burst) },
      beaming: { alpha: during(burst, tidy) },
      stem: { scaleY: grown(1, 2.2) },
      leaf_left: unfurled(-1),
      leaf_right: unfurled(1),
      bud: {
        y: grown(0, 56),
        scale: [[0.3, 1], [0.38, 1.25, 'outBack'], [0.46, 1.45, 'outBack'], [burst, 1.7, 'inQuad'], [tidy, 0, 'step'], [1, 1, 'outBack']],
        rotate: shiver(0.36, burst, 14),
        alpha: except(burst, tidy),
      },
      bloom: {
        alpha: during(burst, tidy + 0.04),
        scale: [[burst, 0.5], [burst + 0.1, 1.2, 'outBack'], [tidy - 0.04, 1.2], [tidy + 0.04, 0, 'inBack']],
        rotate: [[burst, 50], [tidy, -10, 'outCubic']],
      },
    } + {
      ['drop' + i]: local from = 0.1 + 0.025 * i; { alpha: during(from, from + 0.09), y: [[from, 0], [from + 0.09, -140, 'inQuad']] }
      for i in std.range(1, 6)
    },
  ),

  effect_draw_equip: show(
    {
      lid: { y: [[0.2, 0], [0.32, 27], [0.76, 27], [0.8, 0, 'inQuad']], rotate: [[0.32, 0], [0.44, -2], [0.6, 2], [0.76, 0]] },
      peepers: { x: [[0.34, 0], [0.42, -34], [0.5, -34], [0.58, 34], [0.68, 34], [0.74, 0]], scaleY: rig.blink(0.62, 0.05) },
      chest: stretched([[0.79, 1], [0.82, 0.94], [0.92, 1, 'outBack']]),
      lock: { rotate: [[0.8, 0], [0.84, 14], [0.9, -9], [0.95, 4], [1, 0]] },
    },
    effects.bits(10, 370, 150, 90, burst) + {
      key: {
        alpha: [[0, 0], [0.04, 1], [0.26, 1], [0.3, 0]],
        x: [[0, 330], [0.13, 0, 'outCubic']],
        y: [[0, 170], [0.13, 0]],
        rotate: [[0, 200], [0.13, 0, 'outCubic'], [0.16, 14], [0.25, -90, 'outBack']],
      },
      lock: {
        alpha: [[0.38, 1], [0.44, 0], [tidy, 0], [1, 1]],
        x: [[0.25, 0], [0.44, -250, 'linear'], [tidy, 0, 'step']],
        y: [[0.25, 0], [0.33, 110, 'outQuad'], [0.44, -110, 'inQuad'], [tidy, 0, 'step']],
        rotate: [[0.25, 0], [0.44, 320, 'linear'], [tidy, 0, 'step']],
      },
      chest: stretched([[0.25, 1], [0.29, 0.9], [0.33, 1.08], [0.38, 0.9], [0.42, 1.1], [burst - 0.02, 0.78], [burst + 0.03, 1.14, 'outQuad'], [prize, 1, 'outBack']]) + {
        y: [[0.29, 0], [0.335, 30, 'outQuad'], [0.38, 0, 'inQuad'], [0.425, 52, 'outQuad'], [0.47, 0, 'inQuad']],
        rotate: shiver(0.29, burst, 8),
      },
      lid: { y: [[0.3, 0], [0.35, 24], [0.39, 0], [0.45, 28], [0.5, 0], [burst, 28, 'inQuad'], [tidy, 28], [1, 0, 'outBounce']], alpha: except(burst, tidy) },
      dark: { alpha: except(burst, tidy) },
      peepers: { alpha: except(burst, tidy) },
      open_lid: { alpha: during(burst, tidy), scaleY: [[burst, 0.4], [burst + 0.08, 1, 'outBack'], [tidy - 0.04, 1], [tidy, 0.5]] },
    },
  ),
}
