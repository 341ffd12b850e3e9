// A Catmull-Rom curve through some points, walked at an even pace.
#pragma once

#include <vector>

#include "engine/base/math.h"

class Path {
 public:
  // Needs at least one point.
  explicit Path(const std::vector<Vec2>& points);

  // The point after that share of the curve's length.
  Vec2 At(float share) const;

 private:
  std::vector<Vec2> _samples;
  std::vector<float> _distances;  // From the start to each sample.
};
