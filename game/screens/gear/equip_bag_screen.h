// What the equipment screen and the synthesis screen share: the bag on their right, best piece first.
#pragma once

#include "client/windows/ui_panel_base.h"
#include "game/core/config/item_rows.h"
#include "game/core/data/item_pair.h"
#include "game/core/models/props_model.h"
#include "game/core/screens.h"
#include "game/widgets/lists/ui_dynamic_go_list.h"

namespace Assets::Interface {

class EquipBagScreen : public UIPanelBase {
 protected:
  void ScriptGenerator() override;
  void OnStart() override;
  void OnRemove() override {}

  virtual void OnBagEquipClick(const EquipCfg* conf) = 0;
  void UpdateBag();

  const PropsModel* _model = nullptr;

 private:
  void InitEquipItem(Ref<GameObject> cell, ItemPair piece);

  Ref<UIDynamicGoList> m_gdList;
  Ref<GameObject> m_goEmpty;
  Ref<Button> m_btnBack;
};

}  // namespace Assets::Interface
