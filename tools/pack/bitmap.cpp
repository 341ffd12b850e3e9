/*
 * Rasterizes SVG text with librsvg and Cairo, finds and cuts out the inked part of a bitmap, and
 * writes PNG files. RasterizeSvg makes a bitmap of the document's size and draws into its memory
 * through a Cairo surface. Cairo's order of channels is swapped away after drawing, and WritePng
 * swaps it back on a copy before it saves.
 */
#include "tools/pack/bitmap.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/device/owned.h"

namespace Pack {
namespace {

constexpr int kLargestSide = 4096;

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

[[noreturn]] void FailWith(GError* error) {
  const Owned<GError, g_error_free> owned(error);
  Fail("{}", error ? error->message : "it cannot be drawn");
}

// Cairo keeps a pixel as blue, green, red and alpha.
void SwapRedAndBlue(Bitmap& bitmap) {
  uint8_t* const end = bitmap.at(0, bitmap.height);
  for (uint8_t* pixel = bitmap.at(0, 0); pixel != end; pixel += Bitmap::kChannels)
    std::swap(pixel[0], pixel[2]);
}

Surface SurfaceOver(Bitmap& bitmap) {
  // The surface borrows the pixels, so the bitmap has to outlive it and keep its buffer.
  return Surface(cairo_image_surface_create_for_data(bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, bitmap.width,
                                                     bitmap.height, bitmap.width * Bitmap::kChannels));
}

void Draw(RsvgHandle* document, const RsvgRectangle& viewport, Bitmap& bitmap) {
  const Surface surface = SurfaceOver(bitmap);
  const Owned<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));
  // The two scales can differ a little, since each side is rounded by itself: 10.3 x 10 units at 2
  // pixels each give 21 x 20.
  cairo_scale(pen.get(), bitmap.width / viewport.width, bitmap.height / viewport.height);
  GError* error = nullptr;
  if (!rsvg_handle_render_document(document, pen.get(), &viewport, &error)) FailWith(error);
}

}  // namespace

PixelRect Bitmap::InkBounds() const {
  // The bounds start inside out, so the first inked pixel sets both ends. The maximum is
  // exclusive: a lone pixel at (3, 5) gives (3, 5) and (4, 6), a size of 1 x 1.
  glm::ivec2 min{width, height};
  glm::ivec2 max{0};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (at(x, y)[kChannels - 1] == 0) continue;
      min = glm::min(min, {x, y});
      max = glm::max(max, {x + 1, y + 1});
    }
  }
  // Ink would have made this at least 1, so the bitmap is wholly transparent.
  if (max.x == 0) return {};
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Bitmap Bitmap::Cropped(const PixelRect& rect) const {
  Bitmap part(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y)
    std::copy_n(at(rect.x, rect.y + y), rect.width * kChannels, part.at(0, y));
  return part;
}

Bitmap RasterizeSvg(std::string_view svg, float pixelsPerUnit) {
  GError* error = nullptr;
  const Owned<RsvgHandle, g_object_unref> document(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!document) FailWith(error);
  RsvgRectangle viewport{};
  if (!rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &viewport.width, &viewport.height) ||
      viewport.width <= 0 || viewport.height <= 0) {
    Fail("the <svg> needs a width and a height");
  }
  const auto pixels = [pixelsPerUnit](double units) {
    // Tested before the conversion to int, which a huge size could overflow. At 2 pixels a unit,
    // 1500 units give 3000 and pass, 2100 give 4200 and fail; a tiny side still gets one pixel.
    if (units * pixelsPerUnit > kLargestSide) Fail("a side is over {} pixels", kLargestSide);
    return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)));
  };
  Bitmap bitmap(pixels(viewport.width), pixels(viewport.height));
  Draw(document.get(), viewport, bitmap);
  SwapRedAndBlue(bitmap);
  return bitmap;
}

void WritePng(const Bitmap& bitmap, const std::string& path) {
  Bitmap copy = bitmap;
  SwapRedAndBlue(copy);
  if (cairo_surface_write_to_png(SurfaceOver(copy).get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
    Fail("cannot write {}", path);
  }
}

}  // namespace Pack
