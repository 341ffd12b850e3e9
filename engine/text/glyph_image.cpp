#include "engine/text/glyph_image.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFull = 255;

int CoverageAt(const GlyphImage& image, int x, int y) {
  return x < 0 || y < 0 || x >= image.width || y >= image.height ? 0 : image.coverage[y * image.width + x];
}

// A round pen: how far within the radius each pixel of one quarter lies, in steps of coverage.
struct Pen {
  explicit Pen(float radius) : reach(static_cast<int>(std::ceil(radius))) {
    for (int y = 0; y <= reach; ++y) {
      for (int x = 0; x <= reach; ++x)
        depths.push_back(static_cast<int>((radius - std::hypot(x, y)) * kFull));
    }
  }

  // The better a pixel is covered, the further out the glyph's edge runs through it. So a side whose
  // neighbour is covered as well is left to that neighbour, which spares nearly all the work.
  void Stamp(const GlyphImage& glyph, int x, int y, GlyphImage& grown) const {
    const int covered = CoverageAt(glyph, x, y);
    if (covered == 0) return;
    const auto towards = [&](int dx, int dy) {
      return CoverageAt(glyph, x + dx, y + dy) < covered ? reach : 0;
    };
    const int left = towards(-1, 0);
    const int right = towards(1, 0);
    for (int dy = -towards(0, -1), down = towards(0, 1); dy <= down; ++dy) {
      uint8_t* row = &grown.coverage[(y + reach + dy) * grown.width + x + reach];
      const int* rowDepths = &depths[static_cast<size_t>(std::abs(dy)) * (reach + 1)];
      for (int dx = -left; dx <= right; ++dx) {
        row[dx] = std::clamp<int>(rowDepths[std::abs(dx)] + covered, row[dx], kFull);
      }
    }
  }

  int reach;
  std::vector<int> depths;
};

}  // namespace

// FreeType's stroker would do this on the curves, but it leaves holes in the narrow counters of CJK glyphs.
GlyphImage GlyphImage::Grown(float radius) const {
  if (radius <= 0 || coverage.empty()) return *this;
  const Pen pen(radius);
  GlyphImage grown{left - pen.reach, top + pen.reach, width + 2 * pen.reach, height + 2 * pen.reach};
  grown.coverage.resize(static_cast<size_t>(grown.width) * grown.height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pen.Stamp(*this, x, y, grown);
  }
  return grown;
}
