// One row per level.
local curves = import 'tables/design/curves.libsonnet';
local items = import 'tables/design/items.libsonnet';
local levels = import 'tables/design/levels.libsonnet';

local curve = curves.level;
local entries(list) = std.join(';', [std.join(',', std.map(std.toString, entry)) for entry in list]);

[
  {
    id: level.id,
    ChapterId: level.chapter,
    Level: level.place,
    MonsterIcon: 'zombie_' + level.mascot.key,
    LevelConfiguration: [wave.id for wave in level.waves],
    Interval: curve.waveSeconds(level.n),
    MonsterInterval: curve.spawnSeconds,
    HpMultiple: level.health,
    AttackMultiple: curve.zombieAttack(level.n),
    TotalSunlight: level.sun,
    PlacementQuantity: entries(level.hand),
    TimeRating: level.parSeconds,
    SunshineRating: level.parSun,
    Superplants: if level.offer == null then 0 else level.offer.id,
    SuperplantsDesc: if level.offer == null then 'NULL' else 'Offer.' + level.offer.key,
    BattleDrop: entries([[items.gold, curve.killGold(level.n), 100]]),
    FirstReward: entries(level.firstReward),
    FirstBox: level.boxes,
    Reward: entries(level.replayReward),
  }
  for level in levels
]
