// The equipment screen: what the hero wears, what that adds up to, and the bag.
#pragma once

#include "engine/ui/skeleton_view.h"
#include "game/core/models/equip_model.h"
#include "game/screens/gear/equip_bag_screen.h"
#include "game/widgets/lists/ui_go_list.h"

namespace Assets::Interface {

// Adds the worn side to the shared bag. Taps on either side open the same tip, told apart by its
// fromBag flag.
class UIEquip : public EquipBagScreen {
 protected:
  void ScriptGenerator() override;
  void OnStart() override;
  void OnShow() override;
  void OnClose() override {}
  void OnBagEquipClick(const EquipCfg* conf) override;

 private:
  void UpdateWearEquip();
  void InitWearEquipItem(Ref<GameObject> cell, int slot);
  void UpdateEquipAttrs();
  void ArmHero(const EquipCfg* weapon);

  void OnEquipWear(int slot);
  // Wearing and taking off need the same work, because the slot's content is read from the model
  // and not from the event.
  void OnEquipUnWear(int slot) { OnEquipWear(slot); }
  static void OnClickWearBtn();
  static void OnClickComposeBtn();

  // Null until OnStart; the drawing of the slots uses it unchecked.
  const EquipModel* _equipModel = nullptr;

  Ref<SkeletonView> m_skeletonHero;
  Ref<UIGoList> m_gListEquip;
  Ref<UIGoList> m_gListAttrs;
  Ref<Button> m_btnCompose;
  Ref<Button> m_btnWear;
};

}  // namespace Assets::Interface
