// Pictures as the packer handles them, and how SVG becomes one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace Pack {

inline constexpr float kPixelsPerUnit = kArtTexelsPerUnit;

// Pixels from the top left corner of a bitmap.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Red, green, blue and alpha bytes, premultiplied, in rows from the top down.
struct Bitmap {
  static constexpr int kChannels = 4;

  Bitmap() = default;
  // A clear one.
  Bitmap(int width, int height) : width(width), height(height), pixels(size_t{kChannels} * width * height) {}

  uint8_t* at(int x, int y) { return pixels.data() + (static_cast<size_t>(y) * width + x) * kChannels; }
  const uint8_t* at(int x, int y) const {
    return pixels.data() + (static_cast<size_t>(y) * width + x) * kChannels;
  }

  // The box around all that is not clear; of no size when there is nothing.
  PixelRect InkBounds() const;
  Bitmap Cropped(const PixelRect& rect) const;

  int width = 0;
  int height = 0;
  Pixels pixels;
};

// The root's `width` and `height` are in units. Fails on a document that has none or cannot be drawn.
Bitmap RasterizeSvg(std::string_view svg, float pixelsPerUnit = kPixelsPerUnit);

void WritePng(const Bitmap& bitmap, const std::string& path);

}  // namespace Pack
