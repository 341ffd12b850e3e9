// Changes a value over a span of game time.
//
// A Tween is only a handle: dropping it stops nothing, and calls on an empty or ended one do nothing. A tween
// ends with its owner and goes on while that is inactive. It reads its start value when it starts, after any
// delay, and from then on an earlier tween of the same value writes it no more (an endless one comes back).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/scene/task.h"

class GameObject;
struct TweenState;

class Tween {
 public:
  Tween() = default;
  explicit Tween(const std::shared_ptr<TweenState>& state) : _state(state) {}

  // Out-quad unless set.
  Tween SetEase(Ease ease) const;
  // Each way of a yoyo counts as one loop.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  Tween SetDelay(float seconds) const;
  // The given value is an offset from the start value.
  Tween SetRelative() const;
  // Not called for a tween that is killed or whose owner goes.
  Tween OnComplete(Action onComplete) const;

  // Neither completed nor killed; it may be paused.
  bool active() const;
  void Pause() const;
  void Play() const;
  void Kill() const;

  // Waits until the tween is no longer active.
  Until operator co_await() const;

 private:
  friend class TweenSequence;

  template <class Kind, class Change>
  Tween With(const Change& change) const;

  std::weak_ptr<TweenState> _state;
};

// Tweens and callbacks on one time line. Set a tween up before adding it. A sequence may loop, but not yoyo.
class TweenSequence : public Tween {
 public:
  using Tween::Tween;

  TweenSequence Append(const Tween& tween) const;
  TweenSequence Insert(float atSeconds, const Tween& tween) const;
  TweenSequence AppendInterval(float seconds) const;
  TweenSequence InsertCallback(float atSeconds, Action callback) const;
};

// A value that a tween can drive. A plain number uses x alone.
struct TweenTarget {
  // Tweens with one owner and one channel other than None drive the same value.
  enum class Channel { None, Position, Scale, Rotation, Opacity };

  static TweenTarget Scale(Ref<GameObject> object);
  static TweenTarget Rotation(Ref<GameObject> object);

  Channel channel = Channel::None;
  std::function<Vec2()> get;
  std::function<void(Vec2)> set;
};

// The object is the owner of the tweens that move it.
namespace Tweens {

Tween LocalMove(Ref<GameObject> object, Vec2 to, float seconds);
// To a world position.
Tween Move(Ref<GameObject> object, Vec2 to, float seconds);
// At an even pace, before easing, along a Catmull-Rom curve from the local position through `points`.
Tween LocalPath(Ref<GameObject> object, std::vector<Vec2> points, float seconds);
Tween Scale(Ref<GameObject> object, Vec2 to, float seconds);
Tween Scale(Ref<GameObject> object, float to, float seconds);
// By the whole difference, not the shortest way: from 0 to -360 is one turn clockwise.
Tween Rotate(Ref<GameObject> object, float toDegrees, float seconds);
// The last call of `set` is with exactly `to`.
Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> set);
Tween To(Owner owner, TweenTarget target, Vec2 to, float seconds);
TweenSequence Sequence(Owner owner);

// Every tween and sequence of this owner.
void Kill(Owner owner);
void Pause(Owner owner);
void Play(Owner owner);

}  // namespace Tweens
