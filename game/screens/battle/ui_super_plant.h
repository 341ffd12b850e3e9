// Offers a level's super plant for a video, before the fight. Argument: the level's id.
#pragma once

#include "client/windows/ui_panel_base.h"
#include "engine/ui/skeleton_view.h"
#include "game/core/config/level_rows.h"
#include "game/core/screens.h"

namespace Assets::Interface {

class UISuperPlant : public UIPanelBase {
 protected:
  void OnStart() override {}
  void OnShow() override;
  void OnClose() override {}
  void OnRemove() override {}
  void ScriptGenerator() override;

 private:
  void LoadSuperPlant();
  void UpdateSuperPlantAttrs();
  void OnClickTryBtn();

  Ref<SkeletonView> m_skeletonHero;
  Ref<Text> m_textGetLabel;
  Ref<Text> m_textLife;
  Ref<Text> m_textAttack;
  Ref<Text> m_textSpeed;
  Ref<Button> m_btnBack;
  Ref<Button> m_btnTry;

  const LevelCfg* _conf = nullptr;
};

}  // namespace Assets::Interface
