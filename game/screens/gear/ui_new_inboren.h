// The talent screen: a row of talents for each level. The rows do the buying themselves.
#pragma once

#include "client/windows/ui_panel_base.h"
#include "game/core/screens.h"
#include "game/widgets/lists/loop_list.h"

namespace Assets::Interface {

class UINewInboren : public UIPanelBase {
 protected:
  void ScriptGenerator() override;
  void OnStart() override {}
  void OnShow() override;
  void OnClose() override {}
  void OnRemove() override {}

 private:
  static void OnClickBgBtn();

  Ref<Button> m_btnBg;
  Ref<LoopList> m_loopList;
  Ref<Button> m_btnBack;
};

}  // namespace Assets::Interface
