/*
 * Checks how the user's data folder is derived from XDG_DATA_HOME and HOME. Each case sets both
 * variables through a guard that puts the old values back, so cases do not affect each other.
 */
#include "engine/device/data_folder.h"

#include <cstdlib>

#include "tests/support/log_test.h"

namespace {

// Sets the two variables for as long as it lives; a null value unsets one.
class Environment {
 public:
  Environment(const char* dataHome, const char* home) {
    Set("XDG_DATA_HOME", dataHome);
    Set("HOME", home);
  }
  ~Environment() {
    Set("XDG_DATA_HOME", _dataHome ? _dataHome->c_str() : nullptr);
    Set("HOME", _home ? _home->c_str() : nullptr);
  }
  // A copy would put the old values back a second time, perhaps in the middle of another case.
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

 private:
  static std::optional<std::string> Get(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  }
  static void Set(const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); }

  // These initialisers run before the constructor's body, so the old values are saved before Set
  // overwrites them. They are copied into strings because setenv may invalidate what getenv
  // returned.
  std::optional<std::string> _dataHome = Get("XDG_DATA_HOME");
  std::optional<std::string> _home = Get("HOME");
};

TEST(DataFolderTest, TheUsersDefaultFollowsTheEnvironment) {
  struct Case {
    const char* dataHome;
    const char* home;
    const char* expected;
  };
  // An absolute XDG_DATA_HOME wins; unset, empty or relative, it gives way to HOME.
  const Case cases[] = {
      {"/srv/data", "/home/ann", "/srv/data/hedgerow"},
      {nullptr, "/home/ann", "/home/ann/.local/share/hedgerow"},
      {"", "/home/ann", "/home/ann/.local/share/hedgerow"},
      {"relative/data", "/home/ann", "/home/ann/.local/share/hedgerow"},
  };
  for (const Case& test : cases) {
    const Environment environment(test.dataHome, test.home);
    EXPECT_EQ(DataFolder::UserDefault("hedgerow"), test.expected)
        << (test.dataHome ? test.dataHome : "unset");
  }
}

TEST(DataFolderTest, WithNoHomeThereIsNoDefaultRatherThanOneInTheWorkingDirectory) {
  // The cast gives the list one element type, which a bare nullptr beside string literals would
  // not.
  for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
    const Environment environment(nullptr, home);
    EXPECT_THAT([] { DataFolder::UserDefault("hedgerow"); }, FailsNaming("HOME")) << (home ? home : "unset");
  }
}

}  // namespace
