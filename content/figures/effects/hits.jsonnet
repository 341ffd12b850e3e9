// One-shots: what a shot leaves where it lands, a plant's end, and a merge.
local fx = import 'figures/rigs/effects.libsonnet';

local once(name, duration, bones) = { animations: { [name]: { duration: duration, bones: bones } } };
local hit(duration, bones) = once('hit', duration, bones);

// Shoots up from its pivot on the ground, then sinks back.
local heave(from, to) =
  local time(share) = from + (to - from) * share;
  {
    scaleX: [[from, 0.5], [time(0.3), 1, 'outQuad'], [to, 1.15]],
    scaleY: [[from, 0.2], [time(0.3), 1, 'outBack'], [time(0.5), 0.95], [to, 0.1, 'inQuad']],
    alpha: [[from, 0], [from, 1], [time(0.85), 1], [to, 0]],
  };

// Springs up and shrinks away. A big outlined shape that faded instead would muddy all behind it.
local swell(from, to) = {
  scale: [[from, 0.35], [from + (to - from) * 0.35, 1, 'outBack'], [from + (to - from) * 0.6, 1.04], [to, 0.2, 'inQuad']],
  alpha: [[from, 0], [from, 1], [to - 0.05, 1], [to, 0]],
};

// A shell comes down on the ground, where a round burst would be half buried.
local raised(burst) = burst { animations+: { hit+: { bones+: { root: { y: 36 } } } } };

local explosion(reach) = fx.bits(5, reach * 0.5 + 150, 150, 70) + {
  flash: fx.pop(0, 0.3),
  fire: swell(0.03, 0.65),
  ring: fx.ring(0, 0.6, reach / 150),
  smoke1: fx.rise(30, 0.25, 0.9),
  smoke2: fx.rise(36, 0.3, 0.95),
  smoke3: fx.rise(56, 0.3),
};

{
  effect_pop: fx.burst(3, 34, 0.25, 220, 12),
  effect_splash: fx.burst(4, 44, 0.3, 250, 22),
  effect_ice: fx.burst(5, 52, 0.35, 270, 14),
  effect_brine: raised(fx.burst(5, 72, 0.4, 200, 34)),
  effect_bonk: raised(fx.burst(4, 72, 0.4, 190, 10)),
  effect_puff: fx.burst(4, 44, 0.4),
  effect_flame: hit(0.35, fx.bits(4, 62, 170) + { ring: fx.ring(0, 0.55), core: swell(0, 0.9) + { y: [[0.3, 0], [0.9, 22, 'inQuad']] } }),
  effect_spark: hit(0.3, {
    ring: fx.ring(0, 0.7),
    core: swell(0, 0.8),
    arcs: fx.pop() + { rotate: [[0, 0], [0.25, 40, 'step'], [0.5, 100, 'step'], [0.75, 170, 'step']] },
  }),
  effect_mud: hit(0.45, fx.bits(5, 135, 90, 80) + { puddle: fx.pop(), crown: heave(0, 0.8) }),
  effect_quake: hit(0.5, fx.bits(5, 190, 100, 110) + {
    ring: fx.ring(0, 0.7),
    hill5: heave(0, 0.8),
    hill3: heave(0.1, 0.9),
    hill4: heave(0.1, 0.9),
    hill1: heave(0.22, 1),
    hill2: heave(0.22, 1),
  }),
  effect_blast: hit(0.5, explosion(170)),

  // The plant is gone at the first frame, so the smoke starts big enough to stand in for it.
  effect_die: once('animation', 0.6, fx.bits(4, 85, 200, 50) + {
    ['smoke' + i]: { scale: [[0, 0.9], [0.18, 1.15, 'outQuad'], [0.45 + i * 0.07, 0, 'inQuad']], y: [[0, 0], [0.7, 16]] }
    for i in [1, 2, 3]
  } + {
    ghost: { y: [[0.1, 0], [1, 100, 'outSine']], rotate: [[0.2, 8], [0.6, -8], [1, 6]], alpha: [[0.75, 1], [1, 0]] },
  }),
  effect_die2: once('boom', 0.65, explosion(270) + {
    fire3: swell(0.1, 0.66),
    fire4: swell(0.1, 0.66),
    fire1: swell(0.18, 0.72),
    fire2: swell(0.18, 0.72),
  }),

  // The new plant appears only at the end, so the light gathers, and hides the cell until the last moment.
  effect_merge: once('animation', 0.4, fx.bits(6, 125, from=0.35) + {
    rays: fx.pop(0.15) + { rotate: [[0, 0], [1, -40, 'linear']] },
    ring: { scale: [[0, 1.5], [0.35, 0.6, 'inQuad'], [1, 1.5, 'outQuad']], alpha: [[0, 0], [0.15, 1], [0.7, 1], [1, 0]] },
    core: { scale: [[0, 0.3], [0.45, 1.1, 'outBack'], [1, 1.25, 'inQuad']], y: 30, rotate: [[0, 0], [1, 30]], alpha: [[0.9, 1], [1, 0, 'inQuad']] },
  }),
}
