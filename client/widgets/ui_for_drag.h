// Drag and drop between objects with the same key. A translucent copy follows the pointer.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/pointer.h"

class UIForDrag : public Component, public DragTarget, public DropTarget {
 public:
  using Vector2Delegate = std::function<void(Vec2 position)>;

  bool IsSameMessage(const UIForDrag& message) const { return message.matching == matching; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnDrop(const PointerEvent& event) override;
  void DeclareFields(FieldList& fields) override;

  // Gets the object that was dropped on this one.
  std::function<void(Ref<GameObject>)> DropOkAction;
  Vector2Delegate BeginDelegate;
  Vector2Delegate EndDelegate;
  bool drag = true;
  std::string matching;

 protected:
  void Disabled() override { Destroy(_copy); }

 private:
  Ref<GameObject> _copy;
};
