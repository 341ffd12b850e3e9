// The tip of a piece of equipment. A piece from the bag is shown with the one that it would replace.
//
// Arguments: the piece (const EquipCfg*), and whether it was tapped in the bag (bool).
#pragma once

#include "client/windows/ui_panel_base.h"
#include "game/core/config/item_rows.h"
#include "game/core/models/equip_model.h"
#include "game/core/screens.h"
#include "game/widgets/lists/ui_dynamic_go_list.h"

namespace Assets::Interface {

class UIEquipTips : public UIPanelBase {
 protected:
  void ScriptGenerator() override;
  void OnStart() override;
  void OnShow() override;
  void OnClose() override;
  void OnRemove() override {}

 private:
  static void InitEquipItem(Ref<GameObject> card, const EquipCfg& conf, bool fromBag, bool worn);

  const EquipCfg* _equipConf = nullptr;
  bool _fromBag = false;
  const EquipModel* _equipModel = nullptr;

  Ref<Button> m_btnMask;
  Ref<UIDynamicGoList> m_gdList;
};

}  // namespace Assets::Interface
