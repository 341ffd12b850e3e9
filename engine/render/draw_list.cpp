#include "engine/render/draw_list.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <array>

#include "engine/base/log.h"

namespace {

constexpr Rect kDefaultView{{-667, -375}, {667, 375}};

struct TexelRates {
  float least = std::numeric_limits<float>::infinity();
  float most = 0;
};

// GL may take for texels per pixel anything from the largest rate at which one texture coordinate, counted
// in texels, changes along one screen axis, up to the sum of such rates for the two coordinates; the least
// is the first. The most is the larger of the sums of the rates along one screen axis, which bounds the
// exact scale factor: a GL that takes more samples the coarsest mipmap that a copy holds, finer than the one
// it chose. A polygon maps its texture affinely, so its first triangle gives the rates of the whole. One
// that has collapsed to a line covers no pixel.
TexelRates TexelsPerUnit(std::span<const DrawList::Vertex> corners, Vec2 textureSize) {
  const glm::mat2 world{corners[1].position - corners[0].position, corners[2].position - corners[0].position};
  if (glm::determinant(world) == 0) return {};
  const glm::mat2 texels{(corners[1].uv - corners[0].uv) * textureSize,
                         (corners[2].uv - corners[0].uv) * textureSize};
  const glm::mat2 rates = texels * glm::inverse(world);
  const Vec2 alongX = glm::abs(rates[0]);
  const Vec2 alongY = glm::abs(rates[1]);
  const Vec2 largest = glm::max(alongX, alongY);
  return {std::max(largest.x, largest.y), std::max(alongX.x + alongX.y, alongY.x + alongY.y)};
}

}  // namespace

DrawList::DrawList() { Reset(kDefaultView, 1); }

void DrawList::Reset(const Rect& view, float pixelsPerUnit) {
  _view = view;
  _pixelsPerUnit = pixelsPerUnit;
  _clips.assign(1, _view);
  _vertices.clear();
  _indices.clear();
  _batches.clear();
  _retained.clear();
}

void DrawList::AddQuad(const Affine& transform, const Rect& rect, const Rect& uv, const Brush& brush) {
  const std::array<TexturedPoint, 4> corners{{{{rect.min.x, rect.max.y}, uv.min},
                                              {rect.max, {uv.max.x, uv.min.y}},
                                              {{rect.max.x, rect.min.y}, uv.max},
                                              {rect.min, {uv.min.x, uv.max.y}}}};
  AddPolygon(transform, corners, brush);
}

void DrawList::AddPolygon(const Affine& transform, std::span<const TexturedPoint> points,
                          const Brush& brush) {
  if (points.size() < 3 || brush.color.a <= 0 || clip().empty()) return;
  const auto first = static_cast<uint32_t>(_vertices.size());
  const auto triangles = static_cast<uint32_t>(points.size() - 2);
  Batch& batch = BatchFor(brush);
  batch.indexCount += 3 * triangles;
  for (const TexturedPoint& point : points) {
    _vertices.push_back({transform * point.position, point.uv, brush.color});
  }
  if (brush.texture && !brush.texture->isMask()) {
    const TexelRates rates = TexelsPerUnit(std::span(_vertices).subspan(first), brush.texture->size());
    batch.texelsPerUnit = std::min(batch.texelsPerUnit, rates.least);
    batch.mostTexelsPerUnit = std::max(batch.mostTexelsPerUnit, rates.most);
  }
  for (uint32_t corner = first + 1; corner <= first + triangles; ++corner) {
    for (const uint32_t index : {first, corner, corner + 1}) _indices.push_back(index);
  }
}

void DrawList::PushClip(const Rect& clip) { _clips.push_back(_clips.back().Intersection(clip)); }

void DrawList::PopClip() {
  if (_clips.size() == 1) Fail("PopClip without PushClip");
  _clips.pop_back();
}

DrawList::Batch& DrawList::BatchFor(const Brush& brush) {
  const bool continues = !_batches.empty() && _batches.back().texture == brush.texture &&
                         _batches.back().grey == brush.grey && _batches.back().clip == clip();
  if (!continues)
    _batches.push_back({brush.texture, brush.grey, clip(), static_cast<uint32_t>(_indices.size())});
  return _batches.back();
}
