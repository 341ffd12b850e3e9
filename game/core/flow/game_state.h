// Base of the states that the game as a whole is in.
#pragma once

enum class GameStateType { ELogin, EMainGame, EMaxType };

class GameState {
 public:
  explicit GameState(GameStateType type = GameStateType::EMaxType) : GSType(type) {}
  virtual ~GameState() = default;

  virtual GameStateType GetStateType() const { return GSType; }

  // Either state may refuse a switch. `preState` is null at the first one.
  virtual bool TryEnterState(GameState* /*preState*/) { return true; }
  virtual void EnterState(GameState* preState) = 0;
  virtual bool TryLeaveState(GameState* /*nextState*/) { return true; }
  virtual void LeaveState(GameState* nextState) = 0;
  virtual void OnLateUpdate(float /*deltaTime*/) {}
  virtual void OnUpdate(float deltaTime) = 0;

 private:
  GameStateType GSType;
};
