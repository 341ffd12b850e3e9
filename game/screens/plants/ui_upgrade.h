// Celebrates a level-up with the plant's figures before and after. Its argument is the plant's const
// HeroCfg*.
#pragma once

#include "client/windows/ui_panel_base.h"
#include "engine/ui/skeleton_view.h"
#include "game/core/config/unit_rows.h"
#include "game/core/screens.h"

namespace Assets::Interface {

class UIUpgrade : public UIPanelBase {
 protected:
  void ScriptGenerator() override;
  void OnStart() override {}
  void OnShow() override;
  void OnClose() override {}
  void OnRemove() override {}

 private:
  void UpdateBaseInfo();
  void LoadSkeleton();

  const HeroCfg* _conf = nullptr;
  Task<> _figureLoad;

  Ref<Button> m_btnMask;
  Ref<SkeletonView> m_skeleton;
  Ref<Text> m_textName;
  Ref<Text> m_textLv1;
  Ref<Text> m_textLv2;
  Ref<Text> m_textType1;
  Ref<Text> m_textTarget1;
  Ref<Text> m_textType2;
  Ref<Text> m_textTarget2;
};

}  // namespace Assets::Interface
