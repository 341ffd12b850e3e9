/*
 * Updates the package in three awaited steps: the remote version, its manifest, then the bundles
 * to download. Each step runs only if the one before succeeded, and PackageVersion carries the
 * version from the first to the second. While bundles load, the downloader's progress events drive
 * the bar and the text. StartUpdate then hides the panel, even when a step has ended early.
 */
#include "client/update/patch_logic.h"

#include <cmath>

#include "engine/assets/downloader.h"

namespace {

// Applies to the version request and to the manifest separately, so the two may take 120 seconds
// together.
constexpr auto kTimeout = 60s;
constexpr int kDownloadsAtOnce = 16;
constexpr int kRetries = 3;

}  // namespace

void PatchLogic::ScriptGenerator() {
  Bind(m_goUpdate, "UI/m_goUpdate");
  Bind(m_textDesc, "UI/m_goUpdate/m_textDesc");
  Bind(m_goProcess, "UI/m_goUpdate/m_goProcess");
  Bind(m_imgProcess, "UI/m_goUpdate/m_goProcess/m_imgProcess");
  Bind(m_goCurrentVersion, "UI/m_goUpdate/m_goCurrentVersion");
  Bind(m_textVersion, "UI/m_goUpdate/m_goCurrentVersion/m_textVersion");
  Bind(m_goRemoteVersion, "UI/m_goUpdate/m_goRemoteVersion");
  Bind(m_textRemoteVersion, "UI/m_goUpdate/m_goRemoteVersion/m_textRemoteVersion");
  Bind(m_textProcess, "UI/m_goUpdate/update/m_textProcess");
}

Task<> PatchLogic::StartUpdate() {
  co_await DoHotUpdate();
  m_goUpdate->SetActive(false);
}

Task<> PatchLogic::DoHotUpdate() {
  co_await NextFrame();
  Package& package = Packages::Get(AssetMgr::kPackageName);
  const bool answered = co_await FetchVersion(package);
  if (!answered) co_return;
  const UpdateResult manifest = co_await package.UpdateManifest(PackageVersion, true, kTimeout);
  if (!manifest.succeeded()) co_return;
  SceneUtil::SetText(m_textDesc, Mainfest);
  co_await FetchBundles(package);
}

Task<bool> PatchLogic::FetchVersion(Package& package) {
  SceneUtil::SetText(m_textVersion, package.version());
  const UpdateResult remote = co_await package.RequestVersion(true, kTimeout);
  if (!remote.succeeded()) co_return false;
  SceneUtil::SetText(m_textDesc, UpdateVersion);
  // Written only after a successful answer, so a failed request leaves the earlier value.
  PackageVersion = remote.version;
  SceneUtil::SetText(m_textRemoteVersion, PackageVersion);
  co_return true;
}

Task<> PatchLogic::FetchBundles(Package& package) {
  Downloader downloader(package, kDownloadsAtOnce, kRetries);
  if (downloader.totalCount() == 0) co_return;
  m_goProcess->SetActive(true);
  // Both listeners are in place before Download starts, so that no early event is missed.
  downloader.onError.AddListener(this, std::bind_front(&PatchLogic::OnDownloadFileError, this));
  downloader.onProgress.AddListener(this, std::bind_front(&PatchLogic::OnDownloadProcessChange, this));
  const UpdateResult download = co_await downloader.Download();
  if (download.succeeded()) m_goUpdate->SetActive(false);
}

void PatchLogic::OnDownloadProcessChange(int totalDownloadCount, int currentDownloadCount,
                                         int64_t totalDownloadBytes, int64_t currentDownloadBytes) {
  // Divided as floats, since whole numbers would give 0 until the end: 25 of 100 bytes fill 0.25.
  // A total of zero shows a full bar and avoids the division.
  m_imgProcess->fillAmount = totalDownloadBytes > 0 ? static_cast<float>(currentDownloadBytes) /
                                                          static_cast<float>(totalDownloadBytes)
                                                    : 1;
  // The text wants the current figure before the total, the reverse of the parameters: 512 of 1024
  // bytes and 1 of 3 files read 512/1024(1/3).
  SceneUtil::SetText(m_textDesc, Format(UpdateResourse, currentDownloadBytes, totalDownloadBytes,
                                        currentDownloadCount, totalDownloadCount));
}

// The default rounding takes halves to the even neighbour.
double PatchLogic::GetM(int64_t size) { return std::nearbyint(static_cast<double>(size) * 100 / OneM) / 100; }
