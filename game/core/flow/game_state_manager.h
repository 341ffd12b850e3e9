// Keeps the game's states and switches between them.
#pragma once

#include <map>
#include <memory>

#include "client/singletons/singleton.h"
#include "game/core/flow/game_state.h"

class GameStateManager : public Singleton<GameStateManager> {
 public:
  // Adds the login state and the main state.
  void Init();
  // A second state of one type is a failure.
  void AddState(std::unique_ptr<GameState> state);

  // False for the active state, an unknown one, and a switch that either state refuses.
  bool SetActiveState(GameStateType type);
  // Null before the first switch.
  const GameState* currentState() const { return m_CurrentState; }

 private:
  std::map<GameStateType, std::unique_ptr<GameState>> m_StateMap;
  GameState* m_CurrentState = nullptr;
  GameState* mPreState = nullptr;
};
