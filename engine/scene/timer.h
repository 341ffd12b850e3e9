// Callbacks after a span of game time. A Timer is only a handle: dropping it stops nothing, and calls on an
// empty or ended one do nothing.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/log.h"
#include "engine/scene/ref.h"

class Timer {
 public:
  struct State;

  Timer() = default;

  static Timer After(Owner owner, double seconds, Action onComplete);
  // Ticks at most once a frame.
  static Timer Every(Owner owner, double seconds, Action onTick);

  // Also calls `onUpdate` every frame, before any completion, with the seconds that the timer has run.
  Timer OnUpdate(std::function<void(float elapsed)> onUpdate) const;

  // Neither completed nor cancelled; it may be paused.
  bool active() const;
  void Pause() const;
  void Resume() const;
  void Cancel() const;

  // For the frame loop.
  static void AdvanceAll(float seconds);

 private:
  static Timer Start(State state);

  std::weak_ptr<State> _state;
};
