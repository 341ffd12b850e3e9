// The six draws. Every fifth one comes from the protected library, as the draw screen promises.
local items = import 'tables/design/items.libsonnet';

local draw(id, name, routine, protected) =
  { id: id, Name: name, RoutineLibrary: items.libraries[routine], ProtectLibrary: items.libraries[protected] };

[
  draw(71001, 'Common plant', 'seeds', 'plants'),
  draw(71002, 'Gold plant', 'goldSeeds', 'epicPlants'),
  draw(71003, 'Tutorial plant', 'tutorial', 'tutorial'),
  draw(71004, 'King plant', 'king', 'king'),
  draw(81001, 'Common equipment', 'equipment', 'epicEquipment'),
  draw(81002, 'Gold equipment', 'goldEquipment', 'legendaryEquipment'),
]
