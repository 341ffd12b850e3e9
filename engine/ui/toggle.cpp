/*
 * Flips a toggle on a tap, shows its state, and switches off the others that share its nearest
 * ToggleGroup.
 */
#include "engine/ui/toggle.h"

void ToggleGroup::DeclareFields(FieldList& fields) {
  Component::DeclareFields(fields);
  fields.Add("allowSwitchOff", allowSwitchOff);
}

void Toggle::SetIsOn(bool on) {
  if (on == _isOn) return;
  _isOn = on;
  ShowState();
  // Switching off does not lead back here, as those calls pass false. The others' listeners hear
  // of it before this toggle's own do.
  if (on) SwitchOthersOff();
  onValueChanged.Invoke(on);
}

void Toggle::Tapped() {
  const Ref<ToggleGroup> group = FindGroup();
  // The group's rule binds taps only: SetIsOn(false) can still leave it with none on.
  if (!_isOn || !group || group->allowSwitchOff) SetIsOn(!_isOn);
}

Ref<ToggleGroup> Toggle::FindGroup() const {
  for (Ref<GameObject> above = gameObject(); above; above = above->parent()) {
    if (const Ref<ToggleGroup> group = above->GetComponent<ToggleGroup>()) return group;
  }
  return {};
}

void Toggle::SwitchOthersOff() {
  const Ref<ToggleGroup> group = FindGroup();
  if (!group) return;
  for (const Ref<Toggle>& other : group->object().GetComponentsInChildren<Toggle>()) {
    // A toggle under a nested group answers to that group alone.
    if (other.get() != this && other->FindGroup() == group) other->SetIsOn(false);
  }
}

void Toggle::ShowState() {
  if (_checkmark) _checkmark->SetActive(_isOn);
}

void Toggle::DeclareFields(FieldList& fields) {
  Pressable::DeclareFields(fields);
  fields.Add("isOn", _isOn);
  fields.Add("checkmark", _checkmark);
}
