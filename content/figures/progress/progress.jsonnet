// The effects of the talent and synthesis screens.
//
// A talent's and a synthesis's end on a full flash: the game hides them in the very frame that it shows the result.
local effects = import 'figures/rigs/effects.libsonnet';
local rig = import 'figures/rigs/rig.libsonnet';

local seenFrom(time) = [[time, 0], [time, 1]];
local swell(from, size) = { alpha: seenFrom(from), scale: [[from, 0.2], [from + 0.25, size, 'outBack']] };

// The bones star1, star2... wink in turn around a circle.
local twinkles(count, radius, size) = {
  ['star' + i]:
    local angle = 2 * rig.pi * (3 * i + 0.4) / count, start = 0.6 * (i - 1) / (count - 1);
    {
      x: radius * std.cos(angle),
      y: radius * std.sin(angle),
      alpha: 1,
      scale: [[start, 0], [start + 0.18, size], [start + 0.39, 0]],
      rotate: [[start, -30], [start + 0.39, 30]],
    }
  for i in std.range(1, count)
};

// In the order of the talents' types, from 1.
local emblems = ['attack', 'life', 'crit', 'crit_damage', 'dodge', 'gold', 'sun'];
local learn(emblem) = {
  duration: 0.6,
  bones: effects.bits(8, 110, from=0.1) + {
    ring: effects.ring(0.05, 0.8, 1.7),
    core: swell(0, 1) { rotate: [[0, 0], [1, -60, 'outQuad']] },
    [emblem]: swell(0.15, 1.1),
  },
};

// From a material's cell into the target, in the target's own units.
local orb(x, from) = {
  x: [[from, x], [from + 0.36, 0]],
  y: [[from, -170], [from + 0.36, 0, 'inQuad']],
  scale: [[from, 0.3], [from + 0.1, 1.2, 'outBack'], [from + 0.36, 0.8]],
  alpha: [[from, 0], [from, 1], [from + 0.36, 1], [from + 0.4, 0]],
};

{
  effect_talent: { animations: { [std.toString(i + 1)]: learn(emblems[i]) for i in std.range(0, std.length(emblems) - 1) } },

  effect_multiplier: {
    animations: {
      '1': {
        duration: 1.2,
        bones: effects.bits(8, 120, fall=30, from=0.1) + {
          ring: effects.ring(0.05, 0.6, 1.8),
          // It hides the flower until that has its colours, a second after the purchase.
          core: swell(0, 1.1) { rotate: [[0, 0], [1, -180]], alpha: [[0.85, 1], [1, 0]] },
        },
      },
      '2': { duration: 2, bones: twinkles(4, 50, 0.9) },
    },
  },

  effect_synthesis: {
    animations: {
      ani1: {
        duration: 1.1,
        bones: effects.bits(10, 130, from=0.52) + {
          orb1: orb(-130, 0),
          orb2: orb(0, 0.08),
          orb3: orb(130, 0.16),
          ring: effects.ring(0.52, 0.98, 1.9),
          core: {
            alpha: seenFrom(0.36),
            scale: [[0.36, 0.2], [0.52, 0.7], [0.72, 1.45, 'outBack'], [1, 1.6]],
            rotate: [[0.36, 0], [1, -140, 'inQuad']],
          },
        },
      },
      shine: { duration: 2.2, bones: twinkles(8, 160, 1.4) },
    },
  },
}
