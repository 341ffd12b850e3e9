/*
 * Prices and rolls draws from the tables and PropsModel. Nothing here changes the model: using up
 * the free draw and raising the counts are left to the caller.
 */
#include "game/core/rules/draws.h"

#include "game/core/config/game_data_mgr.h"
#include "game/core/helpers/chance.h"
#include "game/core/models/game_mgr.h"
#include "game/core/texts/color_const.h"
#include "game/core/texts/string_constant.h"

namespace HotFix::helper::GameHelper {

int GetDrawCostById(int id) {
  const auto& props = ModelOf<PropsModel>();
  // Only these two ids have a price, and only once their free draw is gone; every other case falls
  // through to 0.
  if (id == DrawConstant::NormalEquip && !props.LotteryEquipFree) return GameConst::LotteryEquipCost;
  if (id == DrawConstant::NormalPlantId && !props.LotteryPlantFree) return GameConst::LotteryPlantCost;
  return 0;
}

int GetDrawProtectRemain(int drawId) {
  // Runs from 5 down to 1 and never reaches 0: after 0 draws it is 5 - 0 = 5, after 4 it is 1, and
  // after 5 it is 5 again.
  return kDrawProtectPeriod - ValueOf(ModelOf<PropsModel>().LotteryCount, drawId) % kDrawProtectPeriod;
}

std::string GetDrawProtectRemainDesc(int drawId) {
  const int remain = GetDrawProtectRemain(drawId);
  return ColorConst::Text(ItemQuality::GREEN,
                          remain == 1 ? StringConstant::Get(LangKey::Next) : ToText(remain));
}

ItemPair RandomRewardByDrawId(int id, bool special) {
  const auto& draw = GameDataMgr::Require<DrawCardCfg>(id);
  // The caller decides whether the draw is protected; the draw count is not consulted here.
  return RandomRewardOfLibrary(special ? draw.ProtectLibrary : draw.RoutineLibrary);
}

ItemPair RandomRewardOfLibrary(int libraryId) {
  const auto library = GameDataMgr::GetListByCondition<DrawCardLibraryCfg>(
      [libraryId](const DrawCardLibraryCfg& entry) { return entry.LibraryID == libraryId; });
  const auto* pick = MiscHelper::RandomItem(library, [](const auto* entry) { return entry->Weight; });
  if (!pick) Fail("the draw library {} has nothing to pick", libraryId);
  return {pick->Reward, pick->RewardNum};
}

bool IsKingPlantOpen() { return ModelOf<PropsModel>().KingPlantCount >= GameConst::KingPlantNeedCount; }

}  // namespace HotFix::helper::GameHelper
