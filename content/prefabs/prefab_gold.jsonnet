// The coin that a zombie drops. It takes taps well beyond its rim.
local ui = import 'kit/ui.libsonnet';

ui.node('prefab_gold', ui.sized(88), [
  ui.glow('glow', ui.at(0, 0, 104)) + ui.pulse(1.2),
  ui.icon('coin', ui.at(0, 0, 56), 'coin') + ui.bob(6, 0.5) + ui.appearing(0),
], { Button: {} })
