/*
 * Builds a page when the list sends its index: the background is requested at once, and when the
 * node template has loaded, a node is made for each of the page's levels.
 */
#include "game/widgets/rows/item_level_map.h"

#include "game/core/controllers/battle_ctrl.h"
#include "game/core/helpers/level_helper.h"
#include "game/widgets/lists/loop_list.h"
#include "game/widgets/rows/item_level_item.h"

namespace Assets::Interface::item {

void ItemLevelMap::Receive(std::string_view operation, const std::any& argument) {
  if (operation == LoopList::kCellMessage) ScrollCellIndex(std::any_cast<int>(argument));
}

void ItemLevelMap::ScrollCellIndex(int index) {
  Index = index;
  // Pictures count from 1: index 0 shows map_1 from atlas_map_1.
  const std::string picture = Format("map_{0}", index + 1);
  _assetLoader->SetSpriteAsync(GetComponent<Image>(), "atlas_" + picture, picture);
  LoadZombieData();
}

Task<> ItemLevelMap::LoadZombieData() {
  _zombieObj = co_await _assetLoader->LoadAssetAsync<GameObject>("prefab_item_level_item");
  if (!_zombieObj) co_return;
  int slot = 0;
  // Levels take the places of m_gList in the order they are returned, so the list needs a place
  // for each of them.
  for (const LevelCfg* level : LevelHelper::GetLevelListByMapIndex(Index)) LoadOneZombieData(*level, slot++);
}

void ItemLevelMap::LoadOneZombieData(const LevelCfg& conf, int index) {
  const Ref<GameObject> node = SceneUtil::CreateGameObject(_zombieObj, gameObject());
  node->SetName("item_level_item(Clone)");  // The tutorial finds it by this name.
  node->SetLocalPosition(m_gList->At(index)->localPosition());
  node->GetComponent<ItemLevelItem>()->Refresh(conf);
  AddButtonClick(node, [id = conf.id] { BattleCtrl::Instance().RequestStartBattle(id); });
}

}  // namespace Assets::Interface::item
