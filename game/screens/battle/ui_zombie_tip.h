// Introduces a kind of zombie while the fight waits. Arguments: the monster's id, and the Action that lets
// the fight go on.
#pragma once

#include "client/windows/ui_panel_base.h"
#include "game/core/screens.h"

namespace Assets::Interface {

class UIZombieTip : public UIPanelBase {
 protected:
  void OnStart() override {}
  void OnShow() override;
  void OnClose() override;
  void OnRemove() override {}
  void ScriptGenerator() override;

 private:
  void UpdateZombieInfo();
  void OnClickBattleBtn() { OnClickBackBtn(); }

  Ref<Image> m_imgIcon;
  Ref<Text> m_textName;
  Ref<Text> m_textHabitus;
  Ref<Text> m_textHp;
  Ref<Text> m_textAttack;
  Ref<Text> m_textDesc;
  Ref<Button> m_btnBattle;

  int _monsterId = 0;
  Action _callback;
};

}  // namespace Assets::Interface
