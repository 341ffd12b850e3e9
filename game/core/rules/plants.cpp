/*
 * Derives plant levels, upgrade prices, talent bonuses and merges from PlantModel and the tables.
 * Rules here read a level through GetPlantLevel, which also corrects the stored value, so
 * ownership, price and upgrade checks agree on it. An upgrade is tested in that order: level,
 * price, then bag.
 */
#include "game/core/rules/plants.h"

#include "game/core/config/game_data_mgr.h"
#include "game/core/controllers/props_ctrl.h"
#include "game/core/models/game_mgr.h"

namespace HotFix::helper::GameHelper {

int GetPlantLevel(int id) {
  auto& plants = ModelOf<PlantModel>();
  const int level = plants.GetPlantLevel(id);
  // Must come before the clamp, which would raise 0 to 1 and so hand the player a plant that is
  // not owned.
  if (level == 0) return 0;
  return plants.PlantLevel[id] = std::clamp(level, 1, GameConst::PlantMaxLevel);
}

bool IsPlantOpen(int id) { return GetPlantLevel(id) != 0; }

ItemList GetPlantUpNeed(int plantId) {
  const int level = GetPlantLevel(plantId);
  if (level == 0) {
    const auto* plant = GameDataMgr::GetDataById<HeroCfg>(plantId);
    if (!plant || plant->UnlockConsume.empty()) return {};
    return {ItemPair::From(plant->UnlockConsume)};
  }
  const HeroLevel* row = GameDataMgr::GetHeroLevel(plantId, level);
  if (!row) return {};
  return {{PropsId::Gold, row->GoldConsume}, {row->FragmentId, row->FragmentNum}};
}

bool IsPlantCanLevelUp(int id) {
  // A plant at level 0 passes, so one that can be unlocked counts as well.
  if (GetPlantLevel(id) >= GameConst::PlantMaxLevel) return false;
  const ItemList price = GetPlantUpNeed(id);
  // An empty price means that the tables offer no upgrade, not that it is free.
  return !price.empty() && PropsCtrl::Instance().CheckItemEnough(price);
}

int GetInBornAddAttributeValue(InBornType type) {
  const auto& plants = ModelOf<PlantModel>();
  int total = 0;
  for (const int id : plants.ActiveInBornList) {
    const auto* talent = GameDataMgr::GetDataById<NewInbornCfg>(id);
    if (!talent || talent->Type != static_cast<int>(type)) continue;
    const auto* multiplier = GameDataMgr::GetDataById<InbornMultipleCfg>(talent->BelongLevel);
    // With Addition 10 and Multiple 2, the talent adds 20 once its multiplier is active, and 10
    // before that or when the multiplier has no row.
    total += talent->Addition *
             (multiplier && plants.IsLevelAttrActive(multiplier->id) ? multiplier->Multiple : 1);
  }
  return total;
}

int GetComposeTarget(int targetId, int srcId) {
  // The pair is ordered: swapping the two ids looks for a different row. The result is the id of
  // the merge row.
  const auto* merge = GameDataMgr::GetOneByCondition<HeroSynthesis>(
      [=](const HeroSynthesis& row) { return row.BasicHero == srcId && row.SyntheticHero == targetId; });
  return merge ? merge->id : 0;
}

IntList GetAllCanComposeHeroInBaseType(int targetId) {
  IntList partners;
  for (const auto* merge : GameDataMgr::GetList<HeroSynthesis>()) {
    // Several rows may name the same partner, which is listed once, at its first place in the
    // table.
    if (merge->BasicHero != targetId || Contains(partners, merge->SyntheticHero)) continue;
    const auto* partner = GameDataMgr::GetDataById<HeroCfg>(merge->SyntheticHero);
    if (partner && partner->Type == kOrdinaryPlant) partners.push_back(partner->id);
  }
  return partners;
}

const std::vector<Vec2>* GetBulletPosition(int plantId) { return FindIn(GameConst::BulletPosMap, plantId); }

}  // namespace HotFix::helper::GameHelper
