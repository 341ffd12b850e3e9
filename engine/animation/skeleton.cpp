/*
 * Plays animations on a figure and draws it. Play starts a shared Playback::State, Advance moves
 * the time and fires events and completion one at a time through FireNext, and Bounds and Draw
 * pose the bones afresh through VisitParts. Callbacks may replace the animation or destroy the
 * skeleton, so state is updated before they run and `replaced` is checked after.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/scene/time.h"

namespace {

constexpr float kCrossFade = 0.1F;

}  // namespace

struct Playback::State {
  bool loop = false;
  bool completed = false;
  bool replaced = false;
  size_t nextEvent = 0;
  std::function<void(const std::string&)> onEvent;
  Action onComplete;
};

Playback Playback::OnEvent(std::function<void(const std::string&)> onEvent) const {
  if (_state && !_state->replaced) _state->onEvent = std::move(onEvent);
  return *this;
}

Playback Playback::OnComplete(Action onComplete) const {
  if (_state && !_state->replaced) _state->onComplete = std::move(onComplete);
  return *this;
}

bool Playback::completed() const { return _state && _state->completed; }

// A loop sets completed at the end of its first pass, so awaiting a looping playback ends there.
bool Playback::ended() const { return !_state || _state->completed || _state->replaced; }

Playback::Awaiter Playback::operator co_await() const {
  const Until end([playback = *this] { return playback.ended(); });
  return {end, _state};
}

Skeleton::~Skeleton() { DropPlayback(); }

void Skeleton::SetData(AssetPtr<SkeletonData> data) {
  DropPlayback();
  _data = std::move(data);
  // _now may point into the old data. So may _fadingOut, but that is read only while _fadeLeft is
  // above 0.
  _now = {};
  _fadeLeft = 0;
  _skin = 0;
}

void Skeleton::SetSkin(std::string_view skin) {
  if (!_data) Fail("there is no figure to wear the skin \"{}\"", skin);
  if (!_data->HasSkin(skin)) Fail("{} has no skin \"{}\"", _data->name, skin);
  _skin = std::ranges::find(_data->skins, skin) - _data->skins.begin();
}

Playback Skeleton::Play(std::string_view animation, bool loop) {
  if (!_data) Fail("there is no figure to play \"{}\"", animation);
  const SkeletonData::Animation* next = _data->FindAnimation(animation);
  if (!next) Fail("{} has no animation \"{}\"", _data->name, animation);
  // An effect that is played again must start afresh, not out of its last frame.
  const bool again = next == _now.animation && _now.time >= next->duration;
  _fadeLeft = _now.animation && !again ? kCrossFade : 0;
  // The old moment is kept as it stood; its time does not advance during the fade.
  _fadingOut = std::exchange(_now, {next, 0});
  DropPlayback();
  _playback = std::make_shared<Playback::State>();
  _playback->loop = loop;
  return Playback(_playback);
}

// Leaves _now alone, so the figure keeps its pose.
void Skeleton::PlayEmpty() { DropPlayback(); }

std::string_view Skeleton::skin() const {
  return _data && !_data->skins.empty() ? _data->skins[_skin] : std::string_view();
}

void Skeleton::DropPlayback() {
  if (const auto playback = std::exchange(_playback, nullptr)) {
    playback->replaced = true;
    playback->onEvent = nullptr;
    playback->onComplete = nullptr;
  }
}

void Skeleton::Advance(float seconds) {
  if (_frozen || !_playback) return;
  _fadeLeft = std::max(_fadeLeft - seconds, 0.0F);
  // Tested after the fade is reduced, so a fade can still finish over an animation shorter than
  // it.
  if (_playback->completed && !_playback->loop) return;
  _now.time += seconds;
  // A callback may replace the animation, the data or the very skeleton; `replaced` tells of all three.
  const auto playback = _playback;
  const auto data = _data;
  while (FireNext(*playback)) {
    // `replaced` is tested first: if the callback destroyed the skeleton, _frozen may no longer be
    // read.
    if (playback->replaced || _frozen) return;
  }
}

bool Skeleton::FireNext(Playback::State& playback) {
  const SkeletonData::Animation& animation = *_now.animation;
  if (playback.nextEvent < animation.events.size()) {
    const SkeletonData::Event& event = animation.events[playback.nextEvent];
    // Events must be sorted by time, since one that is not yet due holds back those after it.
    if (!Time::Reached(_now.time, event.time)) return false;
    ++playback.nextEvent;
    if (const auto onEvent = playback.onEvent) Guarded([&] { onEvent(event.name); });
    return true;
  }
  if (!Time::Reached(_now.time, animation.duration) || (playback.completed && !playback.loop)) return false;
  playback.completed = true;
  if (playback.loop) playback.nextEvent = 0;
  // A loop carries the excess over: 1.25 with a duration of 1 becomes 0.25. A single run is pinned
  // to the duration, by which Play recognises it as finished.
  _now.time = playback.loop ? _now.time - animation.duration : animation.duration;
  if (const Action onComplete = playback.onComplete) Guarded(onComplete);
  return true;
}

template <class Visit>
void Skeleton::VisitParts(const Affine& transform, const Visit& visit) const {
  if (!_data) return;
  _pose.Sample(*_data, _now);
  if (_fadeLeft > 0) {
    _fadingPose.Sample(*_data, _fadingOut);
    // With 0.075 seconds left, the pose is still three quarters the old one.
    _pose.Blend(_fadingPose, _fadeLeft / kCrossFade);
  }
  const std::vector<Pose::Placed>& bones = _pose.Place(*_data, transform);
  for (const SkeletonData::Part& part : _data->parts) {
    // Bit n of the mask stands for skin n: a mask of 5 shows the part in skins 0 and 2.
    if ((part.skins >> _skin & 1U) != 0 && bones[part.bone].alpha > 0) visit(part, bones[part.bone]);
  }
}

Rect Skeleton::Bounds() const {
  std::optional<Rect> bounds;
  VisitParts({}, [&](const SkeletonData::Part& part, const Pose::Placed& bone) {
    const Rect box = bone.transform.Bounds(part.rect);
    bounds = bounds ? bounds->Union(box) : box;
  });
  return bounds.value_or(Rect{});
}

void Skeleton::Draw(DrawList& list, const Affine& transform, Color tint) const {
  // Kept apart because tint.a is overwritten for each part.
  const float alpha = std::min(tint.a, 1.0F);
  VisitParts(transform, [&](const SkeletonData::Part& part, const Pose::Placed& bone) {
    tint.a = alpha * bone.alpha;
    list.AddQuad(bone.transform, part.rect, part.uv, {_data->pages[part.page].get(), tint});
  });
}
