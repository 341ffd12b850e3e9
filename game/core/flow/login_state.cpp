/*
 * Opens the tool window, waits for the tables, sets up GameMgr and then asks for the main state.
 */
#include "game/core/flow/login_state.h"

#include "client/windows/ui_manager.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/flow/game_state_manager.h"
#include "game/core/models/game_mgr.h"
#include "game/core/screens.h"

void LoginState::EnterState(GameState* /*preState*/) {
  UIManager::Instance().ShowWindow<UITool>(true);
  BeginInitGameMgr();
}

Task<> LoginState::BeginInitGameMgr() {
  // Lets the switch into this state finish first, so the next one never starts inside it.
  co_await NextFrame();
  co_await Until([] { return GameDataMgr::Instance().InitConfig; });
  GameMgr::Instance().Init();
  GameStateManager::Instance().SetActiveState(GameStateType::EMainGame);
}
