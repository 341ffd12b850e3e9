// One row per plant. Only cards (type 1) are listed, placed and levelled.
local items = import 'tables/design/items.libsonnet';
local plants = import 'tables/design/plants.libsonnet';

local seedsToUnlock = 12, seedsForSpare = 8;

[
  {
    id: plant.id,
    Name: plant.name,
    Type: if plant.isCard then 1 else 2,
    RaceType: plant.race,
    Quality: plant.quality,
    SummonCost: plant.sun,
    Model: 'plant_' + plant.key,
    ModelScale: 1,
    ICONScale: 1,
    EvolutionaryDisplay: [merged.id for merged in plants.merged if plant.isCard && std.count(merged.cards, plant.id) > 0],
    UnlockConsume: [items.seedsOf(plant), seedsToUnlock],
    ChangeFragment: [items.seedsOf(plant), seedsForSpare],
  }
  for plant in plants.all
]
