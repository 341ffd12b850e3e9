/*
 * Shows a level's talents and its multiplier, and sells them through tips. A message from the list
 * brings the level, and UpdateInBornInfo redraws the row from PlantModel. A tap closes the open
 * tip, whichever row it belongs to, and opens its own, where Offer may set up a buy button. Buying
 * only sends a request to PlantCtrl; the row changes when the InBornActive or LevelAttrActive
 * event arrives, and it listens for these between Enabled and Disabled.
 */
#include "game/widgets/rows/item_inboren.h"

#include <algorithm>

#include "client/windows/ui_manager.h"
#include "engine/scene/timer.h"
#include "engine/ui/canvas.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/controllers/plant_ctrl.h"
#include "game/core/controllers/props_ctrl.h"
#include "game/core/game_event_id.h"
#include "game/core/models/game_mgr.h"
#include "game/core/rules/cost_badge.h"
#include "game/core/rules/levels.h"
#include "game/core/screens.h"
#include "game/core/texts/string_constant.h"
#include "game/widgets/lists/loop_list.h"

namespace Assets::Interface::item {
namespace {

constexpr int kFirstTalent = 1;
constexpr float kFillSeconds = 1;
// A rate that is not in force is faint.
constexpr float kEmptyBarAlpha = 0.5F;
// The multiplier's animations.
constexpr std::string_view kBurst = "1";
constexpr std::string_view kShine = "2";

struct OpenTalentTip {
  Ref<GameObject> tip;
};

}  // namespace

Ref<GameObject>& ItemInboren::CurrentTip() { return RunLocal<OpenTalentTip>().tip; }

void ItemInboren::HideCurrentTips() {
  // The shared slot is emptied before the tip is hidden. With no tip open it yields null and
  // nothing happens, so callers need not check first.
  if (const Ref<GameObject> tip = std::exchange(CurrentTip(), {})) tip->SetActive(false);
}

void ItemInboren::ScriptGenerator() {
  Bind(m_imgProcess, "proBg/m_imgProcess");
  Bind(m_gListRate, "m_gListRate");
  Bind(m_gList, "m_gList");
  Bind(m_btnRateActive, "m_btnRateActive");
  Bind(m_goRateActive, "m_btnRateActive/m_goRateActive");
  Bind(m_skeletonMulti, "m_btnRateActive/m_skeletonMulti");
  Bind(m_goRateTip, "m_btnRateActive/m_goRateTip");
  Bind(m_textLevel, "levelBg/m_textLevel");
  AddButtonClick(m_btnRateActive, [this] { OnClickRateActiveBtn(); });
}

void ItemInboren::Enabled() {
  // Each listener added here is removed in Disabled with the same object and method; a new one
  // needs both lines.
  GameEvent::AddEventListener(GameEventId::InBornActive, {this, &ItemInboren::OnInBornActive});
  GameEvent::AddEventListener(GameEventId::LevelAttrActive, {this, &ItemInboren::OnLevelAttrActive});
  GameEvent::AddEventListener(GameEventId::MoneyChange, {this, &ItemInboren::OnMoneyChange});
}

void ItemInboren::Disabled() {
  GameEvent::RemoveEventListener(GameEventId::InBornActive, {this, &ItemInboren::OnInBornActive});
  GameEvent::RemoveEventListener(GameEventId::LevelAttrActive, {this, &ItemInboren::OnLevelAttrActive});
  GameEvent::RemoveEventListener(GameEventId::MoneyChange, {this, &ItemInboren::OnMoneyChange});
  // The open tip goes too, even if it belongs to another row, since the slot is shared.
  HideCurrentTips();
}

void ItemInboren::Receive(std::string_view operation, const std::any& argument) {
  // The argument must hold exactly a const LevelCfg*; any_cast throws on another type, even a
  // LevelCfg*.
  if (operation == LoopList::kCellMessage) ScrollCellIndex(*std::any_cast<const LevelCfg*>(argument));
}

void ItemInboren::ScrollCellIndex(const LevelCfg& conf) {
  _conf = &conf;
  _inbornList = GameDataMgr::GetListByCondition<NewInbornCfg>(
      [&](const NewInbornCfg& talent) { return talent.BelongLevel == conf.id; });
  UpdateInBornInfo();
}

// Levels count as won in id order: with 5 as the current dungeon, 4 is won and 5 is not.
bool ItemInboren::IsLevelWon() const { return _conf->id < GameHelper::GetCurrentDungeonId(); }

bool ItemInboren::IsInTurn(int talentId) const {
  // The predecessor is simply the id before, even if it belongs to another level, so talent ids
  // must be consecutive. Talent 8 is in turn once 7 is active.
  return talentId == kFirstTalent || _model->IsInBornActive(talentId - 1);
}

const InbornMultipleCfg& ItemInboren::multiplier() const {
  // A multiplier row is found by the level's own id.
  return GameDataMgr::Require<InbornMultipleCfg>(_conf->id);
}

int ItemInboren::GetInBornActiveIndex(int id) const {
  const auto found = std::ranges::find(_inbornList, id, &NewInbornCfg::id);
  return found == _inbornList.end() ? -1 : static_cast<int>(found - _inbornList.begin());
}

void ItemInboren::UpdateInBornInfo() {
  // Set before the steps below, which all read the model through this pointer, as do later taps
  // and events.
  _model = &ModelOf<PlantModel>();
  // The smaller number wins, so neither list is indexed past its end: five slots and three talents
  // show three.
  const int talents = std::min(m_gList->count(), static_cast<int>(_inbornList.size()));
  m_gList->ShowCount(talents);
  m_gListRate->ShowCount(talents);
  for (int i = 0; i < talents; ++i) InitInBornItem(m_gList->At(i), i);
  MarkNextTalent();

  const bool active = _model->IsLevelAttrActive(_conf->id);
  m_goRateActive->SetActive(active);
  m_skeletonMulti->gameObject()->SetActive(active);
  if (active) m_skeletonMulti->Play(kShine, true);
  for (const Ref<GameObject>& bar : m_gListRate->Objs())
    SceneUtil::SetChildText(bar, "rate", Format("x{0}", multiplier().Multiple));
  FillRateBars(active ? 1 : 0);
  SceneUtil::SetText(m_textLevel, Format("{0}-{1}", _conf->ChapterId, _conf->Level));
  FindChild("levelBg/lock")->SetActive(!IsLevelWon());
}

void ItemInboren::InitInBornItem(Ref<GameObject> slot, int index) {
  const NewInbornCfg* talent = _inbornList.at(index);
  SceneUtil::SetChildText(slot, "effect", talent->DisplayAddition);
  // A talent that is not active uses the "_2" variant of its icon.
  _assetLoader->SetSpriteAsync(FindChildComponent<Image>(slot, "zw_tf_jn1"), AtlasConstant::Common,
                               _model->IsInBornActive(talent->id) ? talent->Icon : talent->Icon + "_2");
  AddButtonClick(slot, [this, slot, talent] {
    // The old tip must be closed first: OpenTip overwrites the shared slot, and a tip still open
    // could then no longer be found to hide it.
    HideCurrentTips();
    ShowInbornTips(slot, *talent);
  });
}

void ItemInboren::MarkNextTalent() const {
  // Before the first level arrives the talent list is empty, so an early event ends the loop at
  // once and never touches the null _conf and _model.
  for (int i = 0; i < m_gList->count() && HasIndex(_inbornList, i); ++i) {
    const int id = _inbornList[i]->id;
    // With talents 1 and 2 active, 3 is marked; 4 is not, because 3 is still inactive.
    m_gList->At(i)->Child("next")->SetActive(IsLevelWon() && IsInTurn(id) && !_model->IsInBornActive(id));
  }
}

void ItemInboren::FillRateBars(float amount) const {
  for (const Ref<GameObject>& bar : m_gListRate->Objs()) {
    FindChildComponent<Image>(bar, "fill")->fillAmount = amount;
    // Any amount above 0 makes the bar fully opaque, so it brightens as soon as it starts to fill.
    bar->GetComponent<CanvasGroup>()->alpha = amount > 0 ? 1 : kEmptyBarAlpha;
  }
}

Ref<GameObject> ItemInboren::OpenTip(Ref<GameObject> tip) const {
  CurrentTip() = tip;
  tip->SetActive(true);
  const Ref<GameObject> layout = tip->Child("layout");
  // A tip is reused between openings, so parts left on from last time are switched off here.
  // Callers then turn on just those that apply.
  for (const char* part : {"over", "tip", "freeBtn"}) layout->Child(part)->SetActive(false);
  layout->Child("limit")->SetActive(!IsLevelWon());
  SceneUtil::SetChildText(
      layout, "limit", StringConstant::GetFormat(LangKey::PassLevelUnLock, _conf->ChapterId, _conf->Level));
  return layout;
}

void ItemInboren::Offer(Ref<GameObject> layout, const IntList& price, GetResType currency, Action buy) {
  // Price and button are also kept in members so that ShowPrice can redraw them when money
  // changes. They must be set before the call below.
  _price = ItemPair::From(price);
  _buyButton = layout->Child("freeBtn");
  _buyButton->SetActive(true);
  ShowPrice();
  AddButtonClick(_buyButton, [cost = _price, currency, buy = std::move(buy)] {
    // Checked at the tap rather than on opening, as the amount held may change while the tip is
    // open. If it falls short, the window for getting that currency opens instead.
    if (PropsCtrl::Instance().CheckItemEnough(cost)) {
      buy();
    } else {
      UIManager::Instance().ShowWindow<UIGetResource>(true, currency);
    }
  });
}

void ItemInboren::ShowPrice() const {
  // The button is null until the first offer, and money events before that have no effect.
  if (_buyButton) GameHelper::SetIconAndCostNum(*_assetLoader, _buyButton, _price.id, _price.count);
}

void ItemInboren::ShowInbornTips(Ref<GameObject> slot, const NewInbornCfg& talent) {
  const Ref<GameObject> layout = OpenTip(slot->Child("tips"));
  if (!IsLevelWon()) return;
  const int id = talent.id;
  const bool bought = _model->IsInBornActive(id);
  SceneUtil::SetChildText(layout, "desc", talent.Desc);
  layout->Child("over")->SetActive(bought);
  layout->Child("tip")->SetActive(!IsInTurn(id));
  if (bought) return;
  Offer(layout, talent.ActivationConsume, GetResType::Gold,
        [id] { PlantCtrl::Instance().RequestActiveInBornItem(id); });
}

void ItemInboren::ShowInBornRateTips() {
  const int id = _conf->id;
  const Ref<GameObject> layout = OpenTip(m_goRateTip);
  SceneUtil::SetChildText(layout, "desc",
                          Format("{0} X{1}", StringConstant::Get(LangKey::Effect), multiplier().Multiple));
  if (_model->IsLevelAttrActive(id)) {
    layout->Child("over")->SetActive(true);
    return;
  }
  if (!IsLevelWon()) return;
  // Multipliers are bought in level order: level 12 needs that of 11 to be active, while the
  // initial dungeon needs none.
  if (id == GameConst::InitDungeonId || _model->IsLevelAttrActive(id - 1)) {
    Offer(layout, multiplier().ActivationConsume, GetResType::Diamond,
          [id] { PlantCtrl::Instance().RequestActiveLevelAttrs(id); });
  } else {
    layout->Child("tip")->SetActive(true);
  }
}

void ItemInboren::OnClickRateActiveBtn() {
  HideCurrentTips();
  ShowInBornRateTips();
}

void ItemInboren::OnInBornActive(int id) {
  HideCurrentTips();
  // Runs before the check of the index, because a talent bought on another level can bring the
  // first one here into turn.
  MarkNextTalent();
  const int index = GetInBornActiveIndex(id);
  if (index < 0) return;
  const Ref<GameObject> slot = m_gList->At(index);
  const Ref<SkeletonView> effect = FindChildComponent<SkeletonView>(slot, "ske1");
  effect->gameObject()->SetActive(true);
  // The slot keeps its old icon while the effect plays; InitInBornItem then draws the active one.
  effect->Play(ToText(_inbornList[index]->Type), false).OnComplete([this, effect, slot, index] {
    effect->gameObject()->SetActive(false);
    InitInBornItem(slot, index);
  });
}

void ItemInboren::OnLevelAttrActive(int id) {
  // Other rows hear the same event, so only the row of that level reacts, and none that has yet to
  // receive a level.
  if (!_conf || id != _conf->id) return;
  m_skeletonMulti->gameObject()->SetActive(true);
  m_skeletonMulti->Play(kBurst, false).OnComplete([this] { m_skeletonMulti->Play(kShine, true); });
  HideCurrentTips();
  // The bars grow with the elapsed share of kFillSeconds: after 0.25 of 1 second they are a
  // quarter full. The end sets 1 itself, so they finish full whatever the last update gave.
  Timer::After(this, kFillSeconds, [this] {
    FillRateBars(1);
    m_goRateActive->SetActive(true);
  }).OnUpdate([this](float elapsed) { FillRateBars(elapsed / kFillSeconds); });
}

}  // namespace Assets::Interface::item
