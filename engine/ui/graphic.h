// Base of everything that is drawn. An object's graphics are drawn before its children.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/ui_component.h"

class Graphic : public UiComponent {
 public:
  Graphic() : UiComponent(UiRole::Graphic) {}

  // `transform` leads from the object's own space to the world. `tint` comes from the canvas groups and
  // pressed buttons above; the graphic multiplies it by its own colour, and skips what the list would clip.
  virtual void Draw(DrawList& list, const Affine& transform, Color tint) = 0;

  void DeclareFields(FieldList& fields) override {
    Component::DeclareFields(fields);
    fields.Add("color", color);
    fields.Add("raycastTarget", raycastTarget);
  }

  Color color = kWhite;
  // Its rectangle keeps presses from what lies below, even when nothing handles them.
  bool raycastTarget = false;

 protected:
  static bool IsClippedAway(const DrawList& list, const Affine& transform, const Rect& bounds) {
    return transform.Bounds(bounds).Intersection(list.clip()).empty();
  }
};
