#include "engine/ui/pressable.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace {

// Long enough for the briefest tap to be seen.
constexpr double kRiseSeconds = 0.12;

}  // namespace

float Pressable::pressDepth() const {
  if (!pressedLook) return 0;
  if (_held) return 1;
  return static_cast<float>(std::max(_releasedAt + kRiseSeconds - Time::now(), 0.0) / kRiseSeconds);
}

void Pressable::OnPointerDown(const PointerEvent& event) { _held = interactable && event.primary(); }

void Pressable::OnPointerUp(const PointerEvent& /*event*/) { Release(); }

void Pressable::OnPointerExit(const PointerEvent& /*event*/) { Release(); }

void Pressable::OnPointerReturn(const PointerEvent& event) { OnPointerDown(event); }

void Pressable::OnPointerClick(const PointerEvent& event) {
  if (interactable && event.primary()) Tapped();
}

void Pressable::Release() {
  if (std::exchange(_held, false)) _releasedAt = Time::now();
}

void Pressable::Disabled() {
  _held = false;
  _releasedAt = kNever;
}

void Pressable::DeclareFields(FieldList& fields) {
  Component::DeclareFields(fields);
  fields.Add("interactable", interactable);
  fields.Add("pressedLook", pressedLook);
}
