// A fresh folder that is removed, with all in it, when the object goes.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/log.h"

class TempFolder {
 public:
  TempFolder() {
    if (!mkdtemp(_path.data())) Fail("cannot make {}", _path);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return _path; }
  std::string operator/(const std::string& name) const { return _path + "/" + name; }

 private:
  std::string _path = std::filesystem::temp_directory_path() / "hedgerow-XXXXXX";
};
