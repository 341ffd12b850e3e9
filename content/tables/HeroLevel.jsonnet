// One row per plant and level, with the price of the next level.
local curves = import 'tables/design/curves.libsonnet';
local items = import 'tables/design/items.libsonnet';
local plants = import 'tables/design/plants.libsonnet';

local levels = [
  { level: level, strength: curves.plant.strength(level), gold: curves.plant.gold(level), seeds: curves.plant.seeds(level) }
  for level in std.range(1, 10)
];

local rows(plant) =
  local seeds = items.seedsOf(plant);
  [
    local attack = curves.round(plant.attack * step.strength);
    {
      id: plant.id * 100 + step.level,
      HeroId: plant.id,
      Level: step.level,
      Attack: attack,
      AttackDisplay: attack,
      MaxHp: curves.roundTo(10, plant.health * step.strength),
      Crit: 0.05,
      CritDam: 1.5,
      Dodge: 0,
      SkillID: plant.skillId,
      GoldConsume: step.gold,
      FragmentId: seeds,
      FragmentNum: step.seeds,
    }
    for step in levels
  ];

std.flatMap(rows, plants.all)
