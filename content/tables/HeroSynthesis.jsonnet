// The merges. A row's id is its result, so two unlike parents make two rows of one id, one for each
// order. A lookup by id finds the later row, which is the order that the catalogue shows.
local plants = import 'tables/design/plants.libsonnet';

local row(result, base, added) = { id: result.id, Name: result.name, BasicHero: base.id, SyntheticHero: added.id };

local rows(plant) =
  local first = plant.parents[0], second = plant.parents[1];
  (if first.id == second.id then [] else [row(plant, second, first)]) + [row(plant, first, second)];

std.flatMap(rows, plants.merged)
