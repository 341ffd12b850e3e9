// The level pass: a reward every six stars, and the same again for videos.
local equipment = import 'tables/design/equipment.libsonnet';
local items = import 'tables/design/items.libsonnet';

local starsApart = 6;
local gold(count) = [items.gold, count], diamonds(count) = [items.diamond, count];
local seeds(key, count) = [items.seeds(key), count], piece(key, grade) = [equipment.id(key, grade), 1];

local rewards = [
  gold(300),
  diamonds(90),
  seeds('radish', 8),
  piece('gloves', 4),
  gold(1000),
  diamonds(120),
  seeds('potato', 12),
  piece('flowerpot', 7),
  gold(2000),
  diamonds(180),
  seeds('beetroot', 16),
  piece('charm', 8),
  gold(3500),
  diamonds(180),
  seeds('radish', 24),
  piece('gloves', 10),
  gold(5000),
  diamonds(270),
  seeds('parsnip', 30),
  piece('popper', 13),
];

std.mapWithIndex(function(i, reward) {
  id: i + 1,
  NeedStar: starsApart * (i + 1),
  Reward: reward,
  AgainRecive: reward,
  AgainReciveVideoNum: 1 + std.floor(i / 8),
}, rewards)
