/*
 * Ranks and reads equipment rows, and combines them with the ids worn in EquipModel and the pieces
 * in the bag. GetWornEquip is the common way from a slot to its row, and its null covers both an
 * empty slot and an id that the table lacks. Sums and the weapon queries treat the two alike, but
 * FindBetterEquip has to tell them apart.
 */
#include "game/core/rules/equipment.h"

#include "game/core/config/game_data_mgr.h"
#include "game/core/controllers/props_ctrl.h"
#include "game/core/helpers/containers.h"
#include "game/core/models/game_mgr.h"

namespace HotFix::helper::GameHelper {
namespace {

// Above every id, so that the grade counts first.
constexpr int64_t kScorePerGrade = 100'000'000;

GameConst::EquipGrade GradeOf(int showQuality) {
  const auto& grades = GameConst::EquipQuality;
  // The table's own lowest and highest keys bound the grade, so `at` needs an entry for every
  // grade between them.
  return grades.at(std::clamp(showQuality, grades.begin()->first, grades.rbegin()->first));
}

}  // namespace

int GetEquipQuality(int showQuality) { return GradeOf(showQuality).quality; }

int GetEquipStep(int showQuality) { return GradeOf(showQuality).step; }

// Id 2005 of Quality 3 scores 300,002,005 and beats id 9999 of Quality 2 with 200,009,999. The
// 64-bit factor matters: from Quality 22 on, the product no longer fits an int.
int64_t GetEquipSortScore(int id) { return id + GameDataMgr::Require<EquipCfg>(id).Quality * kScorePerGrade; }

void SortEquipBestFirst(ItemList& pieces) {
  // Negated so that the highest score comes first; FindBetterEquip relies on this when it takes
  // the front.
  MiscHelper::SortByFunc(pieces, [](ItemPair piece) { return -GetEquipSortScore(piece.id); });
}

float GetEquipAttrByIndex(const EquipCfg& conf, int index) {
  // The order must match EquipAttrIndex, since `index` selects by position.
  return ValueAt(
      std::array{static_cast<float>(conf.Attack), conf.Speed, conf.Crit, conf.CritDam, conf.Continuous},
      index);
}

std::vector<EquipAttr> GetEquipAttrList(const EquipCfg& conf) {
  std::vector<EquipAttr> attributes;
  for (int index = 0; index < kEquipAttrCount; ++index) {
    if (const float value = GetEquipAttrByIndex(conf, index); value > 0) attributes.push_back({index, value});
  }
  return attributes;
}

const EquipCfg* GetWornEquip(int slot) {
  const int id = ModelOf<EquipModel>().GetWorn(slot);
  return id == 0 ? nullptr : GameDataMgr::GetDataById<EquipCfg>(id);
}

float GetWearEquipAttr(int index) {
  float total = 0;
  for (int slot = 0; slot < EquipModel::kSlots; ++slot) {
    if (const EquipCfg* piece = GetWornEquip(slot)) total += GetEquipAttrByIndex(*piece, index);
  }
  return total;
}

bool IsEquipWeapon() {
  // A save may hold anything in that slot, and only a weapon has a skill to fight with.
  const EquipCfg* piece = GetWornEquip(EquipModel::kWeaponSlot);
  // Types count from 1 and slots from 0, so a piece belongs in slot Type - 1.
  return piece && piece->Type - 1 == EquipModel::kWeaponSlot;
}

float GetEquipShootCd() {
  const EquipCfg* weapon = GetWornEquip(EquipModel::kWeaponSlot);
  const auto* skill = weapon ? GameDataMgr::GetDataById<SkillLevelCfg>(weapon->SkillID) : nullptr;
  return skill ? skill->LaunchInterval : 0;
}

const EquipCfg* FindBetterEquip(int pos) {
  ItemList pieces = PropsCtrl::Instance().GetAllEquipByPos(pos);
  if (pieces.empty()) return nullptr;
  SortEquipBestFirst(pieces);
  const auto& best = GameDataMgr::Require<EquipCfg>(pieces.front().id);
  // Asks for the id itself, because 0 is an empty slot that any piece improves, while a null row
  // may also be an unknown id.
  if (ModelOf<EquipModel>().GetWorn(pos - 1) == 0) return &best;
  // Nothing is known to beat a piece that the table lacks.
  const EquipCfg* worn = GetWornEquip(pos - 1);
  // Strictly higher: a piece of the same grade is no improvement, even though a higher id sorts it
  // first.
  return worn && best.Quality > worn->Quality ? &best : nullptr;
}

}  // namespace HotFix::helper::GameHelper
