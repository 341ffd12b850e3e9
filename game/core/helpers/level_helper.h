// The levels as the home map pages them: two pages to a chapter.
#pragma once

#include "game/core/config/level_rows.h"
#include "game/core/namespaces.h"

namespace HotFix::helper::LevelHelper {

inline constexpr int kLevelsPerPage = 5;

// In level order; pages count from 0.
std::vector<const LevelCfg*> GetLevelListByMapIndex(int index);

}  // namespace HotFix::helper::LevelHelper
