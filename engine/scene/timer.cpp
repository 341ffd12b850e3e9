/*
 * Holds the states of the running timers in one RunLocal list, which AdvanceAll moves on and then
 * clears of ended ones. Handles have only weak pointers into it, so they change a state's flags
 * while it is listed.
 */
#include "engine/scene/timer.h"

#include <algorithm>
#include <vector>

#include "engine/base/run_local.h"
#include "engine/scene/time.h"

struct Timer::State {
  Owner owner;
  double duration;
  bool loops;
  Action onComplete;
  std::function<void(float)> onUpdate;
  double elapsed = 0;
  bool paused = false;
  bool ended = false;

  bool active() const { return !ended && owner.alive(); }

  void Advance(float seconds) {
    elapsed += seconds;
    if (onUpdate) Guarded([this] { onUpdate(static_cast<float>(std::min(elapsed, duration))); });
    // Asked again because onUpdate may have cancelled the timer or ended its owner.
    if (!active() || !Time::Reached(elapsed, duration)) return;
    // Carries the overshoot into the next round, but no more than one round of it. With a duration
    // of 0.02 and 0.05 elapsed, 0.03 is left over and 0.02 kept, so no backlog builds up.
    elapsed = std::min(elapsed - duration, duration);
    // Set before the callback, so that a Cancel from within it is not overwritten.
    ended = !loops;
    if (onComplete) Guarded(onComplete);
  }
};

namespace {

struct RunningTimers {
  std::vector<std::shared_ptr<Timer::State>> timers;
};

}  // namespace

Timer Timer::After(Owner owner, double seconds, Action onComplete) {
  return Start({owner, seconds, false, std::move(onComplete)});
}

Timer Timer::Every(Owner owner, double seconds, Action onTick) {
  return Start({owner, seconds, true, std::move(onTick)});
}

Timer Timer::Start(State state) {
  Timer timer;
  timer._state = RunLocal<RunningTimers>().timers.emplace_back(std::make_shared<State>(std::move(state)));
  return timer;
}

Timer Timer::OnUpdate(std::function<void(float)> onUpdate) const {
  if (const auto state = _state.lock()) state->onUpdate = std::move(onUpdate);
  return *this;
}

bool Timer::active() const {
  const auto state = _state.lock();
  return state && state->active();
}

void Timer::Pause() const {
  if (const auto state = _state.lock()) state->paused = true;
}

void Timer::Resume() const {
  if (const auto state = _state.lock()) state->paused = false;
}

void Timer::Cancel() const {
  if (const auto state = _state.lock()) state->ended = true;
}

void Timer::AdvanceAll(float seconds) {
  auto& timers = RunLocal<RunningTimers>().timers;
  // Timers that a callback starts wait for the next frame.
  const size_t count = timers.size();
  // Goes by index, since a callback that starts a timer may make the vector reallocate. The State
  // itself stays where it is.
  for (size_t i = 0; i < count; ++i) {
    State& timer = *timers[i];
    if (timer.active() && !timer.paused) timer.Advance(seconds);
  }
  std::erase_if(timers, [](const auto& timer) { return !timer->active(); });
}
