// The battle in progress. It is never saved.
#pragma once

#include "game/core/models/i_model.h"

struct BattleModel : IModel {
  int LevelId = 0;
  int RemainSun = 0;
  int UsedSun = 0;
  float GoldAddSpeed = 0;  // Percent added to each drop of gold.
  float PassTime = 0;      // Seconds that the fight has run.
  CountMap UsePlantMap;    // Plant to placements made.
  CountMap LimitPlantMap;  // Plant to placements allowed.

  void AddUsePlant(int id) { ++UsePlantMap[id]; }
  void AddLimitPlant(int id) { ++LimitPlantMap[id]; }
  int GetUsedPlantCount(int id) const { return ValueOf(UsePlantMap, id); }
  int GetLimitPlantCount(int id) const { return ValueOf(LimitPlantMap, id); }
  int GetRemainPlantCount(int id) const { return GetLimitPlantCount(id) - GetUsedPlantCount(id); }

  // RemainSun and GoldAddSpeed stay: the next battle sets both.
  void Clear() {
    LevelId = UsedSun = 0;
    PassTime = 0;
    UsePlantMap.clear();
    LimitPlantMap.clear();
  }

  RECORD(BattleModel, LevelId, RemainSun, UsedSun, GoldAddSpeed, PassTime, UsePlantMap, LimitPlantMap);
};
