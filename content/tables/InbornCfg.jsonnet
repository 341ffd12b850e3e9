// The kinds of talent. The game loads this table but plays by NewInbornCfg.
local talents = import 'tables/design/talents.libsonnet';

[
  { id: talent.type, Type: talent.type, Desc: 'Talent.' + talent.key, Icon: 'talent_' + talent.key, IncreasePerLevel: talent.addition }
  for talent in talents.kinds
]
