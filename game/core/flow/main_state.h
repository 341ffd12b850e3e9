// The game proper, from the home screen on. Nothing leaves it.
#pragma once

#include "game/core/flow/game_state.h"

class MainState : public GameState {
 public:
  MainState() : GameState(GameStateType::EMainGame) {}

  void EnterState(GameState* preState) override;
  void LeaveState(GameState* /*nextState*/) override {}
  void OnUpdate(float /*deltaTime*/) override {}
};
