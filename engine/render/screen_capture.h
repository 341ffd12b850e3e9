// Lets the game ask for a picture of the screen. Whoever draws the frames takes it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/run_local.h"

class ScreenCapture {
 public:
  // The next frame that is drawn is saved to `file`, as a PNG.
  static void Request(std::string file) { RunLocal<ScreenCapture>()._files.push_back(std::move(file)); }
  static std::vector<std::string> TakeRequests() {
    return std::exchange(RunLocal<ScreenCapture>()._files, {});
  }

 private:
  std::vector<std::string> _files;
};
