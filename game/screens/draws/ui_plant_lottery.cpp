/*
 * Runs the plant and equipment draws and the animation that reveals each prize. A button reaches
 * ProcessDraw directly or after a video, and the DrawSuccess event later brings the prize to
 * OnDrawSuccess, which adds it and starts the reveal. The two actions registered with the tab
 * redraw the pages from _model, so OnStart must set that before a tab is shown. While a reveal
 * plays, the controls are faded out and take no clicks; EndReveal gives them back.
 */
#include "game/screens/draws/ui_plant_lottery.h"

#include "engine/ui/canvas.h"
#include "engine/ui/fade.h"
#include "game/core/constants/game_const.h"
#include "game/core/controllers/props_ctrl.h"
#include "game/core/game_event_id.h"
#include "game/core/helpers/ad_helper.h"
#include "game/core/models/game_mgr.h"
#include "game/core/red_dots/hot_param.h"
#include "game/core/rules/game_helper.h"
#include "game/core/texts/color_const.h"
#include "game/core/texts/string_constant.h"

namespace Assets::Interface {
namespace {

// The index follows the order in which OnStart registers the tab actions, so the plant page must
// stay first there.
constexpr int kPlantTab = 0;
// Both layouts fill about the same width: two columns of 500 make 1000, three of 333 make 999.
constexpr Vec2 kColumnOfTwo{500, 250};
constexpr Vec2 kColumnOfThree{333, 250};
constexpr float kFadeSeconds = 0.5F;
// A video pays for one gold draw, or for one step of the king draw.
constexpr int kVideosPerDraw = 1;
constexpr std::string_view kVideoCount = "×{0}";
// Level 1-4 opens the equipment draw.
constexpr int kEquipDrawChapter = 1;
constexpr int kEquipDrawLevel = 4;

std::string Price(bool free, int diamonds) {
  return free ? StringConstant::Get(LangKey::Free) : ToText(diamonds);
}

// The countdown to a draw that is sure to give `kind` in a high `quality`.
std::string Promise(int drawId, ItemQuality quality, LangKey kind) {
  // Only ORANGE gets the name Quality5; any other quality passed in is named Quality4, though the
  // colour still follows the value given.
  const LangKey qualityName = quality == ItemQuality::ORANGE ? LangKey::Quality5 : LangKey::Quality4;
  return StringConstant::GetFormat(LangKey::LotteryMust2, GameHelper::GetDrawProtectRemainDesc(drawId),
                                   ColorConst::Text(quality, StringConstant::Get(qualityName)),
                                   StringConstant::Get(kind));
}

}  // namespace

void UIPlantLottery::ScriptGenerator() {
  Bind(m_skeleton1, "obj1/m_skeleton1");
  Bind(m_gListLottery, "obj1/m_gListLottery");
  Bind(m_btnCommon, "obj1/m_gListLottery/common/m_btnCommon");
  Bind(m_goHotLottery, "obj1/m_gListLottery/common/m_btnCommon/m_goHotLottery");
  Bind(m_textCostPlant, "obj1/m_gListLottery/common/consumeNum/m_textCostPlant");
  Bind(m_textPlantRemain1, "obj1/m_gListLottery/common/m_textPlantRemain1");
  Bind(m_btnGold, "obj1/m_gListLottery/golden/m_btnGold");
  Bind(m_textPlantRemain2, "obj1/m_gListLottery/golden/m_textPlantRemain2");
  Bind(m_goKing, "obj1/m_gListLottery/m_goKing");
  Bind(m_btnKing, "obj1/m_gListLottery/m_goKing/m_btnKing");
  Bind(m_textKingPlantProcess, "obj1/m_gListLottery/m_goKing/m_btnKing/m_textKingPlantProcess");
  Bind(m_skeleton2, "obj2/m_skeleton2");
  Bind(m_goEquip, "obj2/m_goEquip");
  Bind(m_btnCommonEquip, "obj2/m_goEquip/common/m_btnCommonEquip");
  Bind(m_goHotEquip, "obj2/m_goEquip/common/m_btnCommonEquip/m_goHotEquip");
  Bind(m_textCostEquip, "obj2/m_goEquip/common/consumeNum/m_textCostEquip");
  Bind(m_textEquipRemain1, "obj2/m_goEquip/common/m_textEquipRemain1");
  Bind(m_btnGoldEquip, "obj2/m_goEquip/golden/m_btnGoldEquip");
  Bind(m_textEquipRemain2, "obj2/m_goEquip/golden/m_textEquipRemain2");
  Bind(m_tab, "m_tab");
  Bind(m_goLock, "m_tab/equip/m_goLock");
  Bind(m_btnBack, "m_btnBack");

  AddButtonClick(m_btnCommon, &UIPlantLottery::OnClickCommonBtn);
  AddButtonClick(m_btnGold, &UIPlantLottery::OnClickGoldBtn);
  AddButtonClick(m_btnKing, &UIPlantLottery::OnClickKingBtn);
  AddButtonClick(m_btnCommonEquip, &UIPlantLottery::OnClickCommonEquipBtn);
  AddButtonClick(m_btnGoldEquip, &UIPlantLottery::OnClickGoldEquipBtn);
  AddButtonClick(m_btnBack, &UIPlantLottery::OnClickBackBtn);
}

void UIPlantLottery::RegisterHotPoint() {
  RegisterOneHotPoint(m_goHotLottery, Lottery_Plant, 0);
  RegisterOneHotPoint(m_goHotEquip, Lottery_Equip, 0);
}

void UIPlantLottery::OnStart() {
  // Registered in tab order: plants first, then equipment.
  m_tab->RegisterTabAction([this](Ref<GameObject>, int) { UpdateLotteryInfo(); });
  m_tab->RegisterTabAction([this](Ref<GameObject>, int) { UpdateEquipInfo(); });
  _model = &ModelOf<PropsModel>();
}

void UIPlantLottery::OnShow() {
  // The screen may have been hidden in the middle of one.
  EndReveal();
  m_goLock->SetActive(!GameHelper::IsLotteryEquipOpen());
  ShowVideoPrices();
  // Each opening starts on the plant page, whichever tab was used last.
  m_tab->Show(kPlantTab);
  AddShowProgressEvent(GameEventId::DrawSuccess, {this, &UIPlantLottery::OnDrawSuccess});
}

void UIPlantLottery::ShowVideoPrices() {
  const std::string gold = Format(kVideoCount, kVideosPerDraw);
  SceneUtil::SetChildText(m_gListLottery->gameObject(), "golden/consumeNum/videos", gold);
  SceneUtil::SetChildText(m_goEquip, "golden/consumeNum/videos", gold);
  // The king price covers the whole draw, not one click: one video for each step, times
  // KingPlantNeedProcess steps.
  SceneUtil::SetChildText(m_goKing, "consumeNum/videos",
                          Format(kVideoCount, kVideosPerDraw * GameConst::KingPlantNeedProcess));
}

void UIPlantLottery::UpdateLotteryInfo() {
  UpdateLotteryWidth();
  SceneUtil::SetText(m_textCostPlant, Price(_model->LotteryPlantFree, GameConst::LotteryPlantCost));
  SceneUtil::SetText(
      m_textPlantRemain1,
      StringConstant::GetFormat(LangKey::LotteryMust1,
                                GameHelper::GetDrawProtectRemainDesc(DrawConstant::NormalPlantId),
                                StringConstant::Get(LangKey::Plant)));
  SceneUtil::SetText(m_textPlantRemain2,
                     Promise(DrawConstant::GoldPlantId, ItemQuality::PURPLE, LangKey::Plant));
}

void UIPlantLottery::UpdateLotteryWidth() {
  const bool open = GameHelper::IsKingPlantOpen();
  // The column size depends on whether the king draw is open, so it is set again on every refresh
  // of the page, together with the king column's visibility.
  m_gListLottery->RefreshObjs(
      [open](Ref<GameObject> column, int) { column->SetSize(open ? kColumnOfThree : kColumnOfTwo); });
  m_goKing->SetActive(open);
  if (open) UpdateKingProcess();
}

void UIPlantLottery::UpdateKingProcess() {
  SceneUtil::SetText(m_textKingPlantProcess,
                     Format("({0}/{1})", _model->KingProcessCount, GameConst::KingPlantNeedProcess));
}

void UIPlantLottery::UpdateEquipInfo() {
  if (!GameHelper::IsLotteryEquipOpen()) {
    // The chapter and level only fill in the message. IsLotteryEquipOpen decides whether the tab
    // is open, so a change to that rule needs the two constants changed as well.
    GameHelper::ShowTipMessage(
        StringConstant::GetFormat(LangKey::PassLevelUnLock, kEquipDrawChapter, kEquipDrawLevel));
    // Returning to the plant tab cannot loop, since that page's action never switches tabs.
    m_tab->Show(kPlantTab);
    return;
  }
  SceneUtil::SetText(m_textCostEquip, Price(_model->LotteryEquipFree, GameConst::LotteryEquipCost));
  // Both equipment draws promise a quality, purple for common and orange for gold. On the plant
  // page only the gold draw names one.
  SceneUtil::SetText(m_textEquipRemain1,
                     Promise(DrawConstant::NormalEquip, ItemQuality::PURPLE, LangKey::Equip));
  SceneUtil::SetText(m_textEquipRemain2,
                     Promise(DrawConstant::GoldEquip, ItemQuality::ORANGE, LangKey::Equip));
}

void UIPlantLottery::OnClickCommonBtn() {
  // exchange returns the old flag while setting it. On the first click it returns false, so first
  // is true and the guide's draw is used; from then on it returns true and the normal draw is
  // used.
  const bool first = !std::exchange(_model->GuideLotteryDone, true);
  ProcessDraw(first ? DrawConstant::GuidePlantId : DrawConstant::NormalPlantId);
}

void UIPlantLottery::OnClickGoldBtn() { DrawForVideo(DrawConstant::GoldPlantId); }

void UIPlantLottery::OnClickKingBtn() { DrawForVideo(DrawConstant::KingPlantId); }

void UIPlantLottery::OnClickCommonEquipBtn() { ProcessDraw(DrawConstant::NormalEquip); }

void UIPlantLottery::OnClickGoldEquipBtn() { DrawForVideo(DrawConstant::GoldEquip); }

void UIPlantLottery::DrawForVideo(int drawId) {
  // ProcessDraw works on this panel's members, so it runs only if the panel is still there when
  // the video ends.
  AdHelper::ShowRewardAd([self = Ref<UIPlantLottery>(this), drawId] {
    if (self) self->ProcessDraw(drawId);
  });
}

void UIPlantLottery::ProcessDraw(int drawId) {
  // OnDrawSuccess hands this id to the reward window, which uses it to offer a repeat. A repeat
  // started there skips this method but draws the same id, so the value still holds.
  _lastLotteryId = drawId;
  if (drawId == DrawConstant::KingPlantId) {
    // Each video adds one step, and the draw is requested only when the count reaches the need. If
    // the need were 3, the first two videos would only update the progress text and the third
    // would go on to the request.
    ++_model->KingProcessCount;
    UpdateKingProcess();
    if (_model->KingProcessCount < GameConst::KingPlantNeedProcess) return;
  }
  PropsCtrl::Instance().RequestDraw(drawId);
}

void UIPlantLottery::OnDrawSuccess(ItemPair reward) {
  // Asked first, since a new plant is owned from the next line on.
  const bool becameFragments = GameHelper::IsChangeHero2Frag(reward.id);
  PropsCtrl::Instance().RequestAddItem(reward, false);

  // Done before the animation starts, so the buttons here cannot begin another draw during the
  // reveal.
  AnimationBegin(true);
  (m_tab->CurrentIndex() == kPlantTab ? m_skeleton1 : m_skeleton2)
      ->Play("ani2", false)
      .OnEvent([this, reward, becameFragments, drawId = _lastLotteryId](const std::string& event) {
        if (event != "start") return;
        // The reward, draw id and fragment answer were copied into the handler, so they still
        // belong to this draw when the event arrives.
        UIManager::Instance().ShowWindow<UIAward>(true, reward, drawId, becameFragments);
        // The draw may have used up a free turn or moved a countdown, so the page behind the
        // reward window is redrawn.
        UpdateDrawInfo();
      })
      .OnComplete([this] { EndReveal(); });
}

// Resets both skeletons without asking which one played, so it works for either tab and also when
// no reveal was running, as on a normal opening.
void UIPlantLottery::EndReveal() {
  for (const Ref<SkeletonView>& show : {m_skeleton1, m_skeleton2}) show->Play("ani1", true);
  AnimationBegin(false);
}

void UIPlantLottery::AnimationBegin(bool begin) {
  // Fades still running are killed first; otherwise an unfinished fade-out would go on lowering
  // the alpha of controls that were just restored.
  for (const Tween& fade : std::exchange(_fades, {})) fade.Kill();
  for (const Ref<GameObject>& control :
       {m_btnBack->gameObject(), m_gListLottery->gameObject(), m_goEquip, m_tab->gameObject()}) {
    // Hiding is animated, but showing is immediate: at the end of a reveal the alpha is set
    // straight to 1.
    SetAlpha(control, begin ? 0 : 1, begin);
  }
}

void UIPlantLottery::SetAlpha(Ref<GameObject> control, float alpha, bool animate) {
  // Every control passed in must carry a CanvasGroup, because the result is used without a check.
  const Ref<CanvasGroup> group = control->GetComponent<CanvasGroup>();
  // Follows the target alpha, not the current one, so a control stops taking clicks as soon as its
  // fade-out begins.
  group->blocksRaycasts = alpha > 0;
  if (animate) {
    // Kept so that the next AnimationBegin can stop it.
    _fades.push_back(Tweens::Fade(control, alpha, kFadeSeconds));
  } else {
    group->alpha = alpha;
  }
}

}  // namespace Assets::Interface
