/*
 * Runs a drag from start to end: a copy is made under the canvas, follows the pointer, and is then
 * destroyed or left to whoever took it.
 */
#include "game/widgets/ui_item_drag.h"

void UIItemDrag::OnBeginDrag(const PointerEvent& event) {
  if (drag) {
    // An earlier drag may have cleared this to keep its copy.
    DestroyCopy = true;
    _proxy = Instantiate(_copyTemplate ? _copyTemplate : gameObject(), GameObject::FindActive("Canvas"));
    _carrying = true;
  }
  if (BeginDragDelegate) BeginDragDelegate(event.position, event);
}

void UIItemDrag::OnDrag(const PointerEvent& event) {
  if (_carrying && _proxy) _proxy->SetWorldPosition(event.position);
}

void UIItemDrag::OnEndDrag(const PointerEvent& event) {
  // The delegate may disable this component before it has said whether it keeps the copy.
  if (std::exchange(_carrying, false)) {
    if (drag && !event.cancelled && EndDragDelegate) Guarded([&] { EndDragDelegate(event.position, event); });
    // Read only after the delegate has run, since that is where it may be cleared. Guarded stands
    // between them so that a failing delegate still gets here.
    if (DestroyCopy) Destroy(_proxy);
  }
}

void UIItemDrag::Disabled() {
  if (std::exchange(_carrying, false)) Destroy(_proxy);
}

void UIItemDrag::DeclareFields(FieldList& fields) {
  Component::DeclareFields(fields);
  fields.Add("copyTemplate", _copyTemplate);
  fields.Add("proxy", _proxy);
  fields.Add("drag", drag);
}
