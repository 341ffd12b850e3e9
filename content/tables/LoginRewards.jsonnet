// The seven sign-in days. A day's icon is part of the screen, so its videos pay the same again.
local items = import 'tables/design/items.libsonnet';

local day(id, item, count, videos) = { id: id, Reward: [item, count], AgainRecive: [item, count], AgainReciveVideoNum: videos };

// A seed mix opens one popup for each seed, so its counts are small.
[
  day(1, items.gold, 500, 1),
  day(2, items.diamond, 90, 1),
  day(3, items.seedMix, 3, 1),
  day(4, items.gold, 2000, 2),
  day(5, items.diamond, 180, 2),
  day(6, items.seedMix, 5, 2),
  day(7, items.plant('parsnip'), 1, 3),
]
