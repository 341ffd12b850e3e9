#include "engine/ui/gesture.h"

#include <glm/geometric.hpp>

#include "engine/ui/ui.h"

namespace {

constexpr float kDragThreshold = 10;

}  // namespace

Gesture::Gesture(int finger, PointerButton button, Vec2 position)
    : _finger(finger), _event{position, button, {}, position} {
  const Ref<GameObject> hit = Ui::HitTest(position);
  _pressed = Handlers<PointerHandler>::Nearest(hit);
  _dragged = Handlers<DragTarget>::Nearest(hit);
  _pressed.Call(&PointerHandler::OnPointerDown, _event);
  _dragged.Call(&DragTarget::OnGrab, _event);
}

void Gesture::MoveTo(Vec2 position) {
  if (position == _event.position) return;
  _event.position = position;
  if (!_dragging && _dragged.object() && glm::distance(position, _event.pressPosition) > kDragThreshold) {
    BeginDrag();
  }
  if (_dragging) _dragged.Call(&DragTarget::OnDrag, _event);
  TrackHover();
}

void Gesture::BeginDrag() {
  _dragging = true;
  _event.dragSource = _dragged.object();
  if (_pressed.object() != _event.dragSource)
    std::exchange(_pressed, {}).Call(&PointerHandler::OnPointerUp, _event);
  _dragged.Call(&DragTarget::OnBeginDrag, _event);
}

void Gesture::TrackHover() {
  const Ref<GameObject> pressed = _pressed.object();
  if (!pressed) return;
  const bool over = Ui::TapReceiver(_event.position) == pressed;
  if (std::exchange(_overPressed, over) == over) return;
  _pressed.Call(over ? &PointerHandler::OnPointerReturn : &PointerHandler::OnPointerExit, _event);
}

void Gesture::Release(Vec2 position) {
  MoveTo(position);
  // Something may have opened over a pointer that stood still.
  TrackHover();
  _pressed.Call(&PointerHandler::OnPointerUp, _event);
  if (!_dragging) {
    if (_overPressed) _pressed.Call(&PointerHandler::OnPointerClick, _event);
  } else if (_dragged.object()) {
    Handlers<DropTarget>::Nearest(Ui::HitTest(position)).Call(&DropTarget::OnDrop, _event);
    _dragged.Call(&DragTarget::OnEndDrag, _event);
  }
}

void Gesture::Cancel() {
  _event.cancelled = true;
  _pressed.Call(&PointerHandler::OnPointerUp, _event);
  if (_dragging) _dragged.Call(&DragTarget::OnEndDrag, _event);
}
