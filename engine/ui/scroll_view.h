// Lets the player drag, fling and wheel a content object along one axis inside its parent, the viewport.
// Content that is shorter than the viewport rests where its pivot says. Clipping is a RectMask's job.
#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/pointer.h"

class ScrollView : public Component, public DragTarget, public WheelTarget {
 public:
  Ref<GameObject> content() const { return _content; }

  // From 0, where the content's left or bottom end shows, to 1. It is 0 along the axis that does not scroll.
  Vec2 normalizedPosition() const;
  // These stop any motion, and do nothing for the axis that does not scroll.
  void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
  void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }
  void StopMovement();

  void OnGrab(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(Vec2 notches) override;
  void Update(float deltaTime) override;
  void DeclareFields(FieldList& fields) override;

  // Once in each frame in which the content has moved, with the normalised position.
  Signal<Vec2> onValueChanged;

 protected:
  void Disabled() override;

  // 0 for x, 1 for y.
  int axis() const { return _direction == Direction::Horizontal ? 0 : 1; }
  GameObject& viewport() const { return *_content->parent(); }
  // The content's local position along the axis.
  float offset() const { return _content->localPosition()[axis()]; }
  // Stops any motion, and keeps within the ends.
  void JumpTo(float offset);

 private:
  enum class Direction { Horizontal, Vertical };
  enum class Motion { Resting, Dragged, Coasting };
  struct Range {
    float min;
    float max;
  };

  Range OffsetRange() const;
  float Clamped(float offset) const;
  float PointerOffset(const PointerEvent& event) const;
  void SetOffset(float offset);
  void SetNormalizedPosition(int alongAxis, float position);
  void TrackVelocity(float deltaTime);
  void Coast(float deltaTime);
  void FollowWheel(float deltaTime);

  Ref<GameObject> _content;
  Direction _direction = Direction::Vertical;
  bool _elastic = true;
  Motion _motion = Motion::Resting;
  float _velocity = 0;
  float _wheelDistance = 0;  // Still to go.
  float _grip = 0;           // The content's offset from the dragging pointer.
  float _lastOffset = 0;
};
