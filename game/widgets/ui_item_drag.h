// Lets the player drag a copy of an element while the element stays where it is.
//
// Template fields: copyTemplate (by default the element itself is copied), proxy, drag.
#pragma once

#include <functional>

#include "engine/scene/game_object.h"
#include "engine/ui/pointer.h"

class UIItemDrag : public Component, public DragTarget, public DropTarget {
 public:
  using Vector2Delegate = std::function<void(Vec2 position, const PointerEvent& event)>;

  // The copy of the last drag.
  Ref<GameObject> ProxyGameObject() const { return _proxy; }
  void SetProxyGameObject(Ref<GameObject> proxy) { _proxy = proxy; }
  void ShowReal() const { object().SetActive(true); }
  void HideReal() const {}

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnDrop(const PointerEvent& /*event*/) override {}
  void DeclareFields(FieldList& fields) override;

  // While false a drag makes no copy and has no end, but BeginDragDelegate still hears of it.
  bool drag = true;
  // EndDragDelegate clears this to keep the copy.
  bool DestroyCopy = true;
  Vector2Delegate BeginDragDelegate;
  Vector2Delegate DragDelegate;  // Never called.
  Vector2Delegate EndDragDelegate;

 protected:
  // A drag that is cut off leaves no copy behind.
  void Disabled() override;

 private:
  Ref<GameObject> _proxy;
  Ref<GameObject> _copyTemplate;
  // This drag has made a copy. `drag` cannot tell: it may change on the way, and _proxy may be an earlier
  // copy that its new owner is using.
  bool _carrying = false;
};
