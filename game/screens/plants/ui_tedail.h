// The details of one plant at one level: what a recipe of the catalogue makes.
#pragma once

#include "client/windows/ui_panel_base.h"
#include "game/core/config/unit_rows.h"
#include "game/core/screens.h"

namespace Assets::Interface {

class UITedail : public UIPanelBase {
 protected:
  void ScriptGenerator() override;
  void OnStart() override {}
  void OnShow() override;
  void OnClose() override {}
  void OnRemove() override {}

 private:
  const HeroCfg* _conf = nullptr;

  Ref<Text> m_textName;
  Ref<Text> m_textCost;
  Ref<Text> m_textType;
  Ref<Text> m_textAttack;
  Ref<Text> m_textSpeed;
  Ref<Text> m_textLife;
  Ref<Button> m_btnBack;
};

}  // namespace Assets::Interface
