/*
 * Finds a step's lesson in the GuideCfg table, where an unknown id is no failure.
 */
#include "game/core/helpers/guide_helper.h"

#include "game/core/config/game_data_mgr.h"

namespace HotFix::helper::GuideHelper {

int GetGroup(int id) {
  const auto* step = GameDataMgr::GetDataById<GuideCfg>(id);
  return step ? step->GuideGroup : 0;
}

}  // namespace HotFix::helper::GuideHelper
