/*
 * Builds, inverts and takes apart affine transforms.
 */
#include "engine/base/math.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace {

float Determinant(const Affine& m) { return m.x.x * m.y.y - m.y.x * m.x.y; }

}  // namespace

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(glm::radians(degrees));
  const float sin = std::sin(glm::radians(degrees));
  return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Affine Affine::Inverse() const {
  const float determinant = Determinant(*this);
  if (determinant == 0) return {.origin = -origin};
  // The origin is still zero here, so the next line's product applies only the inverted axes to
  // the old origin.
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
  inverse.origin = -(inverse * origin);
  return inverse;
}

float Affine::degrees() const { return glm::degrees(std::atan2(x.y, x.x)); }

// A mirroring shows up as a negative y scale: a scale of (-1, 1) reads back as (1, -1) with a turn
// of 180 degrees.
Vec2 Affine::scale() const { return {glm::length(x), std::copysign(glm::length(y), Determinant(*this))}; }

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 center = *this * rect.center();
  // Half the box's size: a 2 by 2 square turned by 45 degrees reaches about 1.41 each way.
  const Vec2 reach = (glm::abs(x) * rect.width() + glm::abs(y) * rect.height()) * 0.5F;
  return {center - reach, center + reach};
}
