// Fetches the bundles that an updated manifest names and this device lacks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/manifest.h"
#include "engine/scene/signal.h"
#include "engine/scene/task.h"

class Package;

// How one step of an update ended.
struct UpdateResult {
  std::string error;
  std::string version;  // The remote one.

  bool succeeded() const { return error.empty(); }

  // Runs `step`, which gives the version or fails.
  static UpdateResult Of(const std::function<std::string()>& step);
};

// Its destruction abandons the download; the files that have arrived need not be fetched again.
class Downloader : public Object {
 public:
  // Total files, files done, total bytes, bytes done.
  Signal<int, int, int64_t, int64_t> onProgress;
  // The name of a file that has used up its retries, and its last error.
  Signal<std::string, std::string> onError;

  // `retries` more attempts follow a file's first.
  Downloader(Package& package, int maxConcurrent, int retries);

  int totalCount() const { return static_cast<int>(_bundles.size()); }
  int64_t totalBytes() const;

  // The package moves to the new version once the last file is in. The first file given up ends the download.
  Task<UpdateResult> Download();

 private:
  struct Transfer;

  Transfer Start(const BundleInfo& bundle, int attempt) const;
  // Saves the bundle when it is in, and tries again after a failure. Gives the error of a file given up.
  std::string Advance(Transfer& transfer) const;

  Package& _package;
  std::vector<BundleInfo> _bundles;
  size_t _maxConcurrent;
  int _retries;
};
