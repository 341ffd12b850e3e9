/*
 * Checks and opens a battle, then books placed plants in the shared BattleModel and tells
 * listeners by event. Init must run first, since it sets the model pointers.
 */
#include "game/core/controllers/battle_ctrl.h"

#include "client/windows/ui_manager.h"
#include "game/core/game_event_id.h"
#include "game/core/models/game_mgr.h"
#include "game/core/rules/battle_setup.h"
#include "game/core/rules/tips.h"
#include "game/core/screens.h"
#include "game/core/texts/string_constant.h"

namespace Assets::mgr::ctrl {

void BattleCtrl::Init() {
  _battleModel = &ModelOf<BattleModel>();
  _dungeonModel = &ModelOf<DungeonModel>();
}

void BattleCtrl::RequestStartBattle(int dungeonId) {
  // Level ids rise with progress: with the frontier at 610003, 610004 is refused and 610003 goes
  // on to the setup.
  if (dungeonId > _dungeonModel->CurrentId) {
    GameHelper::ShowTipMessage(StringConstant::Get(LangKey::PassPreNeed));
  } else if (GameHelper::InitBattleModel(dungeonId)) {
    UIManager::Instance().ShowWindow<UICombat>(true);
  }
}

void BattleCtrl::RequestAddUsePlant(const HeroCfg& conf) {
  _battleModel->AddUsePlant(conf.id);
  _battleModel->RemainSun -= conf.SummonCost;
  _battleModel->UsedSun += conf.SummonCost;
  // Sent last, so that listeners read both sums after the payment.
  GameEvent::Send(GameEventId::BattleSunChange);
}

void BattleCtrl::RequestAddSuperPlant() { GameEvent::Send(GameEventId::AddSuperPlant); }

}  // namespace Assets::mgr::ctrl
