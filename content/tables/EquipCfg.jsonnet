// One row per kind of equipment and grade. Three of one id make one of the next.
local equipment = import 'tables/design/equipment.libsonnet';

[
  {
    id: piece.id,
    Name: piece.name,
    Type: piece.kind.slot,
    Quality: piece.grade,
    Icon: piece.kind.key,
    BottomFrame: 'zw_zb_zbk' + piece.quality + '_1',
    SkillID: piece.kind.skillId,
    SkillDesc: if piece.kind.slot == 1 then 'Weapon.' + piece.kind.key else '',
    Attack: piece.attack,
    Speed: 0,
    Crit: 0,
    CritDam: 0,
    Continuous: 0,
  } + piece.bonuses
  for piece in equipment.all
]
