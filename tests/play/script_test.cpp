#include "tools/playtest/script.h"

#include <gmock/gmock.h>

#include <sstream>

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
  Log::Error("the shed is on fire");
  EXPECT_THAT([&] { driver.Step(); }, ThrowsMessage<std::exception>(HasSubstr("the shed is on fire")));
}

}  // namespace
