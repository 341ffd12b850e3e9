// Base of the models that hold the player's data. Changing one is enough: GameMgr saves it.
#pragma once

#include "game/core/data/lookup.h"
#include "game/core/data/record.h"

class IModel : public Record {
 public:
  // At the first start of each UTC day.
  virtual void DailyReset() {}

  bool operator==(const IModel&) const = default;
};
