/*
 * Classifies an id by its item type, by its presence in the equipment table, or by the fixed
 * currency ids.
 */
#include "game/core/rules/items.h"

#include "game/core/config/game_data_mgr.h"
#include "game/core/constants/ids.h"
#include "game/core/rules/plants.h"

namespace HotFix::helper::GameHelper {
namespace {

// Values of ItemCfg::type.
constexpr int kPlantItem = 3;
constexpr int kRandomFragItem = 9;

bool HasType(int id, int type) {
  const auto* item = GameDataMgr::GetDataById<ItemCfg>(id);
  // An unknown id is of no type, so the answer is false rather than a failure.
  return item && item->type == type;
}

}  // namespace

bool IsPlant(int id) { return HasType(id, kPlantItem); }

bool IsRandomFragItem(int id) { return HasType(id, kRandomFragItem); }

bool IsEquip(int id) { return GameDataMgr::GetDataById<EquipCfg>(id) != nullptr; }

bool IsGoldOrDiamond(int id) { return id == PropsId::Gold || id == PropsId::Diamond; }

bool IsChangeHero2Frag(int id) {
  // IsPlant goes first: it proves that the item row exists before Require reads the plant's id
  // from it.
  return IsPlant(id) && GetPlantLevel(GameDataMgr::Require<ItemCfg>(id).HeroID) > 0;
}

}  // namespace HotFix::helper::GameHelper
