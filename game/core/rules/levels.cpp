/*
 * Answers questions about progress from DungeonModel and RoleModel against the tables, and changes
 * neither. The frontier's id decides the map page and the unlocked features, while the star total
 * opens the pass rewards.
 */
#include "game/core/rules/levels.h"

#include "game/core/config/game_data_mgr.h"
#include "game/core/helpers/level_helper.h"
#include "game/core/models/game_mgr.h"

namespace HotFix::helper::GameHelper {
namespace {

// Rows of SystemUnlock.
constexpr int kEquipSystem = 1;
constexpr int kEquipLottery = 2;

// The last two digits of a level's id number it, from 1.
constexpr int kLevelIdBlock = 100;

bool IsUnlocked(int feature) {
  const auto* row = GameDataMgr::GetDataById<SystemUnlock>(feature);
  // A feature without a row stays locked. Reaching the level named by the row is enough; it need
  // not be won.
  return row && GetCurrentDungeonId() >= row->UnlockParam;
}

}  // namespace

int GetCurrentDungeonId() { return ModelOf<DungeonModel>().CurrentId; }

int GetLevelHomeIndex() {
  const int number = GetCurrentDungeonId() % kLevelIdBlock;
  // Rounds up to a page and then counts from 0. If a page held 10 levels, number 10 would give 19
  // / 10 - 1 = 0 and number 11 would give 20 / 10 - 1 = 1.
  return (number + LevelHelper::kLevelsPerPage - 1) / LevelHelper::kLevelsPerPage - 1;
}

int GetDungeonTotalStar() {
  int total = 0;
  for (const auto& [level, stars] : ModelOf<DungeonModel>().StarMap)
    total += static_cast<int>(std::ranges::count(stars, 1));
  return total;
}

bool IsFirstPassLevel(int confId) { return ValueOf(ModelOf<DungeonModel>().RewardCount, confId) == 0; }

bool IsKnowThisMonster(int id) { return Contains(ModelOf<DungeonModel>().KnowMonster, id); }

RewardStatus GetPassRewardStatus(int id) {
  const auto* row = GameDataMgr::GetDataById<BattlePassCfg>(id);
  if (!row) return RewardStatus::UnKnow;
  const auto& role = ModelOf<RoleModel>();
  // Tested before the stars, so a collected row never reads as locked. If it asks for 2 videos, 0
  // or 1 watched gives Again and 2 gives Done.
  if (Contains(role.GainPass, id)) {
    return ValueOf(role.GainAgainCount, id) < row->AgainReciveVideoNum ? RewardStatus::Again
                                                                       : RewardStatus::Done;
  }
  return GetDungeonTotalStar() < row->NeedStar ? RewardStatus::Lock : RewardStatus::Ok;
}

bool IsEquipSystemOpen() { return IsUnlocked(kEquipSystem); }

bool IsLotteryEquipOpen() { return IsUnlocked(kEquipLottery); }

}  // namespace HotFix::helper::GameHelper
