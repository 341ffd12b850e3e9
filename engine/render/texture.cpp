/*
 * Checks a picture's size and runs its decoder, holding it to the exact number of bytes that the
 * size calls for. The Decode that returns pixels gathers what the streaming one hands on.
 */
#include "engine/render/texture.h"

#include "engine/base/log.h"

// The renderer counts a copy's mipmaps and rows from the sides, so each must hold a pixel at least.
Texture::Texture(int width, int height, Decoder decoder)
    : _width(width), _height(height), _decoder(std::move(decoder)) {
  if (width < 1 || height < 1) Fail("a picture of {} x {} has no pixels to draw", width, height);
}

// The lambda copies `make`, since it runs at each decode, long after the reference may have ended.
Texture::Texture(int width, int height, const std::function<Pixels()>& make)
    : Texture(width, height, [make](const Take& take) {
        Pixels pixels = make();
        take(pixels);
      }) {}

bool Texture::Decode(const Take& take) const {
  const size_t expected = PixelBytes(_width, _height);
  size_t handed = 0;
  bool decoded = false;
  Guarded([&] {
    _decoder([&](std::span<const uint8_t> bytes) {
      handed += bytes.size();
      // Checked before the bytes are passed on, so `take` never gets more than the picture holds:
      // 16 bytes for 2 x 2.
      if (handed > expected)
        Fail("a picture of {} x {} was given more than {} bytes", _width, _height, expected);
      take(bytes);
    });
    if (handed != expected) Fail("a picture of {} x {} was given {} bytes", _width, _height, handed);
    // Reached only if nothing failed before it.
    decoded = true;
  });
  return decoded;
}

Pixels Texture::Decode() const {
  Pixels pixels;
  // On failure some rows may already be in, so assign replaces them all with clear pixels.
  if (!Decode(
          [&](std::span<const uint8_t> bytes) { pixels.insert(pixels.end(), bytes.begin(), bytes.end()); }))
    pixels.assign(PixelBytes(_width, _height), 0);
  return pixels;
}
