// Sets a battle up, and answers what its level and waves hold.
#pragma once

#include <queue>

#include "game/core/config/level_rows.h"
#include "game/core/namespaces.h"

namespace HotFix::helper::GameHelper {

// Fills a cleared BattleModel. False when there is no such level.
bool InitBattleModel(int dungeonId);

// These four concern the level being fought.
int GetBattleDungeonId();
const LevelCfg* GetCurrentLevelConf();
int GetCurrentSuperPlant();
int GetCurrentDungeonMaxPlantCount(int plantId);

// Monster id to count. A null wave has no zombies.
CountMap GetMonsterMap(const LevelConfiguration* conf);
// Monster ids in the order they appear.
std::queue<int> GetBornMonsterQueue(const LevelConfiguration* conf);

}  // namespace HotFix::helper::GameHelper
