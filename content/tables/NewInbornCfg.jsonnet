// The talents: three for each level, bought with gold in id order.
local curves = import 'tables/design/curves.libsonnet';
local items = import 'tables/design/items.libsonnet';
local levels = import 'tables/design/levels.libsonnet';
local talents = import 'tables/design/talents.libsonnet';

local rows = [
  {
    BelongLevel: level.id,
    Type: talent.type,
    Addition: talent.addition,
    DisplayAddition: talent.shown,
    Desc: 'Talent.' + talent.key,
    Icon: 'talent_' + talent.key,
    ActivationConsume: [items.gold, curves.level.talentGold(level.n)],
  }
  for level in levels
  for talent in talents.ofLevel(level.n)
];

std.mapWithIndex(function(i, row) row { id: i + 1 }, rows)
