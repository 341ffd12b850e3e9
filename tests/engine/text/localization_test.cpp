/*
 * Looks up terms in language tables that are put into the default package as JSON texts, and
 * switches languages between the lookups. A lookup reads the table of the current language, a
 * switch notifies the listeners of changed(), and the choice is kept in the preferences, from
 * which a later run takes it up.
 */
#include "engine/text/localization.h"

#include "engine/assets/package.h"
#include "engine/assets/text_asset.h"
#include "engine/device/preferences.h"
#include "tests/support/run_test.h"

namespace {

using LocalizationTest = RunTest;

TEST_F(LocalizationTest, TextsFollowTheLanguageOnceThePackageIsUp) {
  EXPECT_EQ(Localization::Translate("Win"), std::nullopt);
  Packages::Default().Put("lang_English", std::make_shared<TextAsset>(R"({"Win": "Victory"})"));
  Packages::Default().Put("lang_Spanish", std::make_shared<TextAsset>(R"({"Win": "Victoria"})"));
  EXPECT_EQ(Localization::Translate("Win"), "Victory");

  std::vector<std::string> heard;
  // The listener translates inside the notification, which shows that the new table is already in
  // use by then. Three calls give two entries, as setting Spanish again changes nothing.
  Localization::changed().AddListener([&] { heard.push_back(Localization::Translate("Win").value()); });
  for (const char* language : {"Spanish", "Spanish", "English"}) Localization::SetLanguage(language);
  EXPECT_THAT(heard, testing::ElementsAre("Victoria", "Victory"));
}

// The code composes some terms from texts, which carry the marks of Japanese phrases.
TEST_F(LocalizationTest, ATermComposedFromMarkedTextsIsFoundWithoutTheMarks) {
  Packages::Default().Put("lang_Japanese", std::make_shared<TextAsset>(R"({"80S 勝利": "80秒以内に勝利"})"));
  Localization::SetLanguage("Japanese");
  // U+2060 stands inside the term here but not in the key of the table.
  EXPECT_EQ(Localization::Translate("80S 勝\u2060利"), "80秒以内に勝利");
}

TEST_F(LocalizationTest, OnlyAKnownLanguageIsRemembered) {
  Localization::SetLanguage("Korean");
  EXPECT_THAT([] { Localization::SetLanguage("Latin"); }, FailsNaming("Latin"));
  EXPECT_EQ(Preferences::GetString("language"), "Korean");

  for (const auto& [saved, expected] : {std::pair{"Korean", "Korean"}, {"Latin", "English"}}) {
    // The run has to end before the preference is written, so that language() reads the saved
    // value afresh. A saved name that is not known gives English instead of a failure.
    EndRun();
    Preferences::SetString("language", saved);
    EXPECT_EQ(Localization::language(), expected);
  }
}

}  // namespace
