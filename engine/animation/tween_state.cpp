/*
 * Plays the tweens frame by frame. The runner adds the frame's seconds to a tween's clock and
 * calls Seek, which lets Show write the value and then completes the tween at its end. A sequence
 * seeks its steps to its own time less the step's start, and rewinds them to loop. Ended tweens
 * leave the list after the loop, so the indexes hold while it runs.
 */
#include "engine/animation/tween_state.h"

#include <algorithm>

#include "engine/base/run_local.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

void TweenState::Seek(double time) {
  if (!active() || !Time::Reached(time, timing.delay)) return;
  Show(time);
  // Show may run code that kills the tween or its owner, and then it must not complete.
  if (!active() || !Time::Reached(time, timing.total())) return;
  completed = true;
  if (const Action callback = onComplete) Guarded(callback);
}

// _start stays, so each pass of a looping sequence begins from the same value and a relative end
// is not offset twice.
void ValueTween::Rewind() {
  TweenState::Rewind();
  _begun = false;
}

void ValueTween::Show(double time) {
  if (!std::exchange(_begun, true)) {
    ReadStart();
    TakeOver();
  }
  // An overruled tween writes nothing but still completes on time and calls back.
  if (_overruled) return;
  const float progress = timing.ProgressAt(time);
  if (_path) {
    target.set(_path->At(progress));
  } else {
    target.set(progress == 1 ? end : *_start + (end - *_start) * progress);
  }
}

void ValueTween::ReadStart() {
  if (_start) return;
  _start = target.get();
  if (relative) end += *_start;
  if (waypoints.empty()) return;
  waypoints.insert(waypoints.begin(), *_start);
  _path.emplace(waypoints);
}

void ValueTween::TakeOver() {
  _overruled = false;
  if (target.channel == TweenTarget::Channel::None) return;
  for (const auto& tween : TweenRunner::Get().tweens()) {
    if (tween.get() == this || tween->owner != owner || tween->timing.loops == kLoopForever) continue;
    auto* rival = dynamic_cast<ValueTween*>(tween.get());
    if (rival && rival->_begun && rival->target.channel == target.channel) rival->_overruled = true;
  }
}

void SequenceTween::Insert(float time, std::shared_ptr<TweenState> tween) {
  if (tween->timing.loops == kLoopForever) Fail("an endless tween cannot be part of a sequence");
  tween->nested = true;
  timing.duration = std::max(timing.duration, time + static_cast<float>(tween->timing.total()));
  // Behind steps of the same time, so that these run in the order of adding.
  _steps.insert(std::ranges::upper_bound(_steps, time, {}, &Step::time), {time, std::move(tween)});
}

void SequenceTween::Rewind() {
  TweenState::Rewind();
  _pass = 0;
  for (const Step& step : _steps) step.tween->Rewind();
}

void SequenceTween::Show(double time) {
  // Well past the end, so that no rounding leaves a step of the pass undone.
  const double passEnd = timing.duration + 1.0;
  // A long frame can cross several passes. With three passes of 2 seconds, no delay and time 4.5,
  // passes 0 and 1 are played out, and the last is shown at 4.5 - 2 * 2 = 0.5.
  for (const int pass = timing.PassAt(time); _pass < pass && active(); ++_pass) {
    ShowPass(passEnd);
    for (const Step& step : _steps) step.tween->Rewind();
  }
  const double timeInPass = time - timing.delay - static_cast<double>(timing.duration) * _pass;
  ShowPass(Time::Reached(time, timing.total()) ? passEnd : timeInPass);
}

void SequenceTween::ShowPass(double time) {
  // By index, since a callback may add steps.
  for (size_t i = 0; i < _steps.size() && active(); ++i) _steps[i].tween->Seek(time - _steps[i].time);
}

TweenRunner::TweenRunner() {
  World::AddSystem(World::Phase::Animation, [this](float seconds) { Advance(seconds); });
}

TweenRunner& TweenRunner::Get() { return RunLocal<TweenRunner>(); }

void TweenRunner::Advance(float seconds) {
  // What the callbacks add starts in the next frame.
  for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
    // The reference is to the tween and not into the list, so it holds when a callback adds tweens
    // and the list reallocates.
    TweenState& tween = *_tweens[i];
    if (tween.paused || tween.nested) continue;
    tween.elapsed += seconds;
    try {
      tween.Seek(tween.elapsed);
    } catch (const std::exception& failure) {
      tween.killed = true;
      Log::Error(failure.what());
    }
  }
  // A step stays for as long as its sequence holds it, since the sequence may loop.
  std::erase_if(_tweens,
                [](const auto& tween) { return tween->nested ? tween.use_count() == 1 : !tween->active(); });
}
