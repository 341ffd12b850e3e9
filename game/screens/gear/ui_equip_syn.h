// The synthesis screen turns three equal pieces of the bag into one of the next grade. It stands in for the
// equipment screen while it is shown.
#pragma once

#include "engine/ui/skeleton_view.h"
#include "game/screens/gear/equip_bag_screen.h"
#include "game/widgets/lists/ui_go_list.h"

namespace Assets::Interface {

class UIEquipSyn : public EquipBagScreen {
 protected:
  void ScriptGenerator() override;
  void OnShow() override;
  void OnClose() override;
  void OnBagEquipClick(const EquipCfg* conf) override;

 private:
  void StartAfresh();
  // For both, 0 is nothing.
  void Choose(int target);
  void UpdateEquip(Ref<GameObject> cell, int id);
  void SetComposing(bool composing);

  void OnSyncItemClick() { Choose(0); }
  void OnEquipCompose(int id);
  void OnClickComposeBtn() const;
  static void OnClickOneKeyBtn() {}

  int _syncTarget = 0;  // The piece to be made.

  Ref<GameObject> m_goTarget;
  Ref<SkeletonView> m_skeletonSync;
  Ref<UIGoList> m_gListMaterial;
  Ref<Button> m_btnCompose;
  Ref<Button> m_btnOneKey;
};

}  // namespace Assets::Interface
