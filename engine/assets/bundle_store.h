// The files of one package: those that shipped with the program, and those that updates have brought.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/decryption_service.h"
#include "engine/assets/manifest.h"
#include "engine/render/texture.h"

class BundleStore {
 public:
  // A store of nothing.
  BundleStore() = default;
  // Fails, naming the file, when the shipped manifest cannot be read. `downloads` may be empty.
  BundleStore(std::string shipped, std::string downloads,
              std::shared_ptr<const DecryptionService> decryption);

  const Manifest& manifest() const { return _manifest; }
  std::string PathOf(const BundleInfo& bundle) const;
  // Fails, naming the file, when it is missing or damaged.
  std::string Read(const BundleInfo& bundle) const;
  // The same failure, by size and hash alone.
  void Verify(const BundleInfo& bundle) const;
  // It may outlive the store. A damaged page is logged when first drawn, and stays clear.
  std::shared_ptr<const Texture> OpenPage(const PageInfo& page) const;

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

// Makes `manifest` the version that `folder` holds. Its bundles must be there already.
void WriteManifest(const Manifest& manifest, const std::string& folder);
