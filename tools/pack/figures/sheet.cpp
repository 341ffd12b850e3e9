/*
 * Paints pictures, quads, rectangles and text into a bitmap in memory through Cairo. The surface
 * and the context work directly on the pixels of `_bitmap`, so they are made after it. Both Draw
 * methods work out an affine from picture to sheet with Onto and leave the painting to Paint. Save
 * flushes Cairo before it writes those pixels out.
 */
#include "tools/pack/figures/sheet.h"

namespace Pack {
namespace {

constexpr Color kInk{0.2F, 0.14F, 0.24F, 1};
constexpr double kFontSize = 15;
constexpr size_t kQuadCorners = 4;

// Cairo takes the red of a bitmap for blue and its blue for red, which matters only to SetColor.
cairo_surface_t* SurfaceOn(const Bitmap& bitmap) {
  // The surface borrows the pixels, so the bitmap must outlive it. The cast is there because Cairo
  // asks for a writable pointer; pictures used as a source are just read.
  return cairo_image_surface_create_for_data(const_cast<uint8_t*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                             bitmap.width, bitmap.height, bitmap.width * Bitmap::kChannels);
}

// Lays `cut` on the quad that has these corners.
Affine Onto(const Rect& cut, Vec2 topLeft, Vec2 topRight, Vec2 bottomLeft) {
  // Three corners fix the affine, and the second step moves the cut's corner onto topLeft. A cut
  // from (10, 20) to (30, 60) on a quad from (100, 100) to (140, 180) gets scale 2 and origin (80,
  // 60), so (10, 20) lands on (100, 100).
  Affine place{(topRight - topLeft) / cut.width(), (bottomLeft - topLeft) / cut.height(), topLeft};
  place.origin = place * -cut.min;
  return place;
}

}  // namespace

Sheet::Sheet(Vec2 size, Color background)
    : _bitmap(static_cast<int>(size.x), static_cast<int>(size.y)),
      _surface(SurfaceOn(_bitmap)),
      _cairo(cairo_create(_surface.get())) {
  cairo_set_font_size(_cairo.get(), kFontSize);
  Fill({Vec2(0), size}, background);
}

void Sheet::Fill(const Rect& rect, Color color) {
  SetColor(color);
  cairo_rectangle(_cairo.get(), rect.min.x, rect.min.y, rect.width(), rect.height());
  cairo_fill(_cairo.get());
}

void Sheet::Write(const std::string& text, Vec2 baseline) {
  SetColor(kInk);
  cairo_move_to(_cairo.get(), baseline.x, baseline.y);
  cairo_show_text(_cairo.get(), text.c_str());
  // Text leaves a current point behind, which would otherwise stay in the path.
  cairo_new_path(_cairo.get());
}

void Sheet::Draw(const DrawList& list, const Pages& pages) {
  constexpr uint32_t kQuadIndices = 6;
  for (const DrawList::Batch& batch : list.batches()) {
    // Throws when the texture has no page.
    const Bitmap& page = pages.at(batch.texture);
    for (uint32_t index = 0; index < batch.indexCount; index += kQuadIndices) {
      // The first of six indices gives the top left vertex; the other corners must follow it in
      // the vertices, clockwise.
      const auto quad =
          std::span(list.vertices()).subspan(list.indices()[batch.firstIndex + index], kQuadCorners);
      const Rect cut{quad[0].uv * batch.texture->size(), quad[2].uv * batch.texture->size()};
      Paint(page, cut, Onto(cut, quad[0].position, quad[1].position, quad[3].position), quad[0].color.a);
    }
  }
}

void Sheet::Draw(const Bitmap& picture, const Rect& rect) {
  const Rect whole{Vec2(0), Vec2(picture.width, picture.height)};
  Paint(picture, whole, Onto(whole, rect.min, {rect.max.x, rect.min.y}, {rect.min.x, rect.max.y}), 1);
}

void Sheet::Save(const std::string& path) {
  cairo_surface_flush(_surface.get());
  WritePng(_bitmap, path);
}

void Sheet::SetColor(Color color) { cairo_set_source_rgba(_cairo.get(), color.b, color.g, color.r, color.a); }

void Sheet::Paint(const Bitmap& picture, const Rect& cut, const Affine& place, float alpha) {
  // Cairo draws nothing ever again after a transform that it cannot invert.
  constexpr float kLeastArea = 1e-4F;
  // The determinant is the area that one picture pixel covers on the sheet; at a scale of 0.005
  // both ways it is 0.000025, and nothing is painted.
  if (std::abs(place.x.x * place.y.y - place.x.y * place.y.x) < kLeastArea) return;
  const Owned<cairo_surface_t, cairo_surface_destroy> source(SurfaceOn(picture));
  const cairo_matrix_t matrix{place.x.x, place.x.y, place.y.x, place.y.y, place.origin.x, place.origin.y};
  cairo_t* cairo = _cairo.get();
  // Keeps the transform and the clip from adding up over calls.
  cairo_save(cairo);
  cairo_transform(cairo, &matrix);
  // Set after the transform, so in the picture's pixels. It keeps the cut's neighbours on the page
  // out.
  cairo_rectangle(cairo, cut.min.x, cut.min.y, cut.width(), cut.height());
  cairo_clip(cairo);
  cairo_set_source_surface(cairo, source.get(), 0, 0);
  // The filter belongs to the pattern that the line above has just made, so it cannot be set
  // earlier.
  cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(cairo, alpha);
  cairo_restore(cairo);
}

}  // namespace Pack
