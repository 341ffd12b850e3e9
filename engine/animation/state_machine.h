// The states of an enumeration, each with a step for entering it and a step for every frame spent in it.
#pragma once

#include <map>
#include <optional>

#include "engine/base/log.h"

template <class State>
class StateMachine {
 public:
  // Either step may be empty, and a state with neither needs no call.
  void Bind(State state, Action enter, Action update = {}) {
    _steps[state] = {std::move(enter), std::move(update)};
  }

  // Both are empty until there has been such a state. They compare with a plain State.
  std::optional<State> state() const { return _state; }
  std::optional<State> lastState() const { return _lastState; }

  // Runs the enter step inside the call; that step may change state again. A change to the present state does
  // nothing.
  void ChangeState(State next) {
    if (_state == next) return;
    _lastState = std::exchange(_state, next);
    Run(&Steps::enter);
  }

  // The owner calls this once a frame.
  void Update() const { Run(&Steps::update); }

 private:
  struct Steps {
    Action enter;
    Action update;
  };

  void Run(Action Steps::*which) const {
    const auto steps = _state ? _steps.find(*_state) : _steps.end();
    if (steps == _steps.end()) return;
    // A copy, since the step may replace the whole machine.
    if (const Action step = steps->second.*which) step();
  }

  std::map<State, Steps> _steps;
  std::optional<State> _state;
  std::optional<State> _lastState;
};
