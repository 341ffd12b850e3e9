// The hub between battles: the level map, the ways into the other screens, and the lessons that begin here.
#pragma once

#include "client/windows/ui_panel_base.h"
#include "game/core/models/role_model.h"
#include "game/core/screens.h"

namespace Assets::Interface {

class UIHome : public UIPanelBase {
 public:
  // Opens the tutorial when its next lesson begins at home and can be played through.
  void CheckGuide() const;

 protected:
  void ScriptGenerator() override;
  void OnStart() override;
  void RegisterHotPoint() override;
  void OnShow() override;
  void OnClose() override {}
  void OnRemove() override {}

 private:
  const RoleModel* _model = nullptr;

  Ref<Button> m_btnLevelUp;
  Ref<GameObject> m_goHotPlant;
  Ref<Button> m_btnInborn;
  Ref<GameObject> m_goHotInBorn;
  Ref<Button> m_btnLotter;
  Ref<GameObject> m_goHotInLotter;
  Ref<Button> m_btnSetting;
  Ref<Button> m_btnSign;
  Ref<GameObject> m_goHotSign;
  Ref<Button> m_btnSummer;
  Ref<GameObject> m_goHotSummer;
  Ref<Button> m_btnEquip;
  Ref<GameObject> m_goHotEquip;
  Ref<GameObject> m_goEquipLock;
};

}  // namespace Assets::Interface
