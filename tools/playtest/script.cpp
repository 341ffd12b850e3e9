/*
 * Reads a script line by line, splits each into words, looks the first up in a table of commands
 * and runs it on the driver. The table holds the usage and the permitted number of arguments,
 * which are checked before a command runs, so the commands index their words without checking
 * again. After each line the game's log is passed on, and a failure is raised again with the
 * line's number and text.
 */
#include "tools/playtest/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iomanip>
#include <sstream>

#include "client/util/format.h"
#include "tools/playtest/campaign/campaign.h"
#include "tools/playtest/monkey.h"

namespace {

struct Call {
  Driver& driver;
  std::ostream& out;
  std::vector<std::string> words;

  // Meant for commands whose optional second argument is a time in seconds.
  double Patience() const { return words.size() > 1 ? ParseFloat(words[1]) : Driver::kPatience; }
};

struct Command {
  // Doubles as the key and the error message: the name is what precedes the first space, or all of
  // it for "screens".
  std::string_view usage;
  size_t leastWords;
  size_t mostWords;
  void (*run)(const Call&);

  std::string_view name() const { return usage.substr(0, usage.find(' ')); }
};

void Tap(const Call& call) {
  // The table allows one or two words: one is a path, two are coordinates.
  if (call.words.size() == 1) {
    call.driver.Tap(call.words[0]);
  } else {
    call.driver.Tap(Vec2(ParseFloat(call.words[0]), ParseFloat(call.words[1])));
  }
}

void PrintScreens(const Call& call) { call.out << fmt::format("{}\n", fmt::join(Driver::Screens(), " ")); }

void PrintLines(const Call& call) {
  for (const std::string& line : Driver::LinesOf(call.words[0])) call.out << line << '\n';
}

void PlayCampaign(const Call& call) {
  Campaign::Ambition ambition;
  if (!call.words.empty()) ambition.levels = ParseInt(call.words[0]);
  const auto print = [&](const Campaign::BattleReport& battle) {
    // Flushed per battle, so that progress shows during a long campaign and not only when the
    // command ends.
    call.out << battle.line() << '\n' << std::flush;
  };
  if (!Campaign::Play(call.driver, ambition, print)) Fail("the player is stuck, and gives up");
}

// The numbers are the fewest and most arguments, not counting the name. The lambdas capture
// nothing, which lets them convert to plain function pointers.
constexpr auto kCommands = std::to_array<Command>({
    {"wait SECONDS", 1, 1, [](const Call& call) { call.driver.Wait(ParseFloat(call.words[0])); }},
    {"until PATH [SECONDS]", 1, 2,
     [](const Call& call) { call.driver.Until(call.words[0], call.Patience()); }},
    {"gone PATH [SECONDS]", 1, 2, [](const Call& call) { call.driver.Gone(call.words[0], call.Patience()); }},
    {"tap PATH | tap X Y", 1, 2, Tap},
    {"drag PATH PATH", 2, 2, [](const Call& call) { call.driver.Drag(call.words[0], call.words[1]); }},
    {"text PATH", 1, 1, [](const Call& call) { call.out << Driver::TextOf(call.words[0]) << '\n'; }},
    {"lines PATH", 1, 1, PrintLines},
    {"screens", 0, 0, PrintScreens},
    {"shot FILE.png", 1, 1, [](const Call& call) { call.driver.Shot(call.words[0]); }},
    {"monkey COUNT", 1, 1, [](const Call& call) { RunMonkey(call.driver, ParseInt(call.words[0])); }},
    {"campaign [LEVELS]", 0, 1, PlayCampaign},
});

std::vector<std::string> WordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream stream(line);
  // A # starts a comment only at the beginning of a word, and quotes keep spaces: tap "My
  // Screen/row" # note gives two words, the second being My Screen/row.
  for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);)
    words.push_back(word);
  return words;
}

void RunLine(Driver& driver, const std::string& line, std::ostream& out) {
  const std::vector<std::string> words = WordsOf(line);
  // Blank lines and pure comments do nothing.
  if (words.empty()) return;
  const auto command = std::ranges::find(kCommands, words.front(), &Command::name);
  if (command == kCommands.end()) Fail("there is no command {}", words.front());
  const Call call{driver, out, {words.begin() + 1, words.end()}};
  if (call.words.size() < command->leastWords || call.words.size() > command->mostWords) {
    Fail("expected {}", command->usage);
  }
  command->run(call);
  out.flush();
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& out, std::ostream& log) {
  const auto passLogOn = [&] {
    for (const Log::Entry& entry : driver.TakeLog()) {
      log << (entry.level == Log::Level::Warning ? "warning: " : "info: ") << entry.message << '\n';
    }
  };
  std::string line;
  // Every line is counted, blank ones included, so the number matches the script in an editor.
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      RunLine(driver, line, out);
    } catch (const std::exception& failure) {
      // Passed on before failing, so that the warnings that led up to the failure are not lost.
      passLogOn();
      Fail("line {} ({}): {}", number, line, failure.what());
    }
    passLogOn();
  }
}
