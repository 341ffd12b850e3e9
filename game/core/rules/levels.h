// The player's progress through the levels, and what it opens.
#pragma once

#include "game/core/constants/enums.h"
#include "game/core/namespaces.h"

namespace HotFix::helper::GameHelper {

// The frontier: the highest level that may be started.
int GetCurrentDungeonId();
// The page of the home map that holds the frontier.
int GetLevelHomeIndex();
int GetDungeonTotalStar();
// Its rewards have never been collected.
bool IsFirstPassLevel(int confId);
bool IsKnowThisMonster(int id);
RewardStatus GetPassRewardStatus(int id);
bool IsEquipSystemOpen();
bool IsLotteryEquipOpen();

}  // namespace HotFix::helper::GameHelper
