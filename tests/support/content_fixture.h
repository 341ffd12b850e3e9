// A small content folder that a test writes and packs. Link tools_pack.
#pragma once

#include <string>
#include <vector>

#include "bundle_key.h"
#include "engine/assets/package.h"
#include "engine/device/files.h"
#include "tests/support/temp_folder.h"
#include "tools/pack/packer.h"
#include "tools/pack/unscrambler.h"

class ContentFixture {
 public:
  std::string content() const { return _folder / "content"; }
  std::string cache() const { return _folder / "cache"; }
  // For Packages::SetRoot.
  std::string root() const { return _folder / "package"; }
  // What a server hands out for an update.
  std::string packageFolder() const { return fmt::format("{}/{}", root(), Pack::kPackageName); }

  void Write(const std::string& path, std::string_view text) const {
    Files::Write(content() + "/" + path, text);
  }
  // Gives the content's errors. The asset kinds and components that it uses must be registered.
  std::vector<std::string> Pack() const {
    return Pack::PackContent({.content = content(), .output = root(), .cache = cache()});
  }

  // To initialise a package with what was packed.
  PackageParameters parameters(std::string remoteUrl = {}) const {
    return {std::make_shared<Pack::Unscrambler>(kBundleKey), std::move(remoteUrl), packageFolder()};
  }

 private:
  TempFolder _folder;
};
