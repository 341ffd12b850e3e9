// Each level's talent multiplier, bought with diamonds.
local curves = import 'tables/design/curves.libsonnet';
local items = import 'tables/design/items.libsonnet';
local levels = import 'tables/design/levels.libsonnet';
local talents = import 'tables/design/talents.libsonnet';

[
  {
    id: level.id,
    BelongLevel: level.id,
    Multiple: talents.multiple,
    ActivationConsume: [items.diamond, curves.level.multiplierDiamonds(level.n)],
  }
  for level in levels
]
