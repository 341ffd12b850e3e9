// From the start until the tables and the player's data are there. If either cannot be read, the game stays
// here.
#pragma once

#include "engine/scene/task.h"
#include "game/core/flow/game_state.h"

class LoginState : public GameState {
 public:
  LoginState() : GameState(GameStateType::ELogin) {}

  void EnterState(GameState* preState) override;
  void LeaveState(GameState* /*nextState*/) override {}
  void OnUpdate(float /*deltaTime*/) override {}

 private:
  static Task<> BeginInitGameMgr();
};
