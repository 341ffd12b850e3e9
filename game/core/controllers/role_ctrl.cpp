/*
 * Pays out the rewards of the daily sign-in and the level pass. Each request checks its table row
 * and the role model first, writes its progress into the model, then pays through Grant and sends
 * its event last, so listeners find the model and the bag already updated. Grant passes the items
 * to PropsCtrl and picks the way they are shown.
 */
#include "game/core/controllers/role_ctrl.h"

#include "client/windows/ui_manager.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/controllers/props_ctrl.h"
#include "game/core/game_event_id.h"
#include "game/core/models/game_mgr.h"
#include "game/core/rules/items.h"
#include "game/core/rules/levels.h"
#include "game/core/rules/rewards.h"
#include "game/core/screens.h"

namespace Assets::mgr::ctrl {
namespace {

constexpr int kNoDraw = 0;

}  // namespace

void RoleCtrl::Init() { _model = &ModelOf<RoleModel>(); }

void RoleCtrl::RequestSign() {
  if (!_model->CanSign()) return;
  // Rows count from 1 and SignCount holds the days already taken: after 2 sign-ins row 3 is next.
  // Past the last row nothing changes.
  const auto* day = GameDataMgr::GetDataById<LoginRewards>(_model->SignCount + 1);
  if (!day) return;
  _model->SignDay = true;
  ++_model->SignCount;
  Grant(ItemPair::From(day->Reward));
  GameEvent::Send(GameEventId::SignOk);
}

void RoleCtrl::RequestSignAgain(int selectIndex) {
  const auto* day = GameDataMgr::GetDataById<LoginRewards>(selectIndex + 1);
  // ValueOf reads a day without an entry as 0 and adds none, so a refused request leaves the model
  // as it was.
  if (!day || ValueOf(_model->AgainSignCount, selectIndex) >= day->AgainReciveVideoNum) return;
  // Only the video that reaches the number pays. With AgainReciveVideoNum at 2, the first call
  // counts to 1, the second grants, and a third is refused above.
  if (++_model->AgainSignCount[selectIndex] == day->AgainReciveVideoNum)
    Grant(ItemPair::From(day->AgainRecive));
  GameEvent::Send(GameEventId::SignOk);
}

void RoleCtrl::RequestGainPassReward(int id) {
  if (GameHelper::GetPassRewardStatus(id) != RewardStatus::Ok) return;
  _model->GainPass.push_back(id);
  Grant(ItemPair::From(GameDataMgr::Require<BattlePassCfg>(id).Reward));
  GameEvent::Send(GameEventId::PassLevelRewardGain, id);
}

void RoleCtrl::RequestAgainPassReward(int id) {
  const auto* row = GameDataMgr::GetDataById<BattlePassCfg>(id);
  if (!row || !Contains(_model->GainPass, id)) return;
  if (++_model->GainAgainCount[id] < row->AgainReciveVideoNum) return;
  Grant(ItemPair::From(row->AgainRecive));
  GameEvent::Send(GameEventId::PassLevelAgainGain, id);
}

// The list is taken by value because the coroutine runs on after Grant has returned and its own
// list is gone.
Task<> RoleCtrl::BeginShowMultiAward(ItemList rewards) {
  for (const ItemPair reward : rewards) {
    co_await Until([] { return !UIManager::Instance().IsWindowShow<UIAward>(); });
    co_await UIManager::Instance().ShowWindow<UIAward>(true, reward);
  }
}

void RoleCtrl::Grant(ItemPair reward) {
  PropsCtrl& props = PropsCtrl::Instance();
  if (GameHelper::IsGoldOrDiamond(reward.id)) {
    props.RequestAddItem(reward, true);
  } else if (GameHelper::IsRandomFragItem(reward.id)) {
    const ItemList picks = GameHelper::GetDropReward(reward.id, reward.count).value_or(ItemList());
    for (const ItemPair pick : picks) props.RequestAddItem(pick, false);
    BeginShowMultiAward(picks);
  } else {
    // IsChangeHero2Frag is asked before the item is added, since adding a plant item can unlock
    // its plant and so change what is owned.
    UIManager::Instance().ShowWindow<UIAward>(true, reward, kNoDraw,
                                              GameHelper::IsChangeHero2Frag(reward.id));
    props.RequestAddItem(reward, false);
  }
}

}  // namespace Assets::mgr::ctrl
