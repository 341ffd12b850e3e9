// Presents the piece that a synthesis has made. Its argument is that piece's id (int).
#pragma once

#include "client/windows/ui_panel_base.h"
#include "engine/ui/skeleton_view.h"
#include "game/core/screens.h"

namespace Assets::Interface {

class UIEquipSyncSucc : public UIPanelBase {
 protected:
  void ScriptGenerator() override;
  void OnStart() override {}
  void OnShow() override;
  void OnClose() override {}
  void OnRemove() override {}

 private:
  Ref<Button> m_btnMask;
  Ref<SkeletonView> m_skeleton;
  Ref<Image> m_imgBg;
  Ref<Image> m_imgIcon;
  Ref<Image> m_imgstageBg;
  Ref<Text> m_textStage;
  Ref<Text> m_textName;
};

}  // namespace Assets::Interface
