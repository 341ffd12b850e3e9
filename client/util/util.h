// Byte, hash and version helpers.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Util {

// The key that the package's bundles are scrambled with; the build setting HEDGEROW_BUNDLE_KEY.
extern const std::string_view exorKeys;
inline constexpr size_t EncryptLen = 8;

// In place, and its own inverse.
std::span<char> EncryptAndDecryptBytes(std::span<char> bytes);
// Swaps the first EncryptLen bytes with the last, mirrored, when there are more than twice as many.
std::span<char> EncryptBytes(std::span<char> b);
inline std::span<char> DecryptBytes(std::span<char> b) { return EncryptBytes(b); }

// For bytes or words. No cipher stands behind these: they hand the data back as it is.
template <class Data>
Data Encrypt(Data data, const Data& /*key*/) {
  return data;
}
template <class Data>
Data Decrypt(Data data, const Data& /*key*/) {
  return data;
}

// Little-endian; with `includeLength` a last word holds the number of bytes.
std::vector<uint32_t> ToUInt32Array(std::string_view data, bool includeLength);
// Fails on a length word that is missing or larger than the data before it.
std::string ToByteArray(std::span<const uint32_t> data, bool includeLength);

// In lower-case hex.
std::string md5file(const std::string& file);
// In upper-case hex.
std::string GetStrMd5(std::string_view s);

// The first two numbers of "1.10".
std::pair<int, int> ParseVersionNum(std::string_view version);
// Whether `version1` is the newer.
bool CompareVersion(std::string_view version1, std::string_view version2);

inline bool IsDevelopModle() { return true; }
inline int GetPlatState() { return 1; }
void exitGame();

}  // namespace Util
