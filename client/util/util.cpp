/*
 * Holds helpers that scramble, pack and hash bytes, and others that compare versions. The two
 * scrambling functions change the caller's buffer and return the same span. ToByteArray restores
 * what ToUInt32Array packed if both include the length; without it, zero padding up to a whole
 * word remains.
 */
#include "client/util/util.h"

#include <fmt/format.h>
#include <md5.h>

#include <algorithm>
#include <array>

#include "bundle_key.h"
#include "client/util/format.h"
#include "engine/assets/decryption_service.h"
#include "engine/base/log.h"
#include "engine/device/application.h"
#include "engine/device/files.h"

namespace Util {
namespace {

constexpr size_t kWordBytes = sizeof(uint32_t);

// Little-endian order: byte 0 goes to bits 0 to 7, byte 3 to bits 24 to 31.
constexpr size_t ShiftOf(size_t byteIndex) { return byteIndex % kWordBytes * 8; }

std::array<uint8_t, MD5_DIGEST_LENGTH> Md5(std::string_view bytes) {
  MD5_CTX context;
  MD5Init(&context);
  MD5Update(&context, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  std::array<uint8_t, MD5_DIGEST_LENGTH> digest{};
  MD5Final(digest.data(), &context);
  return digest;
}

}  // namespace

const std::string_view exorKeys = kBundleKey;

std::span<char> EncryptAndDecryptBytes(std::span<char> bytes) {
  Scramble(bytes, exorKeys);
  return bytes;
}

std::span<char> EncryptBytes(std::span<char> b) {
  // Swaps the first EncryptLen bytes with the last ones in mirrored order, so a second call
  // restores them. Data of up to twice that length is left as it is.
  if (b.size() > 2 * EncryptLen) std::swap_ranges(b.begin(), b.begin() + EncryptLen, b.rbegin());
  return b;
}

std::vector<uint32_t> ToUInt32Array(std::string_view data, bool includeLength) {
  std::vector<uint32_t> words((data.size() + kWordBytes - 1) / kWordBytes);
  for (size_t i = 0; i < data.size(); ++i) {
    // Cast to unsigned first, so that a byte of 0x80 or more does not spread its sign over the
    // higher bits.
    words[i / kWordBytes] |= uint32_t{static_cast<uint8_t>(data[i])} << ShiftOf(i);
  }
  if (includeLength) words.push_back(data.size());
  return words;
}

std::string ToByteArray(std::span<const uint32_t> data, bool includeLength) {
  size_t length = data.size_bytes();
  if (includeLength) {
    // Five bytes make two words and a length word, 12 bytes in all, so a length of up to 8 is
    // accepted. The empty test comes first because back needs an element.
    if (data.empty() || data.back() > length - kWordBytes) Fail("the length word does not fit its data");
    length = data.back();
  }
  std::string bytes(length, '\0');
  for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>(data[i / kWordBytes] >> ShiftOf(i));
  return bytes;
}

std::string md5file(const std::string& file) {
  try {
    return fmt::format("{:02x}", fmt::join(Md5(Files::Read(file)), ""));
  } catch (const std::exception& failure) {
    Fail("md5file() fail, error:{}", failure.what());
  }
}

// Upper case, while md5file gives lower case.
std::string GetStrMd5(std::string_view s) { return fmt::format("{:02X}", fmt::join(Md5(s), "")); }

std::pair<int, int> ParseVersionNum(std::string_view version) {
  const size_t dot = version.find('.');
  if (dot == std::string_view::npos) Fail("the version {} has no second number", version);
  const std::string_view rest = version.substr(dot + 1);
  // Further parts are dropped: 1.12.3 gives 1 and 12.
  return {ParseInt(version.substr(0, dot)), ParseInt(rest.substr(0, rest.find('.')))};
}

bool CompareVersion(std::string_view version1, std::string_view version2) {
  // Compared as numbers, so 1.10 is newer than 1.9; 1.2.9 and 1.2.3 count as equal and give false.
  return ParseVersionNum(version1) > ParseVersionNum(version2);
}

void exitGame() { Application::Quit(); }

}  // namespace Util
