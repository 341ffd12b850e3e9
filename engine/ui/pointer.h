// What a component inherits to hear the pointer. While it is live, its object's rectangle takes presses, with
// or without a graphic. An event goes to the nearest object, from the pressed one upward, that has a live
// handler of its kind.
//
// A component that stops being live hears nothing more, not even the end of its press or drag: it tidies up
// in Disabled().
#pragma once

#include "engine/base/math.h"
#include "engine/device/input.h"
#include "engine/scene/game_object.h"

// Positions are world positions.
struct PointerEvent {
  Vec2 position{0};
  PointerButton button = PointerButton::Left;
  // The object that takes the drag, once one has begun.
  Ref<GameObject> dragSource;
  Vec2 pressPosition{0};
  // The press was taken away, by a loss of focus or an ad, and not released by the player.
  bool cancelled = false;

  bool primary() const { return button == PointerButton::Left; }
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  // Also when the press turns into another object's drag.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  // The held pointer leaves the pressed object, and comes back.
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}
  virtual void OnPointerReturn(const PointerEvent& /*event*/) {}
  // After OnPointerUp, for a press that was released on the pressed object and was no drag.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

class DragTarget {
 public:
  virtual ~DragTarget() = default;

  // A press that may become this object's drag.
  virtual void OnGrab(const PointerEvent& /*event*/) {}
  // An OnDrag at the same position follows at once.
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class DropTarget {
 public:
  virtual ~DropTarget() = default;

  // A drag is released over this object. Comes before the source's OnEndDrag.
  virtual void OnDrop(const PointerEvent& event) = 0;
};

class WheelTarget {
 public:
  virtual ~WheelTarget() = default;

  // y is positive away from the player, x to the right.
  virtual void OnWheel(Vec2 notches) = 0;
};
