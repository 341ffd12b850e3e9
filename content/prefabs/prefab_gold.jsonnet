// The coin that a zombie drops. It takes taps well beyond its rim.
local ui = import 'kit/ui.libsonnet';

ui.node('prefab_gold', ui.sized(88), [
  ui.glow('glow', ui.at(0, 0, 104)) + ui.pulse(1.2),
  ui.figure('coin', {}, 'effect_coin', 'animation') + ui.bob(6, 0.5) + ui.appearing(0),
], { Button: {} })
