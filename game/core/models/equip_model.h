// The equipment that the hero wears. A worn piece is not in the bag.
#pragma once

#include "game/core/models/i_model.h"

struct EquipModel : IModel {
  static constexpr int kSlots = 6;
  static constexpr int kWeaponSlot = 0;

  // By slot, which is EquipCfg::Type - 1; 0 is empty. A save may hold fewer, so go through the accessors.
  IntList WearEquip = IntList(kSlots);

  int GetWorn(int slot) const { return ValueAt(WearEquip, slot); }
  void SetWorn(int slot, int equipId) {
    if (WearEquip.size() < kSlots) WearEquip.resize(kSlots);
    WearEquip.at(slot) = equipId;
  }

  bool operator==(const EquipModel&) const = default;
  RECORD(EquipModel, WearEquip);
};
