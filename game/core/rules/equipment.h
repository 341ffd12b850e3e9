// Grades and attributes of equipment, and what the hero wears.
#pragma once

#include "game/core/config/item_rows.h"
#include "game/core/data/item_pair.h"
#include "game/core/namespaces.h"

namespace HotFix::helper::GameHelper {

// The indices of the attributes.
enum EquipAttrIndex {
  kEquipAttack,
  kEquipSpeed,
  kEquipCrit,
  kEquipCritDam,
  kEquipContinuous,
  kEquipAttrCount
};

struct EquipAttr {
  int index;
  float value;

  bool operator==(const EquipAttr&) const = default;
};

// The ItemQuality of a grade, and its step within that quality. A grade beyond 1 to 15 counts as the nearest.
int GetEquipQuality(int showQuality);
int GetEquipStep(int showQuality);
// Higher for the higher grade, and within a grade for the higher id.
int64_t GetEquipSortScore(int id);
void SortEquipBestFirst(ItemList& pieces);

float GetEquipAttrByIndex(const EquipCfg& conf, int index);
// Those above 0.
std::vector<EquipAttr> GetEquipAttrList(const EquipCfg& conf);

// What is worn in `slot`, from 0; null when that is empty.
const EquipCfg* GetWornEquip(int slot);
// The sum over everything worn.
float GetWearEquipAttr(int index);
bool IsEquipWeapon();
// Seconds between two shots; 0 without a weapon.
float GetEquipShootCd();
// The best piece in the bag, if its grade beats the worn one's. `pos` is an EquipCfg::Type, from 1.
const EquipCfg* FindBetterEquip(int pos);
inline bool IsHaveBetterEquipThanCurrent(int pos) { return FindBetterEquip(pos) != nullptr; }

}  // namespace HotFix::helper::GameHelper
