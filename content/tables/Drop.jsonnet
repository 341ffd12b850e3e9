// What the random packs hold.
local equipment = import 'tables/design/equipment.libsonnet';
local items = import 'tables/design/items.libsonnet';
local plants = import 'tables/design/plants.libsonnet';

local drop(id, name, entries) =
  { id: id, Name: name, Reward: [entry.id for entry in entries], Weight: [entry.weight for entry in entries] };

[
  drop(items.drops.seedMix, 'Seed Mix', [{ id: items.seeds(card.key), weight: items.weightOf(card) } for card in plants.cards]),
  drop(items.drops.toolBox, 'Tool Box', equipment.ofGrade(1) + equipment.ofGrade(2)),
]
