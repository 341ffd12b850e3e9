// The files of one package: those that shipped with the program, and those that updates have brought.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/decryption_service.h"
#include "engine/assets/manifest.h"

class BundleStore {
 public:
  // Unpacks one bundle; fails, naming the file. It may outlive the store.
  using Reader = std::function<std::string()>;

  // A store of nothing.
  BundleStore() = default;
  // Fails, naming the file, when the shipped manifest cannot be read. `downloads` may be empty.
  BundleStore(std::string shipped, std::string downloads,
              std::shared_ptr<const DecryptionService> decryption);

  const Manifest& manifest() const { return _manifest; }
  std::string PathOf(const BundleInfo& bundle) const;
  Reader ReaderOf(const BundleInfo& bundle) const;

  // An update is staged, and takes the installed version's place only when all of it is here.

  void Stage(Manifest manifest, bool remember);
  // The bundles of the staged version that are neither shipped nor downloaded and sound.
  std::vector<BundleInfo> Lacking() const;
  // Fails when `file` is not what the manifest promised.
  void Save(const BundleInfo& bundle, std::string_view file) const;
  // Fails while a bundle is lacking. False when nothing was staged.
  bool InstallStaged();

 private:
  struct Update {
    Manifest manifest;
    bool remember;
  };

  bool IsShipped(const BundleInfo& bundle) const { return _shippedFiles.contains(bundle.fileName()); }
  void ResumeDownloadedVersion();

  std::string _shipped;
  std::string _downloads;
  std::shared_ptr<const DecryptionService> _decryption;
  std::set<std::string> _shippedFiles;
  Manifest _manifest;
  std::optional<Update> _staged;
};
