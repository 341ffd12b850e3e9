/*
 * Turns a package's manifest into text and back, and sets the names of the files that a package
 * consists of. Parse checks the checksum line before it reads any JSON, then builds each asset
 * with its bundle and pages, refusing numbers out of range and unsafe names on the way. Serialize
 * writes the same layout, so the read and write helpers must change together.
 */
#include "engine/assets/manifest.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/assets/codec.h"
#include "engine/base/log.h"

namespace {

using nlohmann::json;

// In the order of BundleInfo::Method, because an index here is cast to the enum and back: "memory"
// is at 3, as Memory is. Reordering one without the other would load bundles by the wrong method.
constexpr std::array<std::string_view, 5> kMethodNames{"raw", "plain", "offset", "memory", "stream"};
constexpr size_t kLongestName = 128;
constexpr size_t kHashDigitsInFileName = 16;
constexpr int64_t kLargestBundle = int64_t{1} << 30;
constexpr int64_t kLargestPageSide = 8192;

// Both limits are allowed values. A missing key fails too, through at().
int64_t ReadNumber(const json& object, const char* key, int64_t least, int64_t most) {
  const auto value = object.at(key).get<int64_t>();
  if (value < least || value > most) Fail("the {} {} is out of range", key, value);
  return value;
}

BundleInfo ReadBundle(std::string name, const json& entry) {
  const auto method = std::ranges::find(kMethodNames, entry.at("method").get<std::string>());
  if (method == kMethodNames.end()) Fail("{} has an unknown load method", name);
  BundleInfo bundle{.name = std::move(name),
                    .method = static_cast<BundleInfo::Method>(method - kMethodNames.begin()),
                    .size = ReadNumber(entry, "size", 0, kLargestBundle),
                    .hash = entry.at("hash")};
  // Checks the name and the hash digits in one go, as both are part of the file name. The dash, 16
  // digits and ".bundle" take 24 of the 128 characters, which leaves 104 for the name.
  RequireSafeName(bundle.fileName());
  return bundle;
}

AssetInfo ReadAsset(const std::string& name, const json& entry) {
  AssetInfo asset{.kind = entry.at("kind"), .bundle = ReadBundle(name, entry)};
  for (const json& page : entry.at("pages")) {
    // The number of pages so far is the new page's index, so the pages of "hero" are named
    // "hero.0", "hero.1" and so on.
    asset.pages.push_back({ReadBundle(PageBundleName(name, asset.pages.size()), page),
                           static_cast<int>(ReadNumber(page, "width", 1, kLargestPageSide)),
                           static_cast<int>(ReadNumber(page, "height", 1, kLargestPageSide))});
  }
  return asset;
}

json WriteBundle(const BundleInfo& bundle) {
  return {{"method", kMethodNames.at(static_cast<size_t>(bundle.method))},
          {"size", bundle.size},
          {"hash", bundle.hash}};
}

json WriteAsset(const AssetInfo& asset) {
  json entry = WriteBundle(asset.bundle);
  entry["kind"] = asset.kind;
  json& pages = entry["pages"] = json::array();
  for (const PageInfo& page : asset.pages) {
    pages.push_back(WriteBundle(page.bundle));
    pages.back().update({{"width", page.width}, {"height", page.height}});
  }
  return entry;
}

}  // namespace

std::string BundleInfo::fileName() const {
  // The hash digits tie the name to the content: "hero" with a hash starting 0123456789abcdef
  // gives "hero-0123456789abcdef.bundle".
  return fmt::format("{}-{}.bundle", name, hash.substr(0, kHashDigitsInFileName));
}

bool BundleInfo::Matches(std::string_view file) const {
  return std::ssize(file) == size && HashOf(file) == hash;
}

// The checksum is a line of its own, ahead of the JSON that it covers.
Manifest Manifest::Parse(std::string_view text) {
  // Without a line break, lineEnd + 1 wraps round to 0, so the whole text stands for both checksum
  // and body, and the comparison below fails.
  const size_t lineEnd = text.find('\n');
  const std::string_view body = text.substr(lineEnd + 1);
  if (text.substr(0, lineEnd) != HashOf(body)) Fail("it is cut or garbled");
  const json root = json::parse(body);
  Manifest manifest{.version = root.at("version")};
  RequireSafeName(manifest.version);
  for (const auto& entry : root.at("assets").items()) {
    manifest.assets[entry.key()] = ReadAsset(entry.key(), entry.value());
  }
  return manifest;
}

std::string Manifest::Serialize() const {
  json root{{"version", version}, {"assets", json::object()}};
  for (const auto& [name, asset] : assets) root["assets"][name] = WriteAsset(asset);
  // The hash is taken of the very text that is written, since Parse hashes the bytes as they
  // stand.
  const std::string body = root.dump();
  return HashOf(body) + '\n' + body;
}

std::vector<BundleInfo> Manifest::bundles() const {
  std::vector<BundleInfo> all;
  for (const auto& [name, asset] : assets) {
    all.push_back(asset.bundle);
    for (const PageInfo& page : asset.pages) all.push_back(page.bundle);
  }
  return all;
}

std::string PageBundleName(std::string_view asset, size_t page) { return fmt::format("{}.{}", asset, page); }

std::string ManifestFileName(std::string_view version) {
  RequireSafeName(version);
  return fmt::format("{}.manifest", version);
}

std::string ParseVersion(std::string_view text) {
  // Takes the first line without its ending, so "1.4\r\n" gives "1.4". A text without a line break
  // is taken whole.
  const std::string_view version = text.substr(0, text.find_first_of("\r\n"));
  RequireSafeName(version);
  return std::string(version);
}

void RequireSafeName(std::string_view name) {
  // Takes an unsigned char because std::isalnum is undefined for negative values, which bytes
  // beyond ASCII can be as plain char.
  const auto isSafe = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; };
  // Refusing a leading dot rules out "." and "..", and slashes are not among the allowed
  // characters.
  if (name.empty() || name.size() > kLongestName || name.front() == '.' ||
      !std::ranges::all_of(name, isSafe)) {
    Fail("{:?} is no name of letters, digits, '_', '-' and '.'", name.substr(0, kLongestName));
  }
}
