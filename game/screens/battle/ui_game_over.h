// The result of a battle. A win is recorded as soon as it is shown, but its rewards wait to be collected.
// Closing it closes the battle too.
#pragma once

#include "client/windows/ui_panel_base.h"
#include "game/core/config/level_rows.h"
#include "game/core/data/item_pair.h"
#include "game/core/models/battle_model.h"
#include "game/core/screens.h"
#include "game/widgets/lists/ui_dynamic_go_list.h"
#include "game/widgets/lists/ui_go_list.h"

namespace Assets::Interface {

class UIGameOver : public UIPanelBase {
 protected:
  void OnStart() override;
  void OnShow() override;
  void OnClose() override;
  void OnRemove() override {}
  void ScriptGenerator() override;

 private:
  void UpdateWinInfo();
  void ShowStars(const IntList& stars);
  void OnClickGetBtn();
  void OnClickDoubleBtn();
  void OnClickShareBtn() {}
  void OnClickAgainBtn();
  void OnClickLvUpBtn();
  void OnClickInbornBtn();

  Ref<Button> m_btnMask;
  Ref<GameObject> m_goLose;
  Ref<Button> m_btnAgain;
  Ref<Button> m_btnLvUp;
  Ref<Button> m_btnInborn;
  Ref<GameObject> m_goWin;
  Ref<util::UIGoList> m_gListStar;
  Ref<Text> m_textCondition1;
  Ref<Text> m_textCondition2;
  Ref<Text> m_textCondition3;
  Ref<GameObject> m_goSunActive;
  Ref<util::UIDynamicGoList> m_gdListReward;
  Ref<Button> m_btnDouble;
  Ref<Button> m_btnGet;
  Ref<Button> m_btnShare;

  bool _win = false;
  BattleModel* _model = nullptr;
  const LevelCfg* _conf = nullptr;
  ItemList _reward;
  bool _double = false;
  // Tells a video whether the result that asked for it is still the one on show.
  int _timesClosed = 0;
};

}  // namespace Assets::Interface
