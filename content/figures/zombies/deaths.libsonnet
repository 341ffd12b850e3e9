// The deaths that belong to one zombie each. The others lose their heads, as their rigs have it.
local effects = import 'figures/rigs/effects.libsonnet';
local rig = import 'figures/rigs/rig.libsonnet';
local zombies = import 'figures/rigs/zombies.libsonnet';

local wave = rig.wave, death = zombies.death;
local startled = { eyes: { scale: [[0, 1], [0.08, 1.35, 'outBack']] }, jaw: { y: [[0, 0], [0.1, -5]] } };
local flailing = startled { arm_front: { rotate: wave(35, 0, 4, -40) }, arm_back: { rotate: wave(-35, 0, 4, -40) } };
local gone(at) = { alpha: [[at, 1], [at + 0.08, 0]] };
local topple(at, degrees) = { rotate: [[at, 0], [at + 0.2, degrees, 'outBounce']] };

{
  // The dolly pops out of its boot and comes down into it head first.
  upended: death(1.2, {
    body: {
      y: [[0, 0], [0.06, -8], [0.3, 150, 'outQuad'], [0.56, 30, 'inQuad'], [0.62, 40], [0.68, 32]],
      rotate: [[0.08, 0], [0.54, 540, 'linear'], [0.64, 550], [0.74, 532], [0.84, 540]],
    },
    head: { scale: [[0.5, 1], [0.56, 0.6]] },
    boot: { scaleY: [[0.54, 1], [0.58, 0.8], [0.7, 1, 'outBack']] },
    arm_front: { rotate: wave(30, 0, 4) },
    arm_back: { rotate: wave(30, 0.5, 4) },
  }),

  // The legs run on alone, and the windmill flies off with the head.
  outrun:
    local runOn(lag) = { x: [[0, 0], [1, -110, 'linear']], rotate: wave(28, lag, 4), y: wave(5, lag + 0.25, 4, 5) };
    death(1.3, startled {
      leg_front: runOn(0),
      leg_back: runOn(0.5),
      body: { y: [[0.2, 0], [0.46, -42, 'outBounce']] },
      head: { y: [[0.1, 0], [0.3, 46], [1, 190, 'inSine']], x: wave(10, 0, 2), rotate: wave(12, 0.2, 2) },
      windmill: effects.spin(7),
      arm_front: topple(0.3, -25),
    }),

  // He pitches into his own barrow, which trundles off with him.
  carted:
    local trundle = [[0.45, 0], [1, -46, 'inSine']];
    death(1.4, flailing {
      body: {
        x: [[0.08, 0], [0.42, -72], [0.45, -72], [1, -118, 'inSine']],
        y: [[0.08, 0], [0.26, 74, 'outQuad'], [0.44, 34, 'inQuad']],
        rotate: [[0, 0], [0.08, -10], [0.44, 72]],
      },
      hat: { y: [[0.1, 0], [0.3, 34], [0.5, 0]] },
      cart: { x: trundle },
      wheel: { rotate: [[0.45, 0], [1, 120, 'inSine']] },
      leg_back: topple(0.5, -14),
    }),

  // A gust takes the washing, and leaves the boots.
  blownAway: death(1.4, flailing {
    body: {
      x: [[0.08, 0], [1, 170, 'inSine']],
      y: [[0.04, 0], [0.4, 80], [0.6, 74], [1, 180]],
      rotate: [[0, 0], [0.3, 38], [0.6, 70], [1, 30]],
    },
    skirt: { scaleX: wave(0.2, 0, 5, 1.1) },
    tail: { rotate: wave(25, 0, 5) },
    leg_front: topple(0.4, 10),
  }),

  // The legs shoot out from under the bale, and its landing bounces the head.
  dropped:
    local splay(side) = { rotate: [[0.14, 0], [0.3, 82 * side, 'inQuad']], x: [[0.14, 0], [0.3, 14 * side]], y: [[0.14, 0], [0.3, -56, 'inQuad']] };
    death(1.6, startled {
      leg_front: splay(-1),
      leg_back: splay(1),
      body: {
        y: [[0.16, 0], [0.32, -72, 'inCubic']],
        scaleY: [[0.32, 1], [0.37, 0.78, 'outQuad'], [0.52, 0.94, 'outBack']],
        scaleX: [[0.32, 1], [0.37, 1.16, 'outQuad'], [0.52, 1.04, 'outBack']],
      },
      head: { y: [[0.35, 0], [0.53, 130, 'outQuad'], [0.72, 46, 'inQuad']], rotate: [[0.35, 0], [0.72, 540, 'linear']] },
      arm_front: { rotate: [[0.1, 0], [0.32, 80], [0.6, 40, 'outBounce']] },
      arm_back: { rotate: [[0.1, 0], [0.32, -100], [0.6, -25, 'outBounce']] },
    }),

  // He melts into a puddle, on which the snail sails off in the hat.
  melted: death(1.5, startled {
    puddle: { alpha: 1, scale: [[0, 0.2], [0.6, 1.15]] },
    body: gone(0.5) { y: [[0.1, 0], [0.56, -46, 'inSine']], scaleY: [[0.1, 1], [0.56, 0.06, 'inSine']], scaleX: [[0.1, 1], [0.56, 1.3]] },
    leg_front: gone(0.45) { y: [[0.1, 0], [0.56, -46, 'inSine']], scaleY: [[0.1, 1], [0.56, 0.1, 'inSine']] },
    leg_back: self.leg_front,
    hat: { alpha: 0 },
    lost_hat: { alpha: 1, y: [[0.1, 0], [0.58, -166, 'inSine']], rotate: [[0.4, 0], [0.6, 18], [0.75, 10], [0.9, 18]] },
    drip1: gone(0),
    drip2: gone(0),
    drip3: gone(0),
  }),

  // The bees carry him off, out of his boots.
  airlifted(swarm):: death(1.5, flailing + swarm + {
    body: { y: [[0.05, 0], [0.25, 34], [0.36, 24], [1, 220, 'inQuad']], x: [[0.3, 0], [1, 70, 'inSine']], rotate: wave(14, 0, 2) },
    leg_back: topple(0.45, -12),
  }),

  // The scarf is pulled: he spins down to a tea cosy on a pair of boots.
  unravelled: death(1.4, flailing {
    body: { scaleX: wave(1, -0.25, 4), scaleY: [[0.05, 1], [0.6, 0.05, 'inSine']] } + gone(0.54),
    tail: { rotate: [[0, 0], [0.15, 55]], scale: [[0, 1], [0.5, 2]] },
    hat: { alpha: 0 },
    lost_hat: { alpha: 1, y: [[0, 0], [0.2, 26, 'outQuad'], [0.45, 0], [0.78, -128, 'outBounce']], rotate: [[0, 0], [0.4, -20], [0.7, 6]] },
  }),

  // He finds the soap.
  slipped: death(1.6, flailing {
    soap: { alpha: [[0.36, 1], [0.5, 0]], x: [[0.14, 0], [0.4, -60]], y: [[0.14, 0], [0.4, -40]], rotate: [[0.14, 0], [0.7, 720, 'linear']] },
    root: {
      rotate: [[0, 0], [0.07, 6], [0.14, -5], [0.42, -104, 'outQuad'], [0.56, -90]],
      x: [[0.14, 0], [0.5, -100, 'outQuad']],
      y: [[0.14, 0], [0.36, 150, 'outQuad'], [0.54, 66, 'inCubic'], [0.61, 80, 'outQuad'], [0.68, 66, 'inQuad']],
    },
    shadow: { x: [[0.14, 0], [0.5, 50]], scaleX: [[0.14, 1], [0.54, 1.7]] },
    leg_front: { rotate: wave(24, 0, 4, -20) },
    leg_back: { rotate: wave(-24, 0, 4, -10) },
    hat: { y: [[0.52, 0], [0.75, 44, 'outQuad']], rotate: [[0.52, 0], [0.75, -50]] },
    bubble1: gone(0),
    bubble2: gone(0),
  }),

  // He falls flat, and his roller comes back to make him flatter.
  flattened:
    local pressed = { scaleX: [[0.44, 1], [0.62, 0.26]] };
    local leg(x) = { rotate: [[0.1, 0], [0.34, -90, 'inCubic']], x: [[0.1, 0], [0.34, x]], y: [[0.1, 0], [0.34, -58, 'inCubic'], [0.42, -58], [0.52, -74]], scaleX: [[0.4, 1], [0.52, 0.2]] };
    death(1.8, startled {
      body: pressed { rotate: [[0, 0], [0.1, 5], [0.34, -90, 'inCubic']], y: [[0.1, 0], [0.34, -26, 'inCubic'], [0.44, -26], [0.62, -68]] },
      leg_front: leg(24),
      leg_back: leg(-12),
      cart: { x: [[0, 0], [0.3, -34, 'outQuad'], [0.9, 300]], y: [[0.42, 0], [0.52, 20]] },
      wheel: { rotate: [[0, 0], [0.3, 46, 'outQuad'], [0.9, -410]] },
      shadow: { x: [[0.1, 0], [0.4, 110]], scaleX: [[0.1, 1], [0.4, 1.5]] },
    }),
}
