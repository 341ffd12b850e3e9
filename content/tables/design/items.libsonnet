// Item ids. A piece of equipment is an item under its own id.
local plants = import 'tables/design/plants.libsonnet';

local number(key) = plants.named(key).id % 1000;

{
  gold: 51001001,
  diamond: 51001002,
  seedMix: 54001001,
  toolBox: 54001002,
  // A card's fragments, and the card itself.
  seeds(key):: 52001000 + number(key),
  plant(key):: 53001000 + number(key),
  // Only cards are ever paid for; the rows of other plants name the seeds of a parent, or the radish's.
  seedsOf(plant):: 52001000 + (plant.cards + [plants.all[0].id])[0] % 1000,

  drops: { seedMix: 1, toolBox: 2 },
  // The weighted lists of the draws and of the levels' first-win boxes.
  libraries: {
    seeds: 1,
    plants: 2,
    goldSeeds: 3,
    epicPlants: 4,
    tutorial: 5,
    king: 6,
    equipment: 7,
    epicEquipment: 8,
    goldEquipment: 9,
    legendaryEquipment: 10,
    seedBox: 11,
    toolBox: 12,
  },

  // Commoner cards come up more often.
  weightOf(card):: 7 - card.quality,
}
