// One press of one pointer, from its going down to the tap, drop or cancelling that ends it.
#pragma once

#include "engine/ui/handlers.h"

class Gesture {
 public:
  Gesture(int finger, PointerButton button, Vec2 position);

  int finger() const { return _finger; }
  PointerButton button() const { return _event.button; }

  void MoveTo(Vec2 position);
  void Release(Vec2 position);
  void Cancel();

 private:
  void BeginDrag();
  void TrackHover();

  int _finger;
  PointerEvent _event;
  Handlers<PointerHandler> _pressed;
  Handlers<DragTarget> _dragged;
  bool _dragging = false;
  bool _overPressed = true;
};
