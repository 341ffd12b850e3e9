// Knows which tables there are, and starts their loads.
#pragma once

#include <span>

#include "client/singletons/singleton.h"
#include "game/core/config/game_data.h"

class GameDataLoader : public Singleton<GameDataLoader> {
 public:
  static constexpr int DataCount = 22;

  static std::span<const RowType, DataCount> tables();

  void Load();
};
