/*
 * Turns zombie deaths into tokens and pays them out. OnMonsterDead records a boosted reward for
 * the token in _goldRewardInfo; a tap removes that record and pays the plain drop, while
 * OnBattleWinOrLose pays the records that are left. Because paying goes with removing the record,
 * a token is paid by one route at most. ClearTokens itself pays nothing.
 */
#include "game/battle/screen/ui_combat.h"
#include "game/battle/units/battle_actor.h"
#include "game/core/constants/ids.h"
#include "game/core/controllers/props_ctrl.h"
#include "game/core/helpers/chance.h"
#include "game/core/helpers/sound_helper.h"
#include "game/core/helpers/tween_extensions.h"
#include "game/core/rules/rewards.h"

namespace Assets::Interface {
namespace {

constexpr double kSecondsBeforeFlight = 0.2;
constexpr float kFlightSeconds = 0.5F;
constexpr int kFlightSegments = 10;
constexpr float kCollectSeconds = 0.2F;

// On the lawn, in front of the lane.
Vec2 LandingOffset() {
  const int x = MiscHelper::RandomInt(-100, -60);
  return {x, MiscHelper::RandomInt(-150, -100)};
}

ItemPair Boosted(ItemPair drop, float percent) {
  // The fraction is cut off: a count of 10 with a boost of 25 gives 12.5, so 12.
  return {drop.id, static_cast<int>(static_cast<float>(drop.count) * (percent + 100) / 100)};
}

}  // namespace

void UICombat::OnMonsterDead(Ref<BattleActor> monster) {
  const ItemList drops = GameHelper::RandomReward(_conf->BattleDrop);
  if (drops.empty()) return;
  const Ref<GameObject> token = SceneUtil::CreateGameObject(_goldPrefab, m_goGoldLayer);
  // Recorded before the End check, so that a token which is not thrown can still be paid by
  // OnBattleWinOrLose.
  _goldRewardInfo[token] = Boosted(drops.front(), _model->GoldAddSpeed);
  if (!_logic->End) ThrowToken(token, monster->gameObject(), drops.front());
}

void UICombat::ThrowToken(Ref<GameObject> token, Ref<GameObject> monster, ItemPair drop) {
  token->SetWorldPosition(monster->worldPosition());
  const Vec2 target = token->localPosition() + LandingOffset();
  const Vec2 control = (monster->localPosition() + target) / 2.0F;
  // Runs on landing, so a token in flight has no click handler yet.
  const Action makeTappable = [this, token, drop] {
    AddButtonClick(token, &UICombat::CollectToken, token, drop);
  };
  // Kept in _timerS so that ClearTokens can cancel a flight that has not begun.
  _timerS.push_back(Timer::After(this, kSecondsBeforeFlight, [=] {
    TweenExtensions::DoBezierTo(token, kFlightSeconds, monster->localPosition(), control, target,
                                kFlightSegments, makeTappable);
  }));
}

// A tapped token pays without the boost.
void UICombat::CollectToken(Ref<GameObject> token, ItemPair drop) {
  // The erase is also the guard: a second tap, while the token moves to the counter, finds no
  // record and pays nothing.
  if (_goldRewardInfo.erase(token) == 0) return;
  PropsCtrl::Instance().RequestAddItem(drop, false);
  Tweens::Move(token, m_goGold->worldPosition(), kCollectSeconds).OnComplete([this, token] {
    SoundHelper::Play(CommonSoundType::goldEffect);
    UpdateGoldNum();
    Destroy(token);
  });
}

void UICombat::OnBattleWinOrLose() {
  m_goMoney->SetActive(false);
  CountMap totals;
  for (const auto& [token, reward] : _goldRewardInfo) totals[reward.id] += reward.count;
  // The totals are taken by now, so the records can go. Tokens of 5 and 7 with the same id are
  // paid as one request for 12.
  ClearTokens();
  for (const auto& [id, total] : totals) PropsCtrl::Instance().RequestAddItem(id, total, true);
}

void UICombat::ClearTokens() {
  for (const Timer& flight : std::exchange(_timerS, {})) flight.Cancel();
  for (const auto& [token, reward] : std::exchange(_goldRewardInfo, {})) Destroy(token);
}

void UICombat::UpdateGoldNum() {
  SceneUtil::SetText(m_textGoldNum, PropsCtrl::Instance().GetPropsCount(PropsId::Gold));
}

}  // namespace Assets::Interface
