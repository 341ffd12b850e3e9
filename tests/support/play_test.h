// A whole-game test: the shipped game under a Driver. It must log no warning and no error. Link
// tools_playtest.
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/run_local.h"
#include "engine/device/preferences.h"
#include "tests/support/temp_folder.h"
#include "tools/playtest/driver.h"

class PlayTest : public testing::Test {
 protected:
  // Values of the preferences by key, such as {"RoleModel", R"({"GuideId":22})"}.
  using Save = std::map<std::string, std::string>;

  static constexpr int64_t kNoon = 1'800'014'400;
  static constexpr int64_t kDay = 86'400;

  // A layout must hold at the size it is drawn for, on a squarer tablet and on a wide phone.
  static std::vector<DriverOptions> EveryWindowSize() {
    std::vector<DriverOptions> sizes;
    for (const auto& [width, height] : {std::pair(1334, 750), {1024, 768}, {2400, 1080}}) {
      DriverOptions& options = sizes.emplace_back();
      options.width = width;
      options.height = height;
    }
    return sizes;
  }

  // Starts the game on `save` and waits for the home screen. The tutorial is done unless `save` has a
  // RoleModel.
  void Start(Save save = {}, DriverOptions options = {}) {
    _driver.reset();
    save.try_emplace("RoleModel", R"({"GuideId":22})");
    options.dataDir = _folder.emplace().path();
    options.now = options.now.value_or(kNoon);
    Store(save, options.dataDir);
    _driver.emplace(options);
    WaitForHome();
  }

  void Restart(int64_t secondsLater = 0) {
    play().Restart(secondsLater);
    WaitForHome();
  }

  Driver& play() { return _driver.value(); }

  void TearDown() override {
    if (!_driver) return;
    for (const Log::Entry& entry : _driver->TakeLog())
      EXPECT_EQ(entry.level, Log::Level::Info) << entry.message;
  }

 private:
  static void Store(const Save& save, const std::string& folder) {
    Preferences::Open(fmt::format("{}/{}", folder, Preferences::kFileName));
    for (const auto& [key, value] : save) Preferences::SetString(key, value);
    EndRun();
  }

  // Its entrance has played by then.
  void WaitForHome() {
    play().Until("UIHome");
    play().Wait(1);
  }

  std::optional<TempFolder> _folder;
  std::optional<Driver> _driver;
};
