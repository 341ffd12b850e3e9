/*
 * Feeds short scripts to RunScript and checks what it prints and how it fails. Failures are
 * matched by a part of the exception's message and need only a bare Driver, while the tests that
 * print text first start a game whose save puts the tutorial bubble on screen. Printed output and
 * log go to separate streams, so a warning cannot hide among the lines under test.
 */
#include "tools/playtest/script.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/ui/text.h"
#include "tests/support/play_test.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Script, AStepThatCannotBeDoneNamesItsLine) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"# a comment\n\njump", "line 3 (jump): there is no command jump"},
      {"wait", "expected wait SECONDS"},
      {"wait soon", "\"soon\" is not a number"},
      {"tap \"UINothing/a b\" # why not", "there is no UINothing/a b"},
      {"until UINothing 0", "UINothing did not show within 0 s"},
  };
  Driver driver;
  for (const auto& [text, message] : cases) {
    std::istringstream script(text);
    std::ostringstream out;
    EXPECT_THAT([&] { RunScript(driver, script, out, out); },
                ThrowsMessage<std::exception>(HasSubstr(message)));
  }
}

TEST(Script, AnErrorInTheGamesLogFailsTheStep) {
  Driver driver;
  // Logging does not throw by itself; the error surfaces at the driver's next step.
  Log::Error("the shed is on fire");
  EXPECT_THAT([&] { driver.Step(); }, ThrowsMessage<std::exception>(HasSubstr("the shed is on fire")));
}

constexpr std::string_view kBubble = "UIGuide/m_goTip/m_textTip";

class ScriptOnASave : public PlayTest {
 protected:
  std::string Run(const std::string& text) {
    std::istringstream script(text);
    std::ostringstream out;
    std::ostringstream log;
    RunScript(play(), script, out, log);
    EXPECT_THAT(log.str(), testing::Not(HasSubstr("warning")));
    return out.str();
  }
};

// A line of output for each line on screen, without the blanks at its end.
TEST_F(ScriptOnASave, LinesPrintATextAsItIsWrapped) {
  Start({{"RoleModel", R"({"GuideId":1})"}});
  EXPECT_EQ(Run(fmt::format("until {0}\nwait 1\nlines {0}\ntext {0}", kBubble)),
            "There you are! The scarecrows\n"
            "have climbed off their poles,\n"
            "and they want our garden.\n"
            "There you are! The scarecrows have climbed off their poles, and they want our garden.\n");
}

// A word too long for the bubble at its size shrinks the font, until the word is whole on one line.
TEST_F(ScriptOnASave, LinesAreThoseOfAShrunkTextAtItsSize) {
  const std::string word = "Radishandparsnipandpotatoandleekpatches";
  Start({{"RoleModel", R"({"GuideId":1})"}});
  play().Until(kBubble);
  const Ref<Text> text = Driver::Find(kBubble)->GetComponent<Text>();
  text->SetText(word);
  EXPECT_EQ(Run(fmt::format("lines {}", kBubble)), word + "\n");
  // Shrinking changes only the size used by the layout, and the size asked for on the text stays
  // as it was.
  EXPECT_LT(text->layout().fontSize(), text->fontSize());
}

}  // namespace
