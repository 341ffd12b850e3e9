// A control that a tap switches on and off, and the group that keeps one of several on.
#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/pressable.h"

// Of the toggles on and under its object, at most one is on.
class ToggleGroup : public Component {
 public:
  void DeclareFields(FieldList& fields) override;

  // A tap on the toggle that is on switches it off.
  bool allowSwitchOff = false;
};

class Toggle : public Pressable {
 public:
  bool isOn() const { return _isOn; }
  // Tells the listeners when that is a change.
  void SetIsOn(bool on);

  void DeclareFields(FieldList& fields) override;

  Signal<bool> onValueChanged;

 protected:
  void Created() override { ShowState(); }
  void Tapped() override;

 private:
  Ref<ToggleGroup> FindGroup() const;
  void SwitchOthersOff();
  void ShowState();

  bool _isOn = false;
  Ref<GameObject> _checkmark;
};
