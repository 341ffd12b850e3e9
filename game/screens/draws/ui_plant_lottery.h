// The draws: one tab for plants and one for equipment. A prize is in the bag as soon as it is paid for; the
// animation only decides when the player gets to see it.
#pragma once

#include <vector>

#include "client/widgets/ui_tab.h"
#include "client/windows/ui_panel_base.h"
#include "engine/animation/tween.h"
#include "engine/ui/skeleton_view.h"
#include "game/core/data/item_pair.h"
#include "game/core/models/props_model.h"
#include "game/core/screens.h"
#include "game/widgets/lists/ui_go_list.h"

namespace Assets::Interface {

// The two pages share one reveal: _lastLotteryId and _fades serve whichever page started the draw,
// which is why the controls of both are hidden together.
class UIPlantLottery : public UIPanelBase {
 public:
  // Redraws through the tab's action, so it relies on OnStart having registered the actions and
  // set _model.
  void UpdateDrawInfo() const { m_tab->InvokeTabAction(); }

 protected:
  void ScriptGenerator() override;
  void RegisterHotPoint() override;
  void OnStart() override;
  void OnShow() override;
  void OnClose() override {}
  void OnRemove() override {}

 private:
  void ShowVideoPrices();
  void UpdateLotteryInfo();
  void UpdateLotteryWidth();
  // Called on a page refresh and again after each king video, since a step short of the full count
  // causes no other redraw.
  void UpdateKingProcess();
  void UpdateEquipInfo();

  void OnClickCommonBtn();
  void OnClickGoldBtn();
  void OnClickKingBtn();
  void OnClickCommonEquipBtn();
  void OnClickGoldEquipBtn();
  void DrawForVideo(int drawId);
  void ProcessDraw(int drawId);

  void OnDrawSuccess(ItemPair reward);
  // Also called on every opening, so it must not assume that a reveal is running.
  void EndReveal();
  void AnimationBegin(bool begin);
  // Sets whether the control takes clicks as well as its alpha.
  void SetAlpha(Ref<GameObject> control, float alpha, bool animate);

  // Null until OnStart. The screen both reads it and writes to it: the king count and the guide
  // flag change here.
  PropsModel* _model = nullptr;
  // Stays 0 until the first draw of this panel.
  int _lastLotteryId = 0;
  // Finished fades stay in the list until the next AnimationBegin empties it.
  std::vector<Tween> _fades;

  Ref<SkeletonView> m_skeleton1;
  Ref<UIGoList> m_gListLottery;
  Ref<Button> m_btnCommon;
  Ref<GameObject> m_goHotLottery;
  Ref<Text> m_textCostPlant;
  Ref<Text> m_textPlantRemain1;
  Ref<Button> m_btnGold;
  Ref<Text> m_textPlantRemain2;
  // Visible only while the king draw is open; its progress text is refreshed with the page only
  // then.
  Ref<GameObject> m_goKing;
  Ref<Button> m_btnKing;
  Ref<Text> m_textKingPlantProcess;
  Ref<SkeletonView> m_skeleton2;
  Ref<GameObject> m_goEquip;
  Ref<Button> m_btnCommonEquip;
  Ref<GameObject> m_goHotEquip;
  Ref<Text> m_textCostEquip;
  Ref<Text> m_textEquipRemain1;
  Ref<Button> m_btnGoldEquip;
  Ref<Text> m_textEquipRemain2;
  Ref<UITab> m_tab;
  // Set on opening only, so it keeps that state until the screen is next shown.
  Ref<GameObject> m_goLock;
  Ref<Button> m_btnBack;
};

}  // namespace Assets::Interface
