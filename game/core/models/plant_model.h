// The plants that the player owns, and the talents.
#pragma once

#include "game/core/models/i_model.h"

struct PlantModel : IModel {
  CountMap PlantLevel{{110001, 1}, {110002, 1}};  // Everyone owns these two.
  IntList ActiveInBornList;                       // NewInbornCfg ids.
  IntList ActiveLevelAttr;                        // InbornMultipleCfg ids.

  // 0 for a plant that is not owned.
  int GetPlantLevel(int id) const { return ValueOf(PlantLevel, id); }
  bool IsInBornActive(int id) const { return Contains(ActiveInBornList, id); }
  bool IsLevelAttrActive(int id) const { return Contains(ActiveLevelAttr, id); }

  bool operator==(const PlantModel&) const = default;
  RECORD(PlantModel, PlantLevel, ActiveInBornList, ActiveLevelAttr);
};
