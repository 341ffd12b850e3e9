// A set of assets that are found by bare name, and the run's packages.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/asset_cache.h"
#include "engine/assets/asset_handle.h"
#include "engine/assets/bundle_store.h"
#include "engine/assets/downloader.h"
#include "engine/device/http.h"
#include "engine/scene/template.h"

struct PackageParameters {
  std::shared_ptr<const DecryptionService> decryption;
  // Where a copy of the package's folder is served. Empty is offline mode: all bundles ship with the program.
  std::string remoteUrl;
  // The package's own folder; empty for the one of its name in Packages::Root().
  std::string folder;
  // How many bytes of assets that nothing holds are kept decoded.
  size_t idleBudget = size_t{32} << 20;
};

class Package {
 public:
  explicit Package(std::string name) : _name(std::move(name)) {}
  Package(const Package&) = delete;
  Package& operator=(const Package&) = delete;

  // Done when it returns. A failure is logged and leaves the package empty.
  Task<bool> Initialize(PackageParameters parameters);

  const std::string& name() const { return _name; }
  const Manifest& manifest() const { return _store.manifest(); }
  const std::string& version() const { return manifest().version; }
  bool Contains(std::string_view name) const;

  // A missing asset, or one that is no T, loads as nothing. So does a damaged one, which is logged once.
  // T is a Resource, or GameObject for a template.
  template <class T>
  AssetHandle LoadSync(std::string_view name) {
    return {Load(KindOf<T>(), name), 0};
  }
  // Done on the next frame.
  template <class T>
  AssetHandle LoadAsync(std::string_view name) {
    return {Load(KindOf<T>(), name), Time::frame() + 1};
  }
  // As a ResourceResolver: fails where a load gives nothing.
  ResourcePtr Resolve(std::string_view kind, std::string_view name);
  // Of a file that was packed as it is; empty when there is none.
  std::string RawFilePath(std::string_view name) const;

  // Adds an asset from memory, over any packed one of that name.
  void Put(std::string name, ResourcePtr asset);

  // An update is these two steps and a Downloader. They log nothing, and fail in offline mode. Until the last
  // bundle is in, the installed version stays in use.
  Task<UpdateResult> RequestVersion(bool appendTimeStamp, std::chrono::milliseconds timeout);
  // With `saveVersion`, later runs start from the new version too.
  Task<UpdateResult> UpdateManifest(std::string version, bool saveVersion, std::chrono::milliseconds timeout);

 private:
  friend class Downloader;

  template <class T>
  static constexpr std::string_view KindOf() {
    return std::conditional_t<std::is_same_v<T, GameObject>, Template, T>::kKind;
  }

  ResourcePtr Load(std::string_view kind, std::string_view name);
  // Null when it is missing; fails when it is damaged.
  ResourcePtr Find(std::string_view kind, std::string_view name);
  ResourcePtr FindSprite(std::string_view path);
  ResourcePtr Decode(const std::string& name, const AssetInfo& info);
  HttpRequest Fetch(std::string_view fileName, std::chrono::milliseconds timeout) const;
  const std::string& BodyOf(const HttpRequest& finished) const;
  void InstallUpdate();

  std::string _name;
  std::string _remoteUrl;
  BundleStore _store;
  AssetCache _cache{0};
  std::map<std::string, ResourcePtr, std::less<>> _added;
  std::vector<ResourcePtr> _templates;  // Refs into a template do not hold it, so it stays for good.
  std::set<std::string> _decoding;
  std::set<std::string> _reported;  // The failures that have been logged.
};

namespace Packages {

// The package of that name, made if there is none yet. It lasts for the run.
Package& Create(const std::string& name);
// Fails when there is none.
Package& Get(std::string_view name);
void SetDefault(Package& package);
// An empty, nameless package until another is set.
Package& Default();

inline constexpr std::string_view kBuiltInName = "BuiltIn";
// The unscrambled package of what must show before any other is up. It initialises itself.
Package& BuiltIn();

// The folder of all packages' folders: "package", beside the program or one level up, unless it was set.
const std::string& Root();
void SetRoot(std::string folder);

}  // namespace Packages
