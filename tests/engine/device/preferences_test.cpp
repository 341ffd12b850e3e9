/*
 * Checks that preferences survive restarts with their types, and that a bad file, missing
 * permissions, a full disk or a killed process never leaves a half-made save. The fixture keeps
 * one file in a temporary folder, and Restart ends the run and opens that file again. Two guards
 * change limits or rights of the whole process for a scope, so the block in which they live
 * decides which saves fail.
 */
#include "engine/device/preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/device/files.h"
#include "tests/support/run_test.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// No file of this process can grow past `bytes` while it lives.
class FullDisk {
 public:
  // With the signal ignored, a write past the limit returns an error instead of killing the
  // process. The hard limit is left alone, because an ordinary process could not raise it again in
  // the destructor.
  explicit FullDisk(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &_usual);
    const rlimit full{bytes, _usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_usual); }

 private:
  rlimit _usual{};
};

// Permissions do not bind root, so root is someone else while it lives.
class OrdinaryUser {
 public:
  // Changes the effective user only. The real one stays root, which is what lets the destructor
  // switch back. For anyone but root this changes nothing.
  OrdinaryUser() { EXPECT_EQ(seteuid(_user == 0 ? kNobody : _user), 0); }
  ~OrdinaryUser() { EXPECT_EQ(seteuid(_user), 0); }

 private:
  static constexpr uid_t kNobody = 65534;

  uid_t _user = geteuid();
};

class PreferencesTest : public RunTest {
 protected:
  void Restart() {
    EndRun();
    Preferences::Open(file);
  }

  void SaveGold(int gold) {
    Restart();
    Preferences::SetInt("gold", gold);
    EndRun();
  }

  // After the refused open, a value is set and the run ended, to show that not even a later save
  // touches the file.
  void ExpectRefusedAndUntouched() {
    const std::string before = Files::Read(file);
    EXPECT_THAT([&] { Preferences::Open(file); }, FailsNaming(file));
    Preferences::SetInt("gold", 1);
    EndRun();
    EXPECT_EQ(Files::Read(file), before);
  }

  // Runs in the child process until SIGKILL. Both values belong to one commit, and the yield
  // between them invites a kill at the worst moment. The 9000 spaces make each save bulkier;
  // std::stoi stops at them when the number is read back.
  [[noreturn]] void BuyUntilKilled() {
    Preferences::Open(file);
    for (int paid = Preferences::GetInt("paid") + 1;; ++paid) {
      Preferences::SetInt("paid", paid);
      std::this_thread::yield();
      Preferences::SetString("bought", std::to_string(paid) + std::string(9000, ' '));
      Preferences::Commit();
      if (paid % 50 == 0) Preferences::Flush();
    }
  }

  TempFolder folder;
  const std::string file = folder / std::string(Preferences::kFileName);
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossRunsInTheOneFile) {
  // The suffix keeps the zero byte inside the string, and the text serves as both key and value.
  const std::string awkward = "'); DROP TABLE preferences; --\0菜"s;
  Restart();
  Preferences::SetInt("gold", 5);
  Preferences::SetString("digits", "12");
  Preferences::Commit();
  Preferences::SetInt("gold", -7);
  Preferences::SetString(awkward, awkward);
  Preferences::SetString("blank", "");
  EndRun();
  // Nothing may be left beside the file once the run has ended.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);

  Restart();
  EXPECT_EQ(Preferences::GetInt("gold"), -7);
  EXPECT_EQ(Preferences::GetString("digits"), "12");
  // "12" was stored as a string, so asking for a number gives the fallback and not 12.
  EXPECT_EQ(Preferences::GetInt("digits", 3), 3);
  EXPECT_EQ(Preferences::GetString(awkward), awkward);
  EXPECT_EQ(Preferences::GetString("blank", "fallback"), "");
  EXPECT_FALSE(Preferences::HasKey("other"));
}

TEST_F(PreferencesTest, AFileThatIsNoWholeDatabaseIsRefused) {
  SaveGold(5);
  const std::string good = Files::Read(file);
  for (const std::string& bad : {"a letter to a friend"s, good.substr(0, good.size() / 2)}) {
    Files::Write(file, bad);
    ExpectRefusedAndUntouched();
  }
}

TEST_F(PreferencesTest, AReadOnlyFileOrFolderIsRefused) {
  SaveGold(5);
  // First the folder is read-only and the file writable, then the other way round. The last round
  // leaves the folder writable, so it can be deleted afterwards.
  for (const auto& [folderMode, fileMode] : {std::pair{0555, 0666}, {0777, 0444}}) {
    fs::permissions(file, static_cast<fs::perms>(fileMode));
    fs::permissions(folder.path(), static_cast<fs::perms>(folderMode));
    // Comes after the permissions are set, since the other user does not own the files and could
    // not change them.
    const OrdinaryUser user;
    ExpectRefusedAndUntouched();
  }
}

TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndKeepsTheLastGoodSave) {
  SaveGold(5);
  Restart();
  {
    const FullDisk full(50'000);
    // The bag of 100,000 bytes cannot fit under the limit of 50,000. Gold is saved along with it
    // or not at all, so neither 4 nor 3 reaches the file and 5 remains.
    Preferences::SetString("bag", std::string(100'000, 'x'));
    for (const int gold : {4, 3}) {
      Preferences::SetInt("gold", gold);
      Preferences::Flush();
    }
    // Ends the run while the limit still holds, so the last save fails as well.
    EndRun();
  }
  ExpectOneErrorNaming(file);
  Restart();
  EXPECT_EQ(Preferences::GetInt("gold"), 5);
  EXPECT_FALSE(Preferences::HasKey("bag"));
}

TEST_F(PreferencesTest, WhatAFullDiskRefusedIsSavedOnceThereIsRoom) {
  Restart();
  {
    const FullDisk full(0);
    Preferences::SetInt("gold", 4);
    Preferences::SetInt("seeds", 1);
    Preferences::Flush();
  }
  ExpectOneErrorNaming(file);
  // Gold is set again but seeds is not, so finding seeds after the restart proves that the refused
  // values were kept for the next save.
  Preferences::SetInt("gold", 3);
  Restart();
  EXPECT_EQ(Preferences::GetInt("gold"), 3);
  EXPECT_EQ(Preferences::GetInt("seeds"), 1);
}

TEST_F(PreferencesTest, AKillLeavesWholeCommits) {
  // Goes on past 25 kills until some commit has been saved, or the comparison below might hold for
  // 0 and 0 alone.
  for (int kills = 0; kills < 25 || Preferences::GetInt("paid") == 0; ++kills) {
    ASSERT_LT(kills, 300) << "nothing is ever saved";
    // Closes the file before the fork, so the child does not inherit an open one.
    EndRun();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) BuyUntilKilled();
    // The delay grows from 2 ms by one each round, so the kills land at different points of the
    // work.
    std::this_thread::sleep_for(std::chrono::milliseconds(2 + kills));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    Restart();
    ASSERT_EQ(std::stoi(Preferences::GetString("bought", "0")), Preferences::GetInt("paid"));
  }
}

}  // namespace
