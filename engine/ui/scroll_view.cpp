/*
 * Turns drags, flings and wheel notches into one number, the content's local position along the
 * axis. Pointer events set _motion, and a drag places the content at once; Update plays out the
 * wheel distance and the fling, or holds resting content between the ends. OffsetRange works those
 * ends out from the current sizes at each use. _lastOffset carries the position from one Update to
 * the next, for both the velocity and onValueChanged.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/layout.h"

namespace {

constexpr std::array<std::string_view, 2> kDirectionNames{"horizontal", "vertical"};

// Rates of exponential decay, per second.
constexpr float kFriction = 3;
constexpr float kOvershootFriction = 30;
constexpr float kSpringRate = 14;
constexpr float kWheelRate = 18;
constexpr float kVelocityMemory = 25;

constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.25F;
constexpr float kWheelStep = 120;
// The content follows a pointer this closely just past an end, and ever less further out.
constexpr float kStretchGive = 0.5F;

// The factors of two short steps multiply to that of one long step, so the decay does not hang on
// the frame rate.
float Remaining(float rate, float seconds) { return std::exp(-rate * seconds); }

// In a view of 300, an overshoot of 100 shows as about 43 and one of 600 as 150; the result stays
// below the view's length.
float Stretched(float overshoot, float viewLength) {
  const float pull = overshoot * kStretchGive;
  return pull * viewLength / (viewLength + std::abs(pull));
}

}  // namespace

// A view from -150 to 150 and unscaled content of 1000 with a centred pivot give startAligned 350
// and excess 700, so offsets run from -350 to 350. For shorter content the excess is negative, and
// the pivot shares the spare room between the two sides.
ScrollView::Range ScrollView::OffsetRange() const {
  const Rect view = viewport().rect();
  const float scale = _content->localScale()[axis()];
  const float startAligned = view.min[axis()] - _content->rect().min[axis()] * scale;
  const float excess = _content->size()[axis()] * scale - view.size()[axis()];
  if (excess > 0) return {startAligned - excess, startAligned};
  const float resting = startAligned - excess * _content->pivot()[axis()];
  return {resting, resting};
}

float ScrollView::Clamped(float offset) const {
  const Range range = OffsetRange();
  return std::clamp(offset, range.min, range.max);
}

float ScrollView::PointerOffset(const PointerEvent& event) const {
  return viewport().ToLocal(event.position)[axis()];
}

void ScrollView::SetOffset(float offset) {
  Vec2 position = _content->localPosition();
  position[axis()] = offset;
  _content->SetLocalPosition(position);
}

Vec2 ScrollView::normalizedPosition() const {
  const Range range = OffsetRange();
  Vec2 position{0};
  if (range.max > range.min) position[axis()] = (range.max - offset()) / (range.max - range.min);
  return position;
}

void ScrollView::SetNormalizedPosition(int alongAxis, float position) {
  if (alongAxis != axis()) return;
  // A layout still pending would leave the range measured from the old size.
  LayoutController::RebuildNow(_content);
  const Range range = OffsetRange();
  JumpTo(std::lerp(range.max, range.min, position));
}

void ScrollView::JumpTo(float offset) {
  StopMovement();
  SetOffset(Clamped(offset));
}

void ScrollView::StopMovement() {
  _motion = Motion::Resting;
  _velocity = 0;
  _wheelDistance = 0;
}

void ScrollView::Disabled() { StopMovement(); }

void ScrollView::OnGrab(const PointerEvent& /*event*/) {
  _velocity = 0;
  _wheelDistance = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!event.primary()) return;
  _motion = Motion::Dragged;
  _grip = offset() - PointerOffset(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (_motion != Motion::Dragged) return;
  const float wanted = _grip + PointerOffset(event);
  const float inside = Clamped(wanted);
  SetOffset(_elastic ? inside + Stretched(wanted - inside, viewport().size()[axis()]) : inside);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (_motion != Motion::Dragged) return;
  _motion = Motion::Coasting;
  // The motion is still Coasting, so that an elastic view springs back from past an end.
  if (event.cancelled) _velocity = 0;
}

// Rolling toward the player leads down a column, and to the right along a row.
void ScrollView::OnWheel(Vec2 notches) {
  if (_motion == Motion::Dragged) return;
  _velocity = 0;
  const float distance = kWheelStep * (axis() == 0 ? notches.y - notches.x : -notches.y);
  // Notches add up, but the target stops at the end: with 50 left before it, a notch of 120 leaves
  // 50 to go.
  _wheelDistance = Clamped(offset() + _wheelDistance + distance) - Clamped(offset());
}

void ScrollView::Update(float deltaTime) {
  if (!_content || deltaTime <= 0) return;
  FollowWheel(deltaTime);
  switch (_motion) {
    case Motion::Dragged: TrackVelocity(deltaTime); break;
    case Motion::Coasting: Coast(deltaTime); break;
    // The content or the viewport may have changed size.
    case Motion::Resting: SetOffset(Clamped(offset())); break;
  }
  // TrackVelocity compares with the previous offset, so _lastOffset may move on only after the
  // switch.
  if (std::exchange(_lastOffset, offset()) != offset()) onValueChanged.Invoke(normalizedPosition());
}

void ScrollView::TrackVelocity(float deltaTime) {
  // A pointer held still feeds in zero speed, so after 0.1 seconds only about 8% of the velocity
  // is left for a fling.
  _velocity =
      std::lerp((offset() - _lastOffset) / deltaTime, _velocity, Remaining(kVelocityMemory, deltaTime));
}

void ScrollView::Coast(float deltaTime) {
  const float reached = offset() + _velocity * deltaTime;
  const float inside = Clamped(reached);
  const float overshoot = _elastic ? (reached - inside) * Remaining(kSpringRate, deltaTime) : 0;
  _velocity *= Remaining(reached == inside ? kFriction : kOvershootFriction, deltaTime);
  SetOffset(inside + overshoot);
  // Low speed alone is not enough: content let go at a standstill past an end would snap back
  // instead of springing.
  if (std::abs(_velocity) < kRestingSpeed && std::abs(overshoot) < kRestingDistance) {
    _motion = Motion::Resting;
    _velocity = 0;
  }
}

void ScrollView::FollowWheel(float deltaTime) {
  if (_wheelDistance == 0) return;
  // Decay alone only creeps toward zero, so the last bit is covered in one step.
  const bool arriving = std::abs(_wheelDistance) < kRestingDistance;
  const float remaining = arriving ? 0 : _wheelDistance * Remaining(kWheelRate, deltaTime);
  SetOffset(offset() + std::exchange(_wheelDistance, remaining) - remaining);
}

void ScrollView::DeclareFields(FieldList& fields) {
  Component::DeclareFields(fields);
  fields.Add("content", _content);
  fields.Add("direction", _direction, kDirectionNames);
  fields.Add("elastic", _elastic);
}
