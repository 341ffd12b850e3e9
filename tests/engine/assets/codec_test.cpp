#include "engine/assets/codec.h"

#include <gmock/gmock.h>
#include <zstd.h>

#include "engine/device/owned.h"

#include "tests/support/log_test.h"

namespace {

// 300 x 300 pixels of noise: more than the decoder hands on at a time.
struct Noise {
  static constexpr int kSide = 300;

  Noise() {
    uint32_t seed = 3;
    for (uint8_t& byte : pixels) byte = static_cast<uint8_t>((seed = seed * 1664525 + 1013904223) >> 24);
  }

  std::string Frame() const {
    return Compress({reinterpret_cast<const char*>(pixels.data()), pixels.size()}, 3);
  }

  Pixels pixels = Pixels(PixelBytes(kSide, kSide));
};

Pixels Streamed(std::string_view frame, int& runs) {
  Pixels pixels;
  DecompressPixels(frame, Noise::kSide, Noise::kSide, [&](std::span<const uint8_t> run) {
    ++runs;
    pixels.insert(pixels.end(), run.begin(), run.end());
  });
  return pixels;
}

TEST(CodecTest, APictureStreamsInRunsThatMakeItWhole) {
  const Noise noise;
  int runs = 0;
  EXPECT_EQ(Streamed(noise.Frame(), runs), noise.pixels);
  EXPECT_GT(runs, 1);
}

TEST(CodecTest, AStreamedPictureFailsOnAFrameThatIsCutOrRunsOnOrHoldsAnotherSize) {
  const Noise noise;
  const std::string frame = noise.Frame();
  int runs = 0;
  EXPECT_THAT([&] { Streamed(frame.substr(0, frame.size() - 3), runs); }, FailsNaming("cut short"));
  EXPECT_THAT([&] { Streamed(frame + "more", runs); }, FailsNaming("after its end"));
  EXPECT_THAT([&] { Streamed(Compress("four", 1), runs); }, FailsNaming("no picture of 300 x 300"));
}

// What lets a picture stream in little memory: a decoder that hands its content on a run at a time keeps
// no more than 1 MiB of what it has decoded.
TEST(CodecTest, AFrameOfMoreThanAMebibyteStreamsWithAWindowOfOne) {
  const std::string content(size_t{3} << 20, 'x');
  const std::string frame = Compress(content, 19);
  const Owned<ZSTD_DCtx, ZSTD_freeDCtx> context(ZSTD_createDCtx());
  ZSTD_DCtx_setParameter(context.get(), ZSTD_d_windowLogMax, 20);
  std::string decoded;
  std::string run(size_t{64} << 10, '\0');
  ZSTD_inBuffer in{frame.data(), frame.size(), 0};
  for (size_t left = 1; left != 0 && decoded.size() <= content.size();) {
    ZSTD_outBuffer out{run.data(), run.size(), 0};
    left = ZSTD_decompressStream(context.get(), &out, &in);
    ASSERT_FALSE(ZSTD_isError(left)) << ZSTD_getErrorName(left);
    decoded.append(run, 0, out.pos);
  }
  EXPECT_EQ(decoded, content);
}

}  // namespace
