// What one version of a package holds: its assets by name, and the bundle files that they are in.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// One file: a zstd frame, unless it is raw.
struct BundleInfo {
  // Raw and Plain files are read as they are, the others through the decryption service.
  enum class Method { Raw, Plain, Offset, Memory, Stream };

  std::string name;
  Method method = Method::Plain;
  int64_t size = 0;
  std::string hash;  // SHA-256 of the file, in hex.

  // Differs from version to version, so that an update overwrites nothing that is in use.
  std::string fileName() const;
  bool Matches(std::string_view file) const;
};

// Pixels have bundles of their own, which are not read until they are drawn.
struct PageInfo {
  BundleInfo bundle;
  int width = 0;
  int height = 0;
};

struct AssetInfo {
  std::string kind;
  BundleInfo bundle;
  std::vector<PageInfo> pages;
};

struct Manifest {
  std::string version;
  std::map<std::string, AssetInfo, std::less<>> assets;

  // Fails on anything malformed, and on a name that is not safe.
  static Manifest Parse(std::string_view text);
  std::string Serialize() const;

  std::vector<BundleInfo> bundles() const;
};

std::string PageBundleName(std::string_view asset, size_t page);

// A package's folder, shipped, downloaded or on a server, holds these two files and the bundles.
inline constexpr std::string_view kVersionFileName = "version.txt";
std::string ManifestFileName(std::string_view version);
// The version that such a file names.
std::string ParseVersion(std::string_view text);

// Fails unless `name` can stand in a file name or URL without leading anywhere else.
void RequireSafeName(std::string_view name);
