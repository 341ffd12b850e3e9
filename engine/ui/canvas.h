// The components that shape how a whole subtree is sized, ordered, faded and clipped.
#pragma once

#include <vector>

#include "engine/ui/ui_component.h"

// On a root object, it keeps the rectangle equal to what the window shows. On any object it can lift the
// subtree out of the tree's order and out of the masks above it, for drawing and for presses alike.
class Canvas : public UiComponent {
 public:
  Canvas() : UiComponent(UiRole::Canvas) {}

  // The live ones.
  static const std::vector<Canvas*>& All();

  void FitToWindow();
  void DeclareFields(FieldList& fields) override;

  bool overrideSorting = false;
  // Higher is on top. Everything else has the order 0, and lies under a canvas of that order.
  int sortingOrder = 0;

 protected:
  void Enabled() override;
  void Disabled() override;
};

// Sets how many pixels make a unit. With no live scaler, one does.
class CanvasScaler : public Component {
 public:
  Vec2 referenceResolution() const { return _referenceResolution; }
  // At 0 the window shows the reference width, at 1 the reference height.
  void SetMatchWidthOrHeight(float match);

  float PixelsPerUnit(Vec2 windowSize) const;
  void DeclareFields(FieldList& fields) override;

 protected:
  void Enabled() override;
  void Disabled() override;

 private:
  Vec2 _referenceResolution{1334, 750};
  float _matchWidthOrHeight = 0;
};

class CanvasGroup : public UiComponent {
 public:
  CanvasGroup() : UiComponent(UiRole::Group) {}

  void DeclareFields(FieldList& fields) override;

  float alpha = 1;
  // When false, presses and drops pass through the whole subtree.
  bool blocksRaycasts = true;
};

// Nothing under its object shows or takes a press outside the object's rectangle.
class RectMask : public UiComponent {
 public:
  RectMask() : UiComponent(UiRole::Mask) {}
};
