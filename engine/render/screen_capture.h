// Lets the game ask for a picture of the screen. Whoever draws the frames takes it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/run_local.h"
#include "engine/device/data_folder.h"

class ScreenCapture {
 public:
  // The next frame that is drawn is saved to `file`, as a PNG.
  static void Request(std::string file) { RunLocal<ScreenCapture>()._files.push_back(std::move(file)); }
  static std::vector<std::string> TakeRequests() {
    return std::exchange(RunLocal<ScreenCapture>()._files, {});
  }

  // Where a player's captures belong. Empty stands for "captures" in the data folder.
  static void SetFolder(std::string folder) { RunLocal<ScreenCapture>()._folder = std::move(folder); }
  static std::string folder() {
    const std::string& chosen = RunLocal<ScreenCapture>()._folder;
    return chosen.empty() ? DataFolder::Get() + "/captures" : chosen;
  }

 private:
  std::string _folder;
  std::vector<std::string> _files;
};
