/*
 * Moves pieces between the bag, kept by PropsCtrl, and the worn slots of EquipModel, where 0 means
 * an empty slot. The one-key requests choose a piece and then go through RequestWearEquip, so its
 * exchange rules hold for them too. An event goes out once both bag and slot are updated. Init
 * must have run before a request.
 */
#include "game/core/controllers/equip_ctrl.h"

#include "game/core/config/game_data_mgr.h"
#include "game/core/controllers/props_ctrl.h"
#include "game/core/game_event_id.h"
#include "game/core/helpers/sound_helper.h"
#include "game/core/models/game_mgr.h"
#include "game/core/rules/equipment.h"

namespace Assets::mgr::ctrl {
namespace {

constexpr int kLowestGrade = 1;

std::optional<int> SlotOf(int equipId) {
  // Slots count from 0 while EquipCfg::Type counts from 1, so type 3 is slot 2. An unknown id or a
  // type outside the range has no slot.
  const auto* row = GameDataMgr::GetDataById<EquipCfg>(equipId);
  if (!row || row->Type < 1 || row->Type > EquipModel::kSlots) return std::nullopt;
  return row->Type - 1;
}

}  // namespace

void EquipCtrl::Init() { _model = &ModelOf<EquipModel>(); }

void EquipCtrl::RequestWearEquip(int equipId) {
  const std::optional<int> slot = SlotOf(equipId);
  if (!slot) return;
  // Read before SetWorn overwrites it, or the old piece could not go back to the bag.
  const int previous = _model->GetWorn(*slot);
  _model->SetWorn(*slot, equipId);
  PropsCtrl::Instance().RequestReduceItem(equipId, 1);
  if (previous == 0) {
    SoundHelper::Play(CommonSoundType::Sound_Wear);
  } else {
    PropsCtrl::Instance().RequestAddItem(previous, 1, false);
  }
  GameEvent::Send(GameEventId::EquipWear, *slot);
}

void EquipCtrl::RequestUnWearEquip(int equipId) {
  const std::optional<int> slot = SlotOf(equipId);
  // Without this test, taking off a piece that is not worn would add a free copy to the bag.
  if (!slot || _model->GetWorn(*slot) != equipId) return;
  _model->SetWorn(*slot, 0);
  PropsCtrl::Instance().RequestAddItem(equipId, 1, false);
  GameEvent::Send(GameEventId::EquipUnWear, *slot);
}

void EquipCtrl::RequestEquipOneKey() {
  for (int pos = 1; pos <= EquipModel::kSlots; ++pos) RequestEquipOneKey(pos);
}

void EquipCtrl::RequestEquipOneKey(int pos) {
  if (const EquipCfg* better = GameHelper::FindBetterEquip(pos)) RequestWearEquip(better->id);
}

void EquipCtrl::RequestComposeEquip(int syncTarget) {
  const auto* target = GameDataMgr::GetDataById<EquipCfg>(syncTarget);
  if (!target || target->Quality == kLowestGrade) return;
  PropsCtrl& props = PropsCtrl::Instance();
  // The grade below has the id just before: target n costs three of n - 1. The lowest grade has no
  // such neighbour and was turned away above.
  const ItemPair price{syncTarget - 1, GameConst::ComposeEquipNeed};
  if (!props.CheckItemEnough(price)) return;
  props.RequestReduceItem(price);
  props.RequestAddItem(syncTarget, 1, false);
  GameEvent::Send(GameEventId::EquipCompose, syncTarget);
}

}  // namespace Assets::mgr::ctrl
