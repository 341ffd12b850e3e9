// The plants that have a card, but for the radish.
local plants = import 'figures/rigs/plants.libsonnet';
local rig = import 'figures/rigs/rig.libsonnet';
local wave = rig.wave, strike = rig.strike;

// A drop swells, runs down by `fall` and is gone.
local drip(fall) = {
  scale: [[0, 0], [0.35, 1, 'outBack']],
  y: [[0.6, 0], [0.9, -fall, 'inQuad']],
  alpha: [[0.8, 1], [0.9, 0]],
};

{
  plant_potato: rig.tune(plants.wall(), { idle: { bones: { lid: { rotate: wave(2, 0.1) } } } }),
  plant_leek: rig.tune(plants.shooter(recoil=0.8, breath=2.9), {
    idle: { bones: { drip: drip(14), nose: { scale: [[0.3, 1], [0.36, 1.2], [0.42, 1], [0.48, 1.2], [0.56, 1]] } } },
  }),
  plant_turnip: rig.tune(plants.wall(breath=2.2), {
    idle: { bones: { body: { rotate: wave(1, 0, 7) }, cheeks: { scale: wave(0.08, 0, 2, 1.03) }, drip: drip(16) } },
  }),
  plant_artichoke: plants.biter(),
  plant_fennel: plants.trap(),
  plant_beetroot: plants.thrower(swing=42),
  plant_aubergine: rig.tune(plants.thrower(swing=40, breath=3.1), {
    idle: { bones: { weapon: { rotate: wave(24, 0, 4) }, arm: { rotate: wave(4, -0.2, 4) } } },
    attack: { bones: { weapon: { rotate: [[0, 0], [0.48, -360, 'inQuad'], [0.7, -400, 'outQuad'], [1, -360], [1, 0, 'step']] } } },
  }),
  plant_onion: rig.tune(plants.caster(), {
    attack: { bones: {
      mouth: { scale: strike(-0.3, 1, 1.1, 0.42, 1) },
      flash: { x: [[0.42, -10], [0.9, 40, 'outQuad']], alpha: [[0.42, 0], [0.42, 1], [0.75, 1], [0.9, 0]] },
    } },
  }),
  plant_parsnip: plants.shooter(recoil=0.6, breath=2.1),
}
