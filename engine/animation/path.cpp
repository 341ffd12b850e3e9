/*
 * Samples the curve once when built, noting the length travelled up to each sample, so that At can
 * turn a share of the length into a point by searching and interpolating linearly.
 */
#include "engine/animation/path.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace {

constexpr int kSamplesPerSpan = 10;

Vec2 CatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
  const Vec2 cubic = 3.0F * (from - to) + after - before;
  const Vec2 square = 2.0F * before - 5.0F * from + 4.0F * to - after;
  return from + 0.5F * t * (to - before + t * (square + t * cubic));
}

}  // namespace

Path::Path(const std::vector<Vec2>& points) : _samples{points.front()}, _distances{0} {
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 from = points[i - 1];
    const Vec2 to = points[i];
    // Beyond its ends the curve is taken to go straight on.
    const Vec2 before = i > 1 ? points[i - 2] : 2.0F * from - to;
    const Vec2 after = i + 1 < points.size() ? points[i + 1] : 2.0F * to - from;
    for (int step = 1; step <= kSamplesPerSpan; ++step) {
      const float t = static_cast<float>(step) / kSamplesPerSpan;
      const Vec2 sample = step == kSamplesPerSpan ? to : CatmullRom(before, from, to, after, t);
      _distances.push_back(_distances.back() + glm::distance(_samples.back(), sample));
      _samples.push_back(sample);
    }
  }
}

Vec2 Path::At(float share) const {
  const float distance = std::max(share, 0.0F) * _distances.back();
  // Finds the first sample strictly beyond the distance, so the divisor below is above zero even
  // where points repeat. With distances 0, 4 and 10, a share of 0.7 gives 7, next 2 and within
  // 0.5.
  const auto next = static_cast<size_t>(std::ranges::upper_bound(_distances, distance) - _distances.begin());
  // From share 1 on, and for a single point, nothing lies beyond.
  if (next == _samples.size()) return _samples.back();
  const float within = (distance - _distances[next - 1]) / (_distances[next] - _distances[next - 1]);
  return glm::mix(_samples[next - 1], _samples[next], within);
}
