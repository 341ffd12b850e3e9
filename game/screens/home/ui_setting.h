// The settings: music, sound effects and the language.
#pragma once

#include "client/windows/ui_panel_base.h"
#include "game/core/screens.h"
#include "game/widgets/lists/ui_dynamic_go_list.h"

namespace Assets::Interface {

// Keeps no setting in a field of its own: AudioMgr and Localization hold the state, and the window
// reads it from them.
class UISetting : public UIPanelBase {
 protected:
  void ScriptGenerator() override;
  void OnStart() override {}
  void OnShow() override;
  void OnClose() override {}
  void OnRemove() override {}

 private:
  void ToggleMusic();
  void ToggleSound();
  // Has to follow each change of a switch, since the marks do not move by themselves.
  void UpdateMarks();

  Ref<Button> m_btnMusic;
  Ref<Button> m_btnAudioClip;
  Ref<Button> m_btnBack;
  Ref<UIDynamicGoList> m_gdListLang;
  Ref<Text> m_textBgm;
  Ref<Text> m_textSound;
  Ref<Text> m_textVersion;
  Ref<Text> m_textLang;
};

}  // namespace Assets::Interface
