// Playing one battle: from the map into the level, the planting, the fight, and home with the rewards.
#pragma once

#include <string>

#include "tools/playtest/campaign/line_up.h"
#include "tools/playtest/driver.h"

namespace Campaign {

struct BattleReport {
  int levelId = 0;
  bool won = false;
  int stars = 0;  // Those of this battle, whatever the level had before.
  int seconds = 0;

  // "level=610001 result=win stars=3 seconds=48"
  std::string line() const;
};

// From the home screen and back to it. No video is watched. Where the tutorial plants, `lineUp` is not used.
BattleReport PlayBattle(Driver& driver, int levelId, const LineUp& lineUp);

bool IsFightUnderWay();
// Sees that fight through, and goes home.
BattleReport FinishBattle(Driver& driver);

}  // namespace Campaign
