// The plants that have a card, but for the radish.
local plants = import 'figures/rigs/plants.libsonnet';
local rig = import 'figures/rigs/rig.libsonnet';
local touches = import 'figures/rigs/touches.libsonnet';
local wave = rig.wave, strike = rig.strike;

{
  plant_potato: rig.tune(plants.wall(), { idle: { bones: { lid: { rotate: wave(2, 0.1) } } } }),
  plant_leek: rig.tune(plants.shooter(recoil=0.8, breath=2.9), {
    idle: { bones: { drip: touches.drip(14), nose: { scale: [[0.3, 1], [0.36, 1.2], [0.42, 1], [0.48, 1.2], [0.56, 1]] } } },
  }),
  plant_turnip: rig.tune(plants.wall(breath=2.2), {
    idle: { bones: { body: touches.tremble(1), cheeks: { scale: wave(0.08, 0, 2, 1.03) }, drip: touches.drip(16) } },
  }),
  plant_artichoke: plants.biter(),
  plant_fennel: plants.trap(),
  plant_beetroot: rig.tune(plants.thrower(swing=42), { idle: { bones: { straw: { rotate: wave(9, 0, 3) } } } }),
  plant_aubergine: rig.tune(plants.thrower(swing=40, breath=3.1), {
    idle: { bones: { weapon: { rotate: wave(24, 0, 4) }, arm: { rotate: wave(4, -0.2, 4) } } },
    attack: { bones: { weapon: { rotate: [[0, 0], [0.48, -360, 'inQuad'], [0.7, -400, 'outQuad'], [1, -360], [1, 0, 'step']] } } },
  }),
  plant_onion: rig.tune(plants.caster(), {
    attack: { bones: {
      mouth: { scale: strike(-0.3, 1, 1.1, 0.42, 1) },
      flash: touches.spray(0.42, 40),
    } },
  }),
  plant_parsnip: rig.tune(plants.shooter(recoil=0.6, breath=2.1), {
    attack: { bones: { weapon: { x: null, scaleX: null, scaleY: null, rotate: strike(4, -6, -8, 0.42) } } },
  }),
}
