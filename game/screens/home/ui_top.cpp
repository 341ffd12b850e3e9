/*
 * Shows two counts from PropsModel and animates their changes. OnStart must run first: it fetches
 * the model that OnShow reads and records where the coins lie. From then on each MoneyChange event
 * counts the matching number to its new value and, on a gain, sends out that side's coins one
 * after another.
 */
#include "game/screens/home/ui_top.h"

#include "game/core/constants/ids.h"
#include "game/core/game_event_id.h"
#include "game/core/helpers/chance.h"
#include "game/core/helpers/sound_helper.h"
#include "game/core/helpers/tween_extensions.h"
#include "game/core/models/game_mgr.h"

namespace Assets::Interface {
namespace {

constexpr float kCountSeconds = 1.6F;
constexpr auto kCoinGap = 100ms;
constexpr float kFlightSeconds = 0.2F;

void OpenOffer(GetResType type) { UIManager::Instance().ShowWindow<UIGetResource>(true, type); }

// Out from the middle, a flash of size, and a moment's rest.
Tween Burst(Ref<GameObject> coin, Vec2 to) {
  coin->SetLocalPosition(Vec2(0));
  coin->SetLocalScale(0.5F);
  // The cast comes before the division to keep the fraction: a draw of 25 gives 2.5, where whole
  // numbers would give 2.
  const float flashScale = static_cast<float>(MiscHelper::RandomInt(18, 30)) / 10;
  return Tweens::Sequence(coin)
      .Append(Tweens::Move(coin, to, kFlightSeconds))
      .Append(Tweens::Scale(coin, flashScale, 0.03F))
      .Append(Tweens::Scale(coin, 1, 0.02F))
      .AppendInterval(0.2F);
}

Tween Bounce(Ref<GameObject> coin) {
  return Tweens::Sequence(coin).Append(Tweens::Scale(coin, 1.5F, 0.05F)).Append(Tweens::Scale(coin, 1, 0.1F));
}

// One coin's whole trip: 0.45 s for the burst and its rest, 0.2 s to the icon and 0.15 s for the
// bounce, so about 0.8 s. The coin is hidden at the end, ready for the next gain.
Task<> FlyCoin(Ref<GameObject> coin, Vec2 burstPoint, Ref<GameObject> icon) {
  coin->SetActive(true);
  co_await Burst(coin, burstPoint);
  co_await Tweens::Move(coin, icon->worldPosition(), kFlightSeconds);
  SoundHelper::Play(CommonSoundType::goldEffect);
  co_await Bounce(coin);
  coin->SetActive(false);
}

}  // namespace

void UITop::ScriptGenerator() {
  Bind(m_goGold, "root/gold/goldBg/m_goGold");
  Bind(m_textGoldNum, "root/gold/goldBg/m_textGoldNum");
  Bind(m_btnAddGold, "root/gold/goldBg/m_btnAddGold");
  Bind(m_gListGold, "root/gold/m_gListGold");
  Bind(m_goDiamond, "root/diamond/diamondBg/m_goDiamond");
  Bind(m_textDiamondNum, "root/diamond/diamondBg/m_textDiamondNum");
  Bind(m_btnAddDiamond, "root/diamond/diamondBg/m_btnAddDiamond");
  Bind(m_gListDiamond, "root/diamond/m_gListDiamond");

  AddButtonClick(m_btnAddGold, OpenOffer, GetResType::Gold);
  AddButtonClick(m_btnAddDiamond, OpenOffer, GetResType::Diamond);
}

void UITop::OnStart() {
  _model = &ModelOf<PropsModel>();
  // World positions, read before a flight has moved the coins.
  for (const Ref<GameObject>& coin : m_gListGold->Objs()) PositionArray.push_back(coin->worldPosition());
  AddStartProgressEvent(GameEventId::MoneyChange, {this, &UITop::OnMoneyChange});
}

void UITop::OnShow() {
  SceneUtil::SetText(m_textDiamondNum, _model->GetPropCount(PropsId::Diamond));
  SceneUtil::SetText(m_textGoldNum, _model->GetPropCount(PropsId::Gold));
}

void UITop::OnMoneyChange(int id, int64_t change) {
  const bool isGold = id == PropsId::Gold;
  if (change > 0) FlyCoins(isGold ? m_gListGold : m_gListDiamond, isGold ? m_goGold : m_goDiamond);
  // Read from the model and not worked out from change, so the model must hold the new count
  // before the event goes out. An id other than Gold counts as diamonds.
  const auto count = static_cast<double>(_model->GetPropCount(isGold ? PropsId::Gold : PropsId::Diamond));
  TweenExtensions::DoNumberTo(isGold ? m_textGoldNum : m_textDiamondNum, count, kCountSeconds);
}

Task<> UITop::FlyCoins(Ref<UIGoList> coins, Ref<GameObject> icon) {
  for (int i = 0; i < coins->count(); ++i) {
    // Not awaited, so flights overlap: the coin at index 4 sets off at about 0.4 s and reaches the
    // icon at 1.05 s. Each index needs a place in PositionArray, so neither list may be longer
    // than the gold one was at the start.
    FlyCoin(coins->At(i), PositionArray.at(i), icon);
    co_await Delay(kCoinGap);
  }
}

}  // namespace Assets::Interface
