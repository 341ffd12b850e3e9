// Components that size objects and arrange children. They run at the end of a frame in which something on or
// under their object has changed.
#pragma once

#include <vector>

#include "engine/scene/game_object.h"

class LayoutController : public Component {
 public:
  // Brings the live layouts on and under `object` up to date at once.
  static void RebuildNow(Ref<GameObject> object);

 protected:
  virtual void Apply() = 0;
  void Enabled() override;

 private:
  friend class LayoutSystem;

  uint64_t _appliedRevision = 0;
  bool _watched = false;
};

// Places the active children inside the padded rectangle.
class LayoutGroup : public LayoutController {
 public:
  // Of the children with their spacing and the padding.
  Vec2 PreferredSize() const;

  void DeclareFields(FieldList& fields) override;

 protected:
  using Items = std::vector<GameObject*>;

  virtual Vec2 Measure(const Items& items) const = 0;
  // `block` has the measured size and is aligned already.
  virtual void Arrange(const Items& items, const Rect& block) = 0;

  Rect inner() const;
  Vec2 alignment() const { return _alignment; }
  Vec2 SizeOf(const GameObject& item) const;
  void Place(GameObject& item, const Rect& slot, Vec2 alignment) const;

 private:
  void Apply() final;
  Items CollectItems() const;

  glm::vec4 _padding{0};  // Left, top, right, bottom.
  Vec2 _alignment{0.5F};  // Like a pivot: (0, 1) is the top left.
  bool _useScale = false;
};

// The children one after another, each with its own size.
class LineLayout : public LayoutGroup {
 public:
  void DeclareFields(FieldList& fields) override;

 protected:
  explicit LineLayout(int axis) : _axis(axis) {}

 private:
  Vec2 Measure(const Items& items) const override;
  void Arrange(const Items& items, const Rect& block) override;

  int _axis;
  float _spacing = 0;
  bool _stretch = false;  // The children take the whole breadth.
};

// From left to right.
class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(0) {}
};

// From the top down.
class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) {}
};

// The children in the middles of equal cells, row by row from the top left.
class GridLayout : public LayoutGroup {
 public:
  void DeclareFields(FieldList& fields) override;

 private:
  Vec2 Measure(const Items& items) const override;
  void Arrange(const Items& items, const Rect& block) override;
  int ColumnsFor(int count) const;

  Vec2 _cellSize{100};
  Vec2 _spacing{0};
  int _columns = 0;  // With 0, as many as fit.
};

// Its object is left where it is by the layout group above.
class LayoutIgnore : public Component {};

// Sizes its object to the layout group or the text on it.
class SizeFitter : public LayoutController {
 public:
  void DeclareFields(FieldList& fields) override;

 private:
  void Apply() override;
  Vec2 PreferredSize() const;

  bool _horizontal = false;
  bool _vertical = false;
  Vec2 _minSize{0};
  float _maxWidth = 0;  // Above 0, a text wraps there.
};

// Gives its object the smallest size of a fixed shape that covers its parent.
class AspectCover : public LayoutController {
 public:
  void DeclareFields(FieldList& fields) override;

 private:
  void Apply() override;

  float _aspectRatio = 1334.0F / 750;
};
