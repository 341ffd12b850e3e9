// How far the player has come through the levels.
#pragma once

#include "game/core/constants/game_const.h"
#include "game/core/models/i_model.h"

struct DungeonModel : IModel {
  int CurrentId = GameConst::InitDungeonId;  // The frontier: the highest level that may be started.
  std::map<int, IntList> StarMap;  // Level to a 1 or 0 for each star. A save may hold fewer: use ValueAt.
  CountMap RewardCount;            // Level to how often its rewards were collected.
  IntList KnowMonster;             // Zombies that have been introduced.

  bool operator==(const DungeonModel&) const = default;
  RECORD(DungeonModel, CurrentId, StarMap, RewardCount, KnowMonster);
};
