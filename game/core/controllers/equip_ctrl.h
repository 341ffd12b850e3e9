// Wearing and composing equipment. A request that is refused changes nothing and sends no event.
#pragma once

#include "client/singletons/singleton.h"
#include "game/core/models/equip_model.h"
#include "game/core/namespaces.h"

namespace Assets::mgr::ctrl {

class EquipCtrl : public Singleton<EquipCtrl> {
 public:
  void Init();

  // Moves a piece from the bag to its slot, and what was worn there to the bag.
  void RequestWearEquip(int equipId);
  void RequestUnWearEquip(int equipId);
  // Wears the best piece in the bag wherever it beats the worn one. `pos` is an EquipCfg::Type, from 1.
  void RequestEquipOneKey();
  void RequestEquipOneKey(int pos);
  // Makes one `syncTarget` of three pieces of the grade below.
  void RequestComposeEquip(int syncTarget);

 private:
  EquipModel* _model = nullptr;
};

}  // namespace Assets::mgr::ctrl
