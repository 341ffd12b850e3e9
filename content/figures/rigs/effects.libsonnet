// Tracks for the bones of effects. Each plays between the times `from` and `to`, and is unseen outside them.
local rig = import 'figures/rigs/rig.libsonnet';

local seen(from, to, hold) = [[from, 0], [from, 1], [from + (to - from) * hold, 1], [to, 0]];

{
  // Springs up to `size` and fades.
  pop(from=0, to=1, size=1):: {
    scale: [[from, 0.3], [from + (to - from) * 0.45, size, 'outBack'], [to, size * 1.08]],
    alpha: seen(from, to, 0.5),
  },

  // Spreads to `size` and thins away.
  ring(from=0, to=1, size=1.2):: { scale: [[from, 0.2], [to, size, 'outCubic']], alpha: seen(from, to, 0.25) },

  // Is flung `distance` towards `degrees` (0 is right, 90 is up), turning by `spin` and dropping by `fall`.
  fly(degrees, distance, from=0, to=1, spin=120, fall=0)::
    local angle = degrees * rig.pi / 180, steps = 6;
    local height(t) = distance * std.sin(angle) * (1 - (1 - t) * (1 - t)) - fall * t * t;
    {
      x: [[from, 0], [to, distance * std.cos(angle), 'outQuad']],
      y: [[from + (to - from) * i / (steps + 1e-9), height(i / steps), 'linear'] for i in std.range(0, steps)],
      rotate: [[from, 0], [to, spin, 'outQuad']],
      scale: [[from, 0.6], [from + (to - from) * 0.25, 1, 'outQuad'], [to, 0.5, 'inQuad']],
      alpha: seen(from, to, 0.65),
    },

  // Drifts up by `height`, swelling like smoke.
  rise(height, from=0, to=1, size=1.3):: {
    y: [[from, 0], [to, height, 'outSine']],
    scale: [[from, 0.5], [to, size, 'outCubic']],
    alpha: seen(from, to, 0.4),
  },

  // These two are for loops, and always seen.
  spin(turns=1):: { rotate: [[0, 0], [1, 360 * turns, 'linear']] },
  flicker(amount=0.12, lag=0, cycles=2):: {
    scaleY: rig.wave(amount, lag, cycles, 1),
    scaleX: rig.wave(-amount / 2, lag, cycles, 1),
    rotate: rig.wave(amount * 30, lag + 0.25),
  },

  // The bones bit1, bit2... fanned over `arc` degrees about straight up. Draw them all at the centre.
  bits(count, distance, arc=360, fall=0, from=0):: {
    ['bit' + i]: $.fly(
      90 + arc * ((i - 0.5) / count - 0.5),
      distance * (if i % 2 == 0 then 0.75 else 1),
      from,
      if i % 3 == 0 then 0.85 else 1,
      if i % 2 == 0 then 140 else -110,
      fall
    )
    for i in std.range(1, count)
  },

  // A whole effect: `core` pops, `ring` spreads and the bits fly.
  burst(bits=6, distance=40, duration=0.35, arc=360, fall=0, animation='hit'):: {
    animations: {
      [animation]: { duration: duration, bones: $.bits(bits, distance, arc, fall) + { core: $.pop(0, 0.7), ring: $.ring(0, 0.85) } },
    },
  },
}
