// One row per wave. Its three pairs of columns are the groups in their order of arrival.
local levels = import 'tables/design/levels.libsonnet';

local columns(name, groups, i) =
  local present = i < std.length(groups);
  {
    [name + 'MonsterID']: if present then groups[i].zombie.id else 0,
    [name + 'MonsterNum']: if present then groups[i].count else 0,
  };

[
  { id: wave.id, LevelId: level.id }
  + columns('Little', wave.groups, 0)
  + columns('Middle', wave.groups, 1)
  + columns('Great', wave.groups, 2)
  for level in levels
  for wave in level.waves
]
