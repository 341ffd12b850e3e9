// Deciding what to plant in a level, and where.
#pragma once

#include <map>
#include <vector>

struct LevelCfg;

namespace Campaign {

// A plant and the way to grow it.
struct Recipe {
  int plantId = 0;
  // In the order in which they are dropped on its cell. The first passes on its level.
  std::vector<int> cards;
  int sun = 0;
};

// By cell.
using LineUp = std::map<int, Recipe>;

// The sun that the player has in that level.
int SunIn(const LevelCfg& level);
// Every plant that can be grown there from the player's cards, each in the way that gives its highest level.
std::vector<Recipe> RecipesIn(const LevelCfg& level);
// A strong line-up for at most that much sun. Like a person, it misjudges every plant a little, and
// differently each time.
LineUp PlanLineUp(const LevelCfg& level, int sun);

}  // namespace Campaign
