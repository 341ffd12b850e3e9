// The weighted entries of the draws and of the first-win boxes.
local equipment = import 'tables/design/equipment.libsonnet';
local items = import 'tables/design/items.libsonnet';
local plants = import 'tables/design/plants.libsonnet';

local entry(item, count, weight) = { Reward: item, RewardNum: count, Weight: weight };

local seeds(count, weight) = [entry(items.seeds(card.key), count, weight * items.weightOf(card)) for card in plants.cards];
local cards(lowest, highest, weight) = [
  entry(items.plant(card.key), 1, weight * items.weightOf(card))
  for card in plants.cards
  if card.quality >= lowest && card.quality <= highest
];
local pieces(grade, weight) = [entry(piece.id, 1, weight * piece.weight) for piece in equipment.ofGrade(grade)];

local libraries = {
  seeds: seeds(5, 6) + seeds(10, 2) + cards(2, 3, 1),
  plants: cards(2, 5, 1),
  goldSeeds: seeds(6, 5) + seeds(12, 2) + cards(2, 4, 1),
  epicPlants: cards(4, 4, 1),
  tutorial: [entry(items.plant(card.key), 1, 1) for card in plants.cards if 'drawn' in card],
  king: seeds(30, 1) + cards(5, 5, 10),
  equipment: pieces(2, 4) + pieces(3, 3) + pieces(4, 2) + pieces(5, 1),
  epicEquipment: pieces(7, 3) + pieces(8, 1),
  goldEquipment: pieces(4, 4) + pieces(5, 3) + pieces(6, 2) + pieces(7, 1),
  legendaryEquipment: pieces(11, 1),
  seedBox: seeds(3, 1),
  toolBox: pieces(2, 1),
};

[
  local library = items.libraries[name];
  libraries[name][i] { id: library * 1000 + i + 1, LibraryID: library }
  for name in std.objectFields(libraries)
  for i in std.range(0, std.length(libraries[name]) - 1)
]
