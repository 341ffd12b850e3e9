// Offers gold, diamonds, sun or the tornado for a video. Arguments: a GetResType, and optionally an Action to
// run when this opening closes.
#pragma once

#include "client/windows/ui_panel_base.h"
#include "game/core/constants/enums.h"
#include "game/core/screens.h"

namespace Assets::Interface {

class UIGetResource : public UIPanelBase {
 protected:
  void OnStart() override {}
  void OnShow() override;
  void OnClose() override;
  void OnRemove() override {}
  void ScriptGenerator() override;

 private:
  void UpdateInfo();
  void OnClickSureBtn();

  Ref<GameObject> m_goGold;
  Ref<Text> m_textGoldNum;
  Ref<GameObject> m_goDiamond;
  Ref<Text> m_textDiamondNum;
  Ref<GameObject> m_goSun;
  Ref<Text> m_textSunNum;
  Ref<GameObject> m_goSkill;
  Ref<Button> m_btnBack;
  Ref<Button> m_btnSure;
  Ref<Text> m_textSure;

  GetResType _type = GetResType::Gold;
  Action _callback;
};

}  // namespace Assets::Interface
