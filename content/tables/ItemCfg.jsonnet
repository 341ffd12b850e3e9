// Everything that can be in the bag or on a list of rewards.
local equipment = import 'tables/design/equipment.libsonnet';
local items = import 'tables/design/items.libsonnet';
local plants = import 'tables/design/plants.libsonnet';

local type = { money: 1, seeds: 2, plant: 3, equipment: 4, seedMix: 9, toolBox: 10 };

local item(id, name, kind, quality, atlas, icon) =
  { id: id, Name: name, type: type[kind], Quality: quality, bundleName: atlas, Icon: icon, HeroID: 0, DropID: 0 };

[
  item(items.gold, 'Gold Coins', 'money', 2, 'item', 'gold'),
  item(items.diamond, 'Cut Diamonds', 'money', 4, 'item', 'diamond'),
  item(items.seedMix, 'Seed Mix', 'seedMix', 3, 'item', 'seed_mix') + { DropID: items.drops.seedMix },
  item(items.toolBox, 'Tool Box', 'toolBox', 2, 'item', 'tool_box') + { DropID: items.drops.toolBox },
] + [
  item(items.seeds(card.key), card.name + ' Seeds', 'seeds', card.quality, 'item', 'seeds_' + card.key) + { HeroID: card.id }
  for card in plants.cards
] + [
  item(items.plant(card.key), card.name, 'plant', card.quality, 'hero_draw', 'plant_' + card.key) + { HeroID: card.id }
  for card in plants.cards
] + [
  item(piece.id, piece.name, 'equipment', piece.quality, 'equip', piece.kind.key)
  for piece in equipment.all
]
