/*
 * Downloads the bundles that the staged manifest lacks, several at once, and then has the package
 * install the update. Download looks at its transfers once a frame, and Advance saves, restarts or
 * gives up each one. The list of bundles is taken at construction, so the manifest must be staged
 * before that.
 */
#include "engine/assets/downloader.h"

#include <algorithm>

#include "engine/assets/package.h"

namespace {

constexpr auto kLongestSilence = 60s;

}  // namespace

UpdateResult UpdateResult::Of(const std::function<std::string()>& step) {
  try {
    return {.version = step()};
  } catch (const std::exception& failure) {
    return {.error = failure.what()};
  }
}

struct Downloader::Transfer {
  // Points into _bundles, which does not change after construction.
  const BundleInfo* bundle;
  int attempt;
  HttpRequest request;
  bool saved = false;
};

Downloader::Downloader(Package& package, int maxConcurrent, int retries)
    : _package(package),
      _bundles(package._store.Lacking()),
      _maxConcurrent(std::max(maxConcurrent, 1)),
      _retries(retries) {}

int64_t Downloader::totalBytes() const {
  int64_t bytes = 0;
  for (const BundleInfo& bundle : _bundles) bytes += bundle.size;
  return bytes;
}

Task<UpdateResult> Downloader::Download() {
  std::vector<Transfer> transfers;
  size_t started = 0;
  int savedCount = 0;
  int64_t savedBytes = 0;
  // When nothing is lacking, this is skipped and the update is installed at once.
  while (savedCount < totalCount()) {
    while (started < _bundles.size() && transfers.size() < _maxConcurrent) {
      transfers.push_back(Start(_bundles[started++], 0));
    }
    co_await NextFrame();
    int64_t bytesUnderWay = 0;
    for (Transfer& transfer : transfers) {
      const BundleInfo& bundle = *transfer.bundle;
      if (const std::string error = Advance(transfer); !error.empty()) {
        // Made before the handlers run, so that nothing of the downloader is needed after them.
        const UpdateResult result{.error = fmt::format("{}: {}", bundle.fileName(), error)};
        onError.Invoke(bundle.fileName(), error);
        co_return result;
      }
      (transfer.saved ? savedBytes : bytesUnderWay) += transfer.request.receivedBytes();
    }
    savedCount += static_cast<int>(std::erase_if(transfers, std::mem_fn(&Transfer::saved)));
    onProgress.Invoke(totalCount(), savedCount, totalBytes(), savedBytes + bytesUnderWay);
  }
  co_return UpdateResult::Of([this] {
    _package.InstallUpdate();
    return _package.version();
  });
}

Downloader::Transfer Downloader::Start(const BundleInfo& bundle, int attempt) const {
  return {&bundle, attempt, _package.Fetch(bundle.fileName(), kLongestSilence)};
}

std::string Downloader::Advance(Transfer& transfer) const {
  try {
    const bool done = transfer.request.done();
    if (done) _package._store.Save(*transfer.bundle, _package.BodyOf(transfer.request));
    // Stops an overlong transfer while it is still running; a finished one has been checked by
    // Save.
    if (transfer.request.receivedBytes() > transfer.bundle->size) Fail("it is longer than the manifest says");
    transfer.saved = done;
  } catch (const std::exception& failure) {
    // Attempts count from 0: with 2 retries, attempts 0 and 1 are replaced and a failure of
    // attempt 2 is final.
    if (transfer.attempt >= _retries) return failure.what();
    transfer = Start(*transfer.bundle, transfer.attempt + 1);
  }
  return {};
}
