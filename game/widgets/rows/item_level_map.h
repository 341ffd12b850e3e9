// A page of the home map: its picture, and a node for each of its levels.
#pragma once

#include "game/core/config/level_rows.h"
#include "game/widgets/item_base.h"
#include "game/widgets/lists/ui_go_list.h"

namespace Assets::Interface::item {

class ItemLevelMap : public ItemBase {
 public:
  void ScrollCellIndex(int index);

  // The page, from 0.
  int Index = 0;

 protected:
  void ScriptGenerator() override { Bind(m_gList, "m_gList"); }
  void Receive(std::string_view operation, const std::any& argument) override;

 private:
  Task<> LoadZombieData();
  void LoadOneZombieData(const LevelCfg& conf, int index);

  AssetPtr<GameObject> _zombieObj;  // The template of a node.
  Ref<UIGoList> m_gList;            // Where the nodes stand.
};

}  // namespace Assets::Interface::item
