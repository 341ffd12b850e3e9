/*
 * Pointer events open and close a press, and Update carries it forward: it waits until
 * durationThreshold has passed, then reports through onLongPress at each callIntervalTime until
 * the pointer is released or leaves. Both phases share _curTime, which restarts between them.
 */
#include "game/widgets/controls/pointer_long_press.h"

#include <cmath>

#include "client/widgets/scene_util.h"

Ref<PointerLongPress> PointerLongPress::Get(Ref<GameObject> go) {
  return SceneUtil::GetOrAddComponent<PointerLongPress>(go);
}

void PointerLongPress::SetLongPressParam(float durationThreshold, float startSpeed, float maxValue,
                                         float addSpeed, float callIntervalTime) {
  this->durationThreshold = durationThreshold;
  this->startSpeed = startSpeed;
  this->maxValue = maxValue;
  this->addSpeed = addSpeed;
  this->callIntervalTime = callIntervalTime;
}

void PointerLongPress::Reset(bool pointerDown) {
  _isPointerDown = pointerDown;
  _longPressTriggered = false;
  _curTime = 0;
}

void PointerLongPress::OnPointerDown(const PointerEvent& event) {
  if (event.primary()) Reset(true);
}

// Leaves _longPressTriggered set, so that the click which follows the release of a long press is
// still held back; the next press clears it.
void PointerLongPress::OnPointerUp(const PointerEvent& event) {
  if (event.primary()) _isPointerDown = false;
}

void PointerLongPress::OnPointerClick(const PointerEvent& event) {
  if (event.primary() && !_longPressTriggered) onClick.Invoke();
}

void PointerLongPress::Update(float deltaTime) {
  if (!_isPointerDown) return;
  _curTime += deltaTime;
  _curCallTime += deltaTime;
  if (!_longPressTriggered) {
    if (_curTime >= durationThreshold) BeginLongPress();
  } else if (callIntervalTime > 0 && _curCallTime >= callIntervalTime) {
    Repeat();
  }
}

void PointerLongPress::BeginLongPress() {
  _longPressTriggered = true;
  _isGreaterMaxValue = false;
  // Growth is counted from here and not from the touch, so the first reports start near 0.
  _curTime = 0;
  _curCallTime = 0;
  // The only report in this mode, since Update repeats just for a positive interval.
  if (callIntervalTime <= 0) onLongPress.Invoke(0);
}

void PointerLongPress::Repeat() {
  // Distance under constant acceleration: with startSpeed 3 and addSpeed 2, two seconds give 3 * 2
  // + 2 * 4 / 2 = 10.
  const float value = startSpeed * _curTime + addSpeed * _curTime * _curTime / 2;
  // Once reached, the cap holds for the rest of the press, even if a negative addSpeed makes the
  // value fall again.
  _isGreaterMaxValue = _isGreaterMaxValue || value >= maxValue;
  _curCallTime = 0;
  onLongPress.Invoke(static_cast<int>(std::floor(_isGreaterMaxValue ? maxValue : value)));
}

void PointerLongPress::DeclareFields(FieldList& fields) {
  Component::DeclareFields(fields);
  fields.Add("durationThreshold", durationThreshold);
  fields.Add("startSpeed", startSpeed);
  fields.Add("addSpeed", addSpeed);
  fields.Add("maxValue", maxValue);
  fields.Add("callIntervalTime", callIntervalTime);
}
