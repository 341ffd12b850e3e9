#include "engine/assets/codec.h"

#include <sha256.h>
#include <zstd.h>

#include <array>

#include "engine/base/log.h"
#include "engine/device/owned.h"

namespace {

// A garbled header must not make us ask for all the memory there is.
constexpr unsigned long long kLargestContent = 256U << 20;
// A decoder that hands its content on as it goes keeps this much of it, 1 MiB. A picture's rows are far
// shorter, so it compresses nearly as well as with a window the size of the picture.
constexpr int kWindowLog = 20;
// What a decoder hands on at a time.
constexpr size_t kRunBytes = 256U << 10;

size_t Checked(size_t result) {
  if (ZSTD_isError(result)) Fail("it is damaged ({})", ZSTD_getErrorName(result));
  return result;
}

unsigned long long ContentSize(std::string_view frame) {
  const auto size = ZSTD_getFrameContentSize(frame.data(), frame.size());
  if (size > kLargestContent) Fail("it is damaged, or was scrambled with another key");
  return size;
}

template <class Bytes>
Bytes DecompressAs(std::string_view frame) {
  Bytes bytes(ContentSize(frame), 0);
  Checked(ZSTD_decompress(bytes.data(), bytes.size(), frame.data(), frame.size()));
  return bytes;
}

}  // namespace

std::string Compress(std::string_view bytes, int level) {
  const Owned<ZSTD_CCtx, ZSTD_freeCCtx> context(ZSTD_createCCtx());
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, level);
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_windowLog, kWindowLog);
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

void DecompressPixels(std::string_view frame, int width, int height, const Texture::Take& take) {
  if (ContentSize(frame) != PixelBytes(width, height)) Fail("it holds no picture of {} x {}", width, height);
  const Owned<ZSTD_DCtx, ZSTD_freeDCtx> context(ZSTD_createDCtx());
  Pixels run(kRunBytes);
  ZSTD_inBuffer in{frame.data(), frame.size(), 0};
  for (size_t left = 1; left != 0;) {
    ZSTD_outBuffer out{run.data(), run.size(), 0};
    left = Checked(ZSTD_decompressStream(context.get(), &out, &in));
    if (left != 0 && out.pos == 0 && in.pos == in.size) Fail("it is cut short");
    if (out.pos > 0) take(std::span(run).first(out.pos));
  }
  if (in.pos != in.size) Fail("it has bytes after its end");
}

std::string HashOf(std::string_view bytes) {
  std::array<char, SHA256_DIGEST_STRING_LENGTH> hex{};
  return SHA256Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), hex.data());
}
