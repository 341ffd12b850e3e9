#include "engine/assets/codec.h"

#include <sha256.h>
#include <zstd.h>

#include <array>

#include "engine/base/log.h"
#include "engine/device/owned.h"

namespace {

// A garbled header must not make us ask for all the memory there is.
constexpr unsigned long long kLargestContent = 256U << 20;

size_t Checked(size_t result) {
  if (ZSTD_isError(result)) Fail("it is damaged ({})", ZSTD_getErrorName(result));
  return result;
}

template <class Bytes>
Bytes DecompressAs(std::string_view frame) {
  const auto size = ZSTD_getFrameContentSize(frame.data(), frame.size());
  if (size > kLargestContent) Fail("it is damaged, or was scrambled with another key");
  Bytes bytes(size, 0);
  Checked(ZSTD_decompress(bytes.data(), bytes.size(), frame.data(), frame.size()));
  return bytes;
}

}  // namespace

std::string Compress(std::string_view bytes, int level) {
  const Owned<ZSTD_CCtx, ZSTD_freeCCtx> context(ZSTD_createCCtx());
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, level);
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
  std::string frame(ZSTD_compressBound(bytes.size()), '\0');
  frame.resize(
      Checked(ZSTD_compress2(context.get(), frame.data(), frame.size(), bytes.data(), bytes.size())));
  frame.shrink_to_fit();
  return frame;
}

std::string Decompress(std::string_view frame) { return DecompressAs<std::string>(frame); }

Pixels DecompressPixels(std::string_view frame, int width, int height) {
  auto pixels = DecompressAs<Pixels>(frame);
  if (pixels.size() != PixelBytes(width, height)) Fail("it holds no picture of {} x {}", width, height);
  return pixels;
}

std::string HashOf(std::string_view bytes) {
  std::array<char, SHA256_DIGEST_STRING_LENGTH> hex{};
  return SHA256Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), hex.data());
}
