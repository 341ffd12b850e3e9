// Tells a click from a long press. While a long press lasts it reports, again and again, a value that grows
// ever faster up to a cap.
#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/signal.h"
#include "engine/ui/pointer.h"

using OnLongPressEvent = Signal<int>;

class PointerLongPress : public Component, public PointerHandler {
 public:
  // Added when `go` has none.
  static Ref<PointerLongPress> Get(Ref<GameObject> go);

  void SetLongPressParam(float durationThreshold, float startSpeed, float maxValue, float addSpeed,
                         float callIntervalTime);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override { OnPointerUp(event); }
  void OnPointerClick(const PointerEvent& event) override;
  void Update(float deltaTime) override;
  void DeclareFields(FieldList& fields) override;

  OnLongPressEvent onLongPress;
  Signal<> onClick;

  float durationThreshold = 1;
  float startSpeed = 3;
  float addSpeed = 2;
  float maxValue = 25;
  // With 0 or less, a long press reports once, with the value 0.
  float callIntervalTime = 0.05F;

 protected:
  void Enabled() override { Reset(false); }

 private:
  void Reset(bool pointerDown);
  void BeginLongPress();
  void Repeat();

  bool _isPointerDown = false;
  bool _longPressTriggered = false;
  bool _isGreaterMaxValue = false;
  float _curTime = 0;  // Of the press, and then of the long press.
  float _curCallTime = 0;
};
