#include "client/widgets/drag_handler.h"

#include "client/widgets/scene_util.h"

Ref<DragHandler> DragHandler::Get(Ref<GameObject> go) {
  return SceneUtil::GetOrAddComponent<DragHandler>(go);
}

Vec2 DragHandler::PositionOf(const PointerEvent& event) const {
  return toLocal ? object().ToLocal(event.position) : event.position;
}

void DragHandler::OnBeginDrag(const PointerEvent& event) {
  if (!event.primary()) return;
  _isOnDrag = true;
  _beginPos = PositionOf(event);
  onBeginDrag.Invoke(_beginPos, event);
}

void DragHandler::OnDrag(const PointerEvent& event) {
  if (!event.primary()) return;
  _isOnDrag = true;
  const Vec2 position = PositionOf(event);
  object().SetWorldPosition(
      isOffset ? object().worldPosition() + position - std::exchange(_beginPos, position) : position);
  onDrag.Invoke(position, event);
}

void DragHandler::OnEndDrag(const PointerEvent& event) {
  if (event.primary() && std::exchange(_isOnDrag, false)) onEndDrag.Invoke(PositionOf(event), event);
}

void DragHandler::DeclareFields(FieldList& fields) {
  Component::DeclareFields(fields);
  fields.Add("toLocal", toLocal);
  fields.Add("isOffset", isOffset);
}
