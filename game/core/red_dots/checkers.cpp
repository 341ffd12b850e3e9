/*
 * Fills each checker's map from dot kind to rule, through the Init call in its constructor. The
 * rules keep no state and judge the live models and tables afresh on each check, so a dot follows
 * a change without being told of it. Only the plant row's rule reads its HotParam; the others
 * answer for the player as a whole.
 */
#include "game/core/red_dots/checkers.h"

#include "game/core/config/game_data_mgr.h"
#include "game/core/models/game_mgr.h"
#include "game/core/rules/equipment.h"
#include "game/core/rules/levels.h"
#include "game/core/rules/plants.h"

namespace Assets::mgr::hot::checker {
namespace {

bool Never(const HotParam&) { return false; }

bool PlantDrawIsFree(const HotParam&) { return ModelOf<PropsModel>().LotteryPlantFree; }

bool EquipDrawIsFree(const HotParam&) { return ModelOf<PropsModel>().LotteryEquipFree; }

bool AnyDrawIsFree(const HotParam& param) {
  // The equipment flag starts out true, so the unlock test keeps a new player's shop dot from
  // lighting for a draw that is still closed.
  return PlantDrawIsFree(param) || (EquipDrawIsFree(param) && GameHelper::IsLotteryEquipOpen());
}

bool AnyPlantCanLevelUp(const HotParam&) {
  return std::ranges::any_of(GameDataMgr::GetList<HeroCfg>(), [](const HeroCfg* plant) {
    return plant->Type == GameHelper::kOrdinaryPlant && GameHelper::IsPlantCanLevelUp(*plant);
  });
}

bool AnyPassRewardWaits(const HotParam&) {
  return std::ranges::any_of(GameDataMgr::GetList<BattlePassCfg>(), [](const BattlePassCfg* row) {
    // Ok means enough stars and not yet collected. A row with only its video reward left is Again
    // and lights nothing.
    return GameHelper::GetPassRewardStatus(row->id) == RewardStatus::Ok;
  });
}

bool AnyEquipIsBetter(const HotParam&) {
  if (!GameHelper::IsEquipSystemOpen()) return false;
  // Positions count from 1, as EquipCfg::Type does, while worn slots count from 0.
  for (int pos = 1; pos <= EquipModel::kSlots; ++pos) {
    if (GameHelper::IsHaveBetterEquipThanCurrent(pos)) return true;
  }
  return false;
}

}  // namespace

void HomeHotChecker::RegisterAllCheckFunc() {
  RegisterCheckFunc(Home_PlantUp, AnyPlantCanLevelUp);
  RegisterCheckFunc(Home_Shop, AnyDrawIsFree);
  RegisterCheckFunc(Home_Flair, Never);
  RegisterCheckFunc(Home_Sign, [](const HotParam&) { return ModelOf<RoleModel>().CanSign(); });
  RegisterCheckFunc(Home_Summer, AnyPassRewardWaits);
  RegisterCheckFunc(Home_Equip, AnyEquipIsBetter);
}

void PlantLevelUpChecker::RegisterAllCheckFunc() { RegisterCheckFunc(PlantLevel_UP, Never); }

void ItemShowPlantChecker::RegisterAllCheckFunc() {
  RegisterCheckFunc(PlantLevel_Item, [](const HotParam& param) {
    return GameHelper::IsPlantCanLevelUp(param.GetArgs<int>(0));
  });
}

void PlantLotteryChecker::RegisterAllCheckFunc() {
  RegisterCheckFunc(Lottery_Plant, PlantDrawIsFree);
  RegisterCheckFunc(Lottery_Equip, EquipDrawIsFree);
}

}  // namespace Assets::mgr::hot::checker
