// A level on the home map: its zombie, its stars and its number. It follows the player's progress by itself,
// also while the map is hidden.
#pragma once

#include <vector>

#include "engine/ui/skeleton_view.h"
#include "game/core/config/level_rows.h"
#include "game/widgets/item_base.h"
#include "game/widgets/lists/ui_go_list.h"

namespace Assets::Interface::item {

class ItemLevelItem : public ItemBase {
 public:
  void Refresh(const LevelCfg& conf);

 protected:
  void ScriptGenerator() override;
  void Destroyed() override;

 private:
  Task<> LoadZombie();
  void PlaceZombie();
  void UpdateStarInfo();
  void OnDungeonStarChange(int id, const std::vector<int>& stars);
  void OnCurrentLevelChange();

  const LevelCfg* _conf = nullptr;

  Ref<GameObject> m_goSelect;
  Ref<SkeletonView> m_skeletonZombie;
  Ref<UIGoList> m_gListStar;
  Ref<Text> m_textLevel;
};

}  // namespace Assets::Interface::item
