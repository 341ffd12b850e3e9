/*
 * Asks a package's server for its version or manifest and gives the outcome as an UpdateResult.
 * Both coroutines send a request through Fetch, suspend until it is done, and read it through
 * BodyOf, which fails on anything but a good answer. A manifest is staged in the store first, and
 * installed once the store lacks nothing.
 */
#include "engine/assets/package.h"
#include "engine/device/clock.h"

namespace {

// Holds the request by reference, so the request must outlive the wait; here both live in the
// coroutine's frame.
Until Answered(HttpRequest& request) {
  return Until([&request] { return request.done(); });
}

}  // namespace

// The stamp keeps caches on the way from answering with an old version.
Task<UpdateResult> Package::RequestVersion(bool appendTimeStamp, std::chrono::milliseconds timeout) {
  std::string file(kVersionFileName);
  if (appendTimeStamp) file += fmt::format("?{}", Clock::Now().time_since_epoch() / 1ms);
  HttpRequest request = Fetch(file, timeout);
  co_await Answered(request);
  co_return UpdateResult::Of([&] { return ParseVersion(BodyOf(request)); });
}

Task<UpdateResult> Package::UpdateManifest(std::string version, bool saveVersion,
                                           std::chrono::milliseconds timeout) {
  // A version that yields no file name ends here, before a request is sent.
  const UpdateResult file = UpdateResult::Of([&] { return ManifestFileName(version); });
  if (!file.succeeded()) co_return file;
  HttpRequest request = Fetch(ManifestFileName(version), timeout);
  co_await Answered(request);
  co_return UpdateResult::Of([&] {
    Manifest manifest = Manifest::Parse(BodyOf(request));
    // Comes before Stage, so a manifest of another version never reaches the store.
    if (manifest.version != version) Fail("the manifest is of {}, not of {}", manifest.version, version);
    _store.Stage(std::move(manifest), saveVersion);
    if (_store.Lacking().empty()) InstallUpdate();
    return version;
  });
}

// In offline mode there is no URL, and the request is refused.
HttpRequest Package::Fetch(std::string_view fileName, std::chrono::milliseconds timeout) const {
  std::string url;
  if (!_remoteUrl.empty())
    url = fmt::format("{}{}{}", _remoteUrl, _remoteUrl.ends_with('/') ? "" : "/", fileName);
  return HttpRequest({.url = url, .timeout = timeout});
}

const std::string& Package::BodyOf(const HttpRequest& finished) const {
  const HttpResponse& response = finished.response();
  // Checked first, so that offline the failure names the package and not the refused request.
  if (_remoteUrl.empty()) Fail("the package {} is in offline mode", _name);
  if (!response.answered()) Fail("{}", response.error);
  if (!response.ok()) Fail("the server answered {}", response.status);
  return response.body;
}

void Package::InstallUpdate() {
  if (_store.InstallStaged()) _cache.Clear();
}
