/*
 * Filters the level table down to one page of the map and sorts what is left.
 */
#include "game/core/helpers/level_helper.h"

#include "game/core/config/game_data_mgr.h"
#include "game/core/helpers/containers.h"

namespace HotFix::helper::LevelHelper {

std::vector<const LevelCfg*> GetLevelListByMapIndex(int index) {
  // Index 3 is chapter 2 and, being odd, its second page: the levels above 5.
  const int chapter = index / 2 + 1;
  const bool secondPage = index % 2 != 0;
  auto levels = GameDataMgr::GetListByCondition<LevelCfg>([=](const LevelCfg& level) {
    return level.ChapterId == chapter && (level.Level > kLevelsPerPage) == secondPage;
  });
  MiscHelper::SortByFunc(levels, [](const LevelCfg* level) { return level->Level; });
  return levels;
}

}  // namespace HotFix::helper::LevelHelper
