// One playing copy of a figure. Time only moves its clock and fires its events; it is posed when it is drawn
// or measured.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/pose.h"
#include "engine/animation/skeleton_data.h"
#include "engine/base/log.h"
#include "engine/scene/task.h"

class DrawList;

// A handle on one playing of an animation. Its callbacks are dropped when another animation, other data or
// the end of the skeleton replaces it.
class Playback {
 public:
  struct State;

  // No playing; it counts as replaced.
  Playback() = default;
  explicit Playback(std::shared_ptr<State> state) : _state(std::move(state)) {}

  Playback OnEvent(std::function<void(const std::string& name)> onEvent) const;
  // For a loop, at the end of every pass.
  Playback OnComplete(Action onComplete) const;

  // It has played through to its end, a loop at least once.
  bool completed() const;
  // Completed or replaced.
  bool ended() const;

  struct Awaiter : Until {
    std::shared_ptr<State> state;
    bool await_resume() const { return Playback(state).completed(); }
  };
  // Waits until it has ended, and tells whether it completed.
  Awaiter operator co_await() const;

 private:
  std::shared_ptr<State> _state;
};

class Skeleton {
 public:
  Skeleton() = default;
  ~Skeleton();
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  const AssetPtr<SkeletonData>& data() const { return _data; }
  // Starts afresh, at rest and in the first skin. With null it shows nothing.
  void SetData(AssetPtr<SkeletonData> data);
  // Both fail on a name that the figure lacks, and then change nothing.
  void SetSkin(std::string_view skin);
  Playback Play(std::string_view animation, bool loop);
  // Drops the animation and holds its pose.
  void PlayEmpty();

  // Empty for a figure with only one look.
  std::string_view skin() const;

  // A frozen skeleton stands still and fires nothing.
  bool frozen() const { return _frozen; }
  void SetFrozen(bool frozen) { _frozen = frozen; }
  void Advance(float seconds);

  // Around what shows in the present pose.
  Rect Bounds() const;
  void Draw(DrawList& list, const Affine& transform, Color tint) const;

 private:
  void DropPlayback();
  // Fires the next event or completion that the clock has passed, if there is one.
  bool FireNext(Playback::State& playback);
  template <class Visit>
  void VisitParts(const Affine& transform, const Visit& visit) const;

  AssetPtr<SkeletonData> _data;
  std::shared_ptr<Playback::State> _playback;
  Pose::Moment _now;
  Pose::Moment _fadingOut;
  float _fadeLeft = 0;
  size_t _skin = 0;
  bool _frozen = false;
  // Only room to work in, kept so that drawing allocates nothing.
  mutable Pose _pose;
  mutable Pose _fadingPose;
};
