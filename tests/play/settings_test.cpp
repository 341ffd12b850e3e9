/*
 * Presses the controls of the settings screen and checks their effect at once and again after a
 * restart, which shows that the choice was saved. State is read from the running game, such as the
 * audio source and the shown texts, as well as from the tick marks on the buttons. Since a restart
 * leaves the settings screen, it has to be opened again before its ticks are read.
 */
#include "client/audio/audio_mgr.h"
#include "engine/assets/audio_source.h"
#include "tests/play/menu_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Settings : public MenuTest {
 protected:
  static std::string Language(int row) {
    return fmt::format("UISetting/root/m_gdListLang/item_language(Clone)[{}]", row);
  }
  static std::vector<int> TickedLanguages() {
    std::vector<int> rows;
    for (int row = 0; row < GameConst::LangCount; ++row) {
      if (Shows(Language(row) + "/select")) rows.push_back(row);
    }
    return rows;
  }
  static bool MusicPlays() {
    const Ref<GameObject> track = AudioMgr::Instance().object().Find("sound_bgm_main");
    // A missing track object counts as silence.
    return track && track->GetComponent<AudioSource>()->playing();
  }
  static bool SoundsAreOn() { return AudioMgr::Instance().EnableSoundAudio(); }

  void Open() { Press("UIHome/m_btnSetting"); }
};

TEST_F(Settings, EachSwitchActsAtOnceAloneAndOutlastsARestart) {
  struct Switch {
    std::string button;
    bool (*isOn)();
    bool (*otherIsOn)();
  };
  Start();
  Open();
  for (const Switch& tested : {Switch{"UISetting/root/bgm/m_btnMusic", MusicPlays, SoundsAreOn},
                               Switch{"UISetting/root/voice/m_btnAudioClip", SoundsAreOn, MusicPlays}}) {
    // Off comes before on, so each switch is left on when the other one is tested. That is why the
    // other is expected to be on throughout.
    for (const bool on : {false, true}) {
      SCOPED_TRACE(fmt::format("{} {}", tested.button, on));
      const auto state = [&] {
        return std::tuple(tested.isOn(), Shows(tested.button + "/select"), tested.otherIsOn());
      };
      Press(tested.button);
      EXPECT_EQ(state(), std::tuple(on, on, true));
      Restart();
      Open();
      EXPECT_EQ(state(), std::tuple(on, on, true));
    }
  }
}

TEST_F(Settings, ALanguageReachesWhatIsShownWhatWasShownAndTheNextRun) {
  constexpr int kRussian = 6;
  Start();
  // The sign-in screen is shown once before the language changes, so the later look at it covers a
  // screen that had already been shown in English.
  Press("UIHome/m_btnSign");
  Press("UISign/root/m_btnBack");
  Open();
  EXPECT_THAT(TickedLanguages(), ElementsAre(0));

  Press(Language(kRussian));
  EXPECT_THAT(TickedLanguages(), ElementsAre(kRussian));
  EXPECT_EQ(Driver::TextOf("UISetting/root/title"), "Настройки");
  EXPECT_EQ(Driver::TextOf("UIHome/m_btnLevelUp"), "Растения");
  Press("UISetting/root/m_btnBack");
  Press("UIHome/m_btnSign");
  // No Latin capital may remain, which would betray a text left in English.
  EXPECT_THAT(Driver::TextOf("UISign"), testing::Not(testing::ContainsRegex("[A-Z]")));
  EXPECT_THAT(Driver::TextOf("UISign"), HasSubstr("День 7"));

  Restart();
  Open();
  EXPECT_THAT(TickedLanguages(), ElementsAre(kRussian));
  EXPECT_EQ(Driver::TextOf("UIHome/m_btnLevelUp"), "Растения");
}

}  // namespace
