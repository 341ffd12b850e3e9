// The bag and the state of the draws.
#pragma once

#include "game/core/models/i_model.h"

struct PropsModel : IModel {
  std::map<int, int64_t> PropMap;  // Item to count, gold and diamonds included.
  bool LotteryPlantFree = true;    // The day's free draw is still there.
  bool LotteryEquipFree = true;
  bool GuideLotteryDone = false;
  int KingPlantCount = 0;    // Gold plant draws since the last king draw.
  int KingProcessCount = 0;  // Videos watched towards the king draw.
  CountMap LotteryCount;     // Draw id to draws ever made.

  int64_t GetPropCount(int id) const { return ValueOf(PropMap, id); }
  void DailyReset() override { LotteryPlantFree = LotteryEquipFree = true; }

  bool operator==(const PropsModel&) const = default;
  RECORD(PropsModel, PropMap, LotteryPlantFree, LotteryEquipFree, GuideLotteryDone, KingPlantCount,
         KingProcessCount, LotteryCount);
};
