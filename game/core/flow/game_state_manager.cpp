/*
 * Owns one state per type and runs the switch between them: both sides are asked, the old state
 * leaves, the pointers move and the new state enters.
 */
#include "game/core/flow/game_state_manager.h"

#include "client/util/debug_util.h"
#include "client/util/format.h"
#include "game/core/data/lookup.h"
#include "game/core/flow/login_state.h"
#include "game/core/flow/main_state.h"

void GameStateManager::Init() {
  AddState(std::make_unique<LoginState>());
  AddState(std::make_unique<MainState>());
}

void GameStateManager::AddState(std::unique_ptr<GameState> state) {
  const GameStateType type = state->GetStateType();
  if (!m_StateMap.try_emplace(type, std::move(state)).second)
    Fail("the game state {} is already there", static_cast<int>(type));
}

bool GameStateManager::SetActiveState(GameStateType type) {
  const auto* entry = FindIn(m_StateMap, type);
  if (!entry || entry->get() == m_CurrentState) return false;
  GameState* next = entry->get();
  // Both states are asked even when the first refuses, so that the warning can report both
  // answers.
  const bool mayLeave = !m_CurrentState || m_CurrentState->TryLeaveState(next);
  const bool mayEnter = next->TryEnterState(m_CurrentState);
  if (!mayLeave || !mayEnter) {
    DebugUtil::LogWarning(
        Format("SetActiveState Failed!!!!! tryLeaveState = {0}, tryEnterState = {1}", mayLeave, mayEnter));
    return false;
  }
  if (m_CurrentState) m_CurrentState->LeaveState(next);
  // The pointers move before EnterState, so currentState() already gives the new state there,
  // while LeaveState still ran with the old one.
  mPreState = std::exchange(m_CurrentState, next);
  next->EnterState(mPreState);
  return true;
}
