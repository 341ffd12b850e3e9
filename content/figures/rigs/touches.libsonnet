// Small motions for single bones, which figures lay over their rigs.
local rig = import 'figures/rigs/rig.libsonnet';

{
  // Lays the motions of `bones` over the idle of the rig `base`.
  idle(base, bones):: rig.tune(base, { idle: { bones: bones } }),

  // A wheel goes round clockwise.
  turns(count):: { rotate: [[0, 0], [1, -360 * count, 'linear'], [1, 0, 'step']] },

  // What is shot at the time `at` is gone, and then grows back.
  spent(at):: { scale: [[at, 1], [at, 0], [0.8, 0], [1, 1, 'outBack']] },

  // A track that jerks by `kick` four times, from the time `at` on.
  rattle(at, kick):: [[at + (1 - at) * i / 8, kick * (i % 2)] for i in std.range(0, 8)],

  // A drop swells, runs down by `fall` and is gone.
  drip(fall):: {
    scale: [[0, 0], [0.35, 1, 'outBack']],
    y: [[0.6, 0], [0.9, -fall, 'inQuad']],
    alpha: [[0.8, 1], [0.9, 0]],
  },

  // Something about to burst.
  tremble(angle):: { rotate: rig.wave(angle, 0, 7) },

  // A hidden bone shows at the time `at`, drifts right by `distance` and thins away.
  spray(at, distance):: { x: [[at, -8], [0.95, distance, 'outQuad']], alpha: [[at, 0], [at, 1], [0.78, 1], [0.95, 0]] },

  // A fire stretches and leans without fading.
  flames(lag=0):: { scaleY: rig.wave(0.12, lag, 5, 1), scaleX: rig.wave(0.04, lag, 3, 1), rotate: rig.wave(2, lag, 2), scale: null, alpha: null },
}
