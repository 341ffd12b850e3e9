// Base of the controls that answer a tap. The pressed look is applied only while drawing, so it never
// disturbs a position, scale or colour that game code or a tween has set.
#pragma once

#include <limits>

#include "engine/ui/pointer.h"
#include "engine/ui/ui_component.h"

class Pressable : public UiComponent, public PointerHandler {
 public:
  Pressable() : UiComponent(UiRole::Pressable) {}

  // How far the control looks pressed: 1 while it is held, falling to 0 soon after.
  float pressDepth() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerReturn(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void DeclareFields(FieldList& fields) override;

  // When false, the control still keeps presses from what lies below.
  bool interactable = true;
  // The object and its children sink and darken while held.
  bool pressedLook = true;

 protected:
  virtual void Tapped() = 0;
  void Disabled() override;

 private:
  static constexpr double kNever = std::numeric_limits<double>::lowest();

  void Release();

  bool _held = false;
  double _releasedAt = kNever;
};
