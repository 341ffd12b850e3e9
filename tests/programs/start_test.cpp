/*
 * Runs the built game and its playtest tool as separate processes, on a private copy per test, and
 * judges them by exit status, printed text and the files they leave behind. Run is the one way in:
 * it starts a program through the shell, waits for it and reads back both output streams. The
 * helpers above it turn that result into the expectation that a bad input ends a program with one
 * line of error. A test's starts share one data folder, so a later start meets what an earlier one
 * saved.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/base/run_local.h"
#include "engine/device/files.h"
#include "engine/device/preferences.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;

struct Outcome {
  int status;
  std::string out;
  std::string errors;
};

// A copy of the built programs and their package, which a test may damage. They run from another folder.
class StartTest : public testing::Test {
 protected:
  StartTest() {
    for (const std::string name : {"hedgerow", "playtest", "package"}) {
      fs::copy(Files::ProgramFolder() + "/../" + name, home / name, fs::copy_options::recursive);
    }
    Files::Write(home / "script", "until UIHome\nscreens\n");
  }

  Outcome Run(const std::string& environment, const std::string& program,
              const std::string& arguments) const {
    // The programs start in / so that nothing can be found by a path relative to the build. A hang
    // is cut off after 60 seconds; timeout then exits with 124, which is neither EXIT_SUCCESS nor
    // EXIT_FAILURE, so the status checks catch it.
    const std::string command =
        fmt::format("cd / && env {1} timeout 60 {0}/{2} --data-dir {0}/data {3} >{0}/out 2>{0}/errors",
                    home.path(), environment, program, arguments);
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), Files::Read(home / "out"), Files::Read(home / "errors")};
  }
  Outcome Playtest() const { return Run("", "playtest", home / "script"); }

  static void ExpectOneError(const Outcome& outcome, const std::string& thing) {
    EXPECT_EQ(outcome.status, EXIT_FAILURE);
    // MatchesRegex must match the whole text, so this demands exactly one non-empty line ending in
    // a newline; a second line fails it.
    EXPECT_THAT(outcome.errors, AllOf(HasSubstr(thing), MatchesRegex("[^\n]+\n")));
  }
  void ExpectBothRefuse(const std::string& file) const {
    ExpectOneError(Playtest(), file);
    // The offscreen driver gives the game a display of sorts, so that its one error is about the
    // file and not about the display.
    ExpectOneError(Run("SDL_VIDEODRIVER=offscreen", "hedgerow", ""), file);
  }

  std::string PackedFile(const std::string& package, std::string_view part) const {
    for (const auto& entry : fs::directory_iterator(home / ("package/" + package))) {
      if (entry.path().filename().string().find(part) != std::string::npos) return entry.path();
    }
    Fail("no file of {} is named like {}", package, part);
  }

  TempFolder home;
};

TEST_F(StartTest, FindsItsPackageFromAnyWorkingDirectory) {
  const Outcome outcome = Playtest();
  EXPECT_EQ(outcome.status, EXIT_SUCCESS);
  EXPECT_THAT(outcome.out, HasSubstr("UIHome"));
  EXPECT_EQ(outcome.errors, "");
}

TEST_F(StartTest, WithNoDisplayTheGameSaysSoInOneLineAndHowToPlayWithoutOne) {
  const Outcome outcome =
      Run("-u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER", "hedgerow", "");
  ExpectOneError(outcome, "no display");
  EXPECT_THAT(outcome.errors,
              AllOf(HasSubstr("desktop session"), HasSubstr("./run build makes build/playtest")));
}

TEST_F(StartTest, AGarbledOrMissingPartOfThePackageEndsItWithOneError) {
  for (const std::string& file : {PackedFile("GameAsset", ".manifest"), PackedFile("GameAsset", "HeroCfg-"),
                                  PackedFile("BuiltIn", "start_scene-")}) {
    const std::string sound = Files::Read(file);
    std::string garbled = sound;
    // Flips one bit in the middle byte: the text surely differs while its length stays the same.
    garbled[garbled.size() / 2] ^= 1;
    Files::Write(file, garbled);
    ExpectBothRefuse(file);
    // Neither program may have repaired or replaced the damaged file.
    EXPECT_EQ(Files::Read(file), garbled);
    fs::remove(file);
    ExpectBothRefuse(file);
    // Puts the part back, so that the next round has only its own file at fault.
    Files::Write(file, sound);
  }
}

TEST_F(StartTest, ASaveThatIsNoDatabaseEndsItWithOneErrorAndIsLeftAlone) {
  const std::string save = home / "data/preferences.db";
  const std::string text = "These are my notes on radishes, and no database at all.";
  Files::Write(save, text);
  ExpectBothRefuse(save);
  EXPECT_EQ(Files::Read(save), text);
}

// Noon on 1 January 2040, when Unix seconds no longer fit in 32 bits; then 23:00 the same day.
TEST_F(StartTest, AClockSetPast2038IsStampedWholeAndItsDayIsResetOnce) {
  constexpr int64_t kNoonIn2040 = 2'209'032'000;
  constexpr int64_t kElevenHours = 11 * 3600;
  // Long enough for a stamp on a day that has been started before.
  Files::Write(home / "script", "until UIHome\nwait 2\n");
  // The program has ended by the time the save is opened here. The parsed JSON holds its own data,
  // so it outlives EndRun, which closes this run before the next start.
  const auto savedRoleAfterAStartAt = [this](int64_t now) {
    const Outcome outcome = Run("", "playtest", fmt::format("--now {} {}", now, home / "script"));
    EXPECT_EQ(outcome.status, EXIT_SUCCESS) << outcome.errors;
    Preferences::Open(home / "data/preferences.db");
    const auto role = nlohmann::json::parse(Preferences::GetString("RoleModel", "{}"));
    EndRun();
    return role;
  };
  for (const int64_t now : {kNoonIn2040, kNoonIn2040 + kElevenHours}) {
    SCOPED_TRACE(now);
    const auto role = savedRoleAfterAStartAt(now);
    // The type of the default decides the type that value() returns. With a plain 0 it would be
    // int, and 2209032000 would wrap to -2085935296.
    EXPECT_THAT(role.value("LogoutTime", int64_t{0}), AllOf(testing::Ge(now), testing::Lt(now + 60)));
    // The second start reads the first one's save eleven hours later on the same day, so the count
    // must stay at 1 and not reach 2.
    EXPECT_EQ(role.value("LoginDays", 0), 1);
  }
}

TEST_F(StartTest, AScriptThatCannotBeReadIsNoSuccess) {
  ExpectOneError(Run("", "playtest", home / "package"), home / "package");
}

}  // namespace
