// What stands behind the Tween handles: the tweens themselves, and the list of them that the frame loop runs.
#pragma once

#include <optional>

#include "engine/animation/path.h"
#include "engine/animation/tween.h"

// By itself it changes nothing, and serves as a sequence's callback.
struct TweenState : std::enable_shared_from_this<TweenState> {
  explicit TweenState(Owner owner) : owner(owner) {}
  virtual ~TweenState() = default;

  bool active() const { return !killed && !completed && owner.alive(); }
  // Shows the tween as it is so long after it was set going, and completes it at its end.
  void Seek(double time);
  virtual void Rewind() { completed = false; }

  Owner owner;
  Timing timing;
  Action onComplete;
  double elapsed = 0;
  bool paused = false;
  bool killed = false;
  bool completed = false;
  bool nested = false;  // A sequence keeps its time.

 protected:
  virtual void Show(double /*time*/) {}
};

struct ValueTween final : TweenState {
  ValueTween(Owner owner, TweenTarget target, Vec2 end)
      : TweenState(owner), target(std::move(target)), end(end) {}

  void Rewind() override;

  TweenTarget target;
  Vec2 end;
  bool relative = false;
  std::vector<Vec2> waypoints;

 private:
  void Show(double time) override;
  void ReadStart();
  void TakeOver();

  std::optional<Vec2> _start;
  std::optional<Path> _path;
  bool _begun = false;
  bool _overruled = false;
};

struct SequenceTween final : TweenState {
  using TweenState::TweenState;

  void Insert(float time, std::shared_ptr<TweenState> tween);
  void Rewind() override;

 private:
  struct Step {
    float time;
    std::shared_ptr<TweenState> tween;
  };

  void Show(double time) override;
  void ShowPass(double time);

  std::vector<Step> _steps;  // In order of time.
  int _pass = 0;
};

// The run's tweens, oldest first.
class TweenRunner {
 public:
  TweenRunner();
  static TweenRunner& Get();

  void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }
  const std::vector<std::shared_ptr<TweenState>>& tweens() const { return _tweens; }

 private:
  void Advance(float seconds);

  std::vector<std::shared_ptr<TweenState>> _tweens;
};
