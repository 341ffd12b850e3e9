/*
 * Writes each asset's bundles, then a manifest that lists them, then clears out what that manifest
 * does not name. BundleWriter does the files, and its jobs each fill one entry of the manifest.
 * The order matters: the version is a hash of the manifest, so every job must be done first, and
 * old files go once the new manifest is written.
 */
#include "tools/pack/package_writer.h"

#include <filesystem>

#include "engine/assets/bundle_store.h"
#include "engine/assets/codec.h"
#include "engine/device/files.h"

namespace Pack {
namespace {

constexpr size_t kVersionDigits = 12;

struct BundleWriter {
  const std::string& folder;
  std::string_view key;

  // Size and hash are those of the bytes on disk, after any scrambling.
  BundleInfo Write(std::string name, BundleInfo::Method method, const std::string& file) const {
    BundleInfo bundle{std::move(name), method, std::ssize(file), HashOf(file)};
    const std::string path = fmt::format("{}/{}", folder, bundle.fileName());
    if (!Files::Size(path) || Files::Read(path) != file) Files::Write(path, file);
    return bundle;
  }

  // Takes the frame by value, since Scramble changes it in place and the built asset is const.
  BundleInfo WriteFrame(std::string name, std::string frame) const {
    Scramble(frame, key);
    return Write(std::move(name), key.empty() ? BundleInfo::Method::Plain : BundleInfo::Method::Memory,
                 frame);
  }

  AssetInfo WriteAsset(const BuiltAsset& asset) const {
    if (asset.kind == kRawKind) {
      return {asset.kind, Write(asset.name, BundleInfo::Method::Raw, Decompress(asset.compressed))};
    }
    AssetInfo info{asset.kind, WriteFrame(asset.name, asset.compressed)};
    for (const StoredBitmap& page : asset.pages) {
      // The count of pages so far numbers the page, from 0.
      info.pages.push_back({WriteFrame(PageBundleName(asset.name, info.pages.size()), page.compressed),
                            page.width, page.height});
    }
    return info;
  }
};

// Files with other endings are left alone.
void RemoveOtherVersions(const Manifest& manifest, const std::string& folder) {
  std::set<std::string> current{ManifestFileName(manifest.version)};
  for (const BundleInfo& bundle : manifest.bundles()) current.insert(bundle.fileName());
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    const bool isOurs = name.ends_with(".bundle") || name.ends_with(".manifest");
    if (isOurs && !current.contains(name)) std::filesystem::remove(entry);
  }
}

}  // namespace

void WritePackage(const AssetIndex& assets, const std::string& folder, std::string_view key, Build& build) {
  const BundleWriter writer{folder, key};
  Manifest manifest;
  for (const auto& entry : assets) {
    // The capture makes the manifest's entry here in the loop, so the job merely fills it in.
    build.Do(entry.second.source, [&writer, &asset = entry.second, &info = manifest.assets[entry.first]] {
      info = writer.WriteAsset(asset);
    });
  }
  build.Finish();
  // Hashed while the version is still unset, so equal content gives an equal version.
  manifest.version = HashOf(manifest.Serialize()).substr(0, kVersionDigits);
  WriteManifest(manifest, folder);
  RemoveOtherVersions(manifest, folder);
}

}  // namespace Pack
