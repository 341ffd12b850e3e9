#include "engine/ui/tween_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/fade.h"

namespace {

constexpr std::array<std::string_view, 4> kKindNames{"move", "scale", "rotate", "fade"};

TweenTarget TargetOf(TweenAnimation::Kind kind, Ref<GameObject> object) {
  using Kind = TweenAnimation::Kind;
  if (kind == Kind::Scale) return TweenTarget::Scale(object);
  if (kind == Kind::Rotate) return TweenTarget::Rotation(object);
  if (kind == Kind::Fade) return Tweens::Opacity(object);
  // Unlike the local position, the anchored one means the same at every size of the window.
  return {TweenTarget::Channel::Position, [object] { return object->anchoredPosition(); },
          [object](Vec2 position) { object->SetAnchoredPosition(position); }};
}

}  // namespace

void TweenAnimation::Restart() {
  _time = 0;
  PlayForward();
}

void TweenAnimation::PlayForward() { Run(1); }

void TweenAnimation::PlayBackward() { Run(-1); }

void TweenAnimation::Pause() { _clock.Kill(); }

bool TweenAnimation::complete() const { return Time::Reached(_time, _timing.total()); }

void TweenAnimation::DeclareFields(FieldList& fields) {
  Component::DeclareFields(fields);
  fields.Add("id", _id);
  fields.Add("kind", _kind, kKindNames);
  fields.Add("value", _value);
  fields.Add("from", _from);
  fields.Add("relative", _relative);
  fields.Add("duration", _timing.duration);
  fields.Add("delay", _timing.delay);
  fields.Add("ease", _timing.ease, kEaseNames);
  fields.Add("loops", _timing.loops);
  fields.Add("loopType", _timing.loopType, kLoopTypeNames);
  fields.Add("autoplay", _autoplay);
}

// Not yet when first enabled: whoever made the object has still to put it in its resting place.
void TweenAnimation::Started() { Autoplay(); }

void TweenAnimation::Enabled() {
  if (_rest) Autoplay();
}

// An entrance that is under way is not cut short; it hands over when it is done.
void TweenAnimation::Autoplay() {
  const auto entering = [](const TweenAnimation* rival) { return rival->_from && rival->_clock.active(); };
  if (_autoplay && std::ranges::none_of(Rivals(), entering)) Restart();
}

std::vector<TweenAnimation*> TweenAnimation::Rivals() const {
  std::vector<TweenAnimation*> rivals;
  for (const auto& component : object().components()) {
    auto* other = dynamic_cast<TweenAnimation*>(component.get());
    if (other && other != this && other->_kind == _kind) rivals.push_back(other);
  }
  return rivals;
}

// The animations of one value share its resting value, and only one of them runs at a time.
void TweenAnimation::TakeOver() {
  Pause();
  for (TweenAnimation* rival : Rivals()) {
    rival->Pause();
    if (!_rest) _rest = rival->_rest;
  }
  if (!_target.set) _target = TargetOf(_kind, gameObject());
  if (!_rest) _rest = _target.get();
}

void TweenAnimation::Run(double direction) {
  TakeOver();
  Step(0);
  // An endless tween that only lends its place in the frame.
  _clock = Tweens::Value(this, 0, 1, 1, [this, direction](float) {
             Step(direction * Time::delta());
           }).SetLoops(kLoopForever);
}

void TweenAnimation::Step(double seconds) {
  _time = std::clamp(_time + seconds, 0.0, _timing.total());
  const Vec2 away = _relative ? *_rest + _value : _value;
  const float progress = _timing.ProgressAt(_time);
  _target.set(glm::mix(*_rest, away, _from ? 1 - progress : progress));
  if (seconds < 0 && _time <= _timing.delay) Pause();
  if (seconds > 0 && complete()) Finish();
}

void TweenAnimation::Finish() {
  Pause();
  if (!_from) return;
  for (TweenAnimation* rival : Rivals()) {
    if (rival->_timing.loops == kLoopForever) rival->Autoplay();
  }
}
