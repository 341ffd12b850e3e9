// Moves its object with the primary pointer, and tells listeners of the drag.
#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/signal.h"
#include "engine/ui/pointer.h"

using OnDragEvent = Signal<Vec2, const PointerEvent&>;

class DragHandler : public Component, public DragTarget {
 public:
  // Added when `go` has none.
  static Ref<DragHandler> Get(Ref<GameObject> go);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void DeclareFields(FieldList& fields) override;

  OnDragEvent onBeginDrag;
  OnDragEvent onDrag;
  OnDragEvent onEndDrag;
  // Positions are points of the object's own space, not of the world.
  bool toLocal = false;
  // The object keeps its distance to the pointer, and does not jump to it.
  bool isOffset = true;

 private:
  Vec2 PositionOf(const PointerEvent& event) const;

  bool _isOnDrag = false;
  Vec2 _beginPos{0};
};
