/*
 * Runs the settings window. Each audio button flips its switch in AudioMgr, saves the result to
 * Preferences and redraws the marks from AudioMgr. The language rows work apart from this: each
 * one compares itself with the current language when it is drawn and sets its own when it is
 * turned on.
 */
#include "game/screens/home/ui_setting.h"

#include "client/audio/audio_mgr.h"
#include "engine/device/preferences.h"
#include "engine/text/localization.h"
#include "engine/ui/toggle.h"
#include "game/core/constants/game_const.h"

namespace Assets::Interface {
namespace {

void InitLanguageRow(Ref<GameObject> row, int index) {
  // Rows count from 0 but the languages from 1, so row 0 stands for LangType 1. The table of names
  // below is indexed by the row itself, without the shift.
  const std::string_view language = EnumName(static_cast<LangType>(index + 1));
  const Ref<Toggle> toggle = row->GetComponent<Toggle>();
  // Set before the listener is added, so marking the current language cannot reach that listener.
  toggle->SetIsOn(Localization::language() == language);
  toggle->onValueChanged.AddListener([language](bool on) {
    // The listener is told of switching off too; without this test, a row turned off would set the
    // language being left.
    if (on) Localization::SetLanguage(language);
  });
  const LangKey name = GameConst::LangTypeKeys.at(index);
  SceneUtil::FindChildComponent<Text>(row, "text")->SetTerm(std::string(EnumName(name)));
}

}  // namespace

void UISetting::ScriptGenerator() {
  Bind(m_btnMusic, "root/bgm/m_btnMusic");
  Bind(m_btnAudioClip, "root/voice/m_btnAudioClip");
  Bind(m_btnBack, "root/m_btnBack");
  Bind(m_gdListLang, "root/m_gdListLang");
  Bind(m_textBgm, "root/bgm/m_textBgm");
  Bind(m_textSound, "root/voice/m_textSound");
  Bind(m_textVersion, "root/m_textVersion");
  Bind(m_textLang, "root/m_textLang");

  AddButtonClick(m_btnMusic, &UISetting::ToggleMusic);
  AddButtonClick(m_btnAudioClip, &UISetting::ToggleSound);
  AddButtonClick(m_btnBack, &UISetting::OnClickBackBtn);
}

void UISetting::OnShow() {
  CommonMoveEffect(false, {});
  UpdateMarks();
  m_gdListLang->Reload(GameConst::LangCount, InitLanguageRow);
}

void UISetting::ToggleMusic() {
  AudioMgr& audio = AudioMgr::Instance();
  audio.SetEnableBackAudio(!audio.EnableBackAudio());
  // Read back after the flip, so the new state is what gets saved: 1 for on, 0 for off.
  Preferences::SetInt(AudioMgr::kMusicKey, audio.EnableBackAudio() ? 1 : 0);
  UpdateMarks();
}

void UISetting::ToggleSound() {
  AudioMgr& audio = AudioMgr::Instance();
  audio.SetEnableSoundAudio(!audio.EnableSoundAudio());
  Preferences::SetInt(AudioMgr::kSoundKey, audio.EnableSoundAudio() ? 1 : 0);
  UpdateMarks();
}

void UISetting::UpdateMarks() {
  m_btnAudioClip->object().Child("select")->SetActive(AudioMgr::Instance().EnableSoundAudio());
  m_btnMusic->object().Child("select")->SetActive(AudioMgr::Instance().EnableBackAudio());
}

}  // namespace Assets::Interface
