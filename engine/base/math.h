// The plane that everything lives in: points, colours, rectangles and transforms. y points up.
#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

using Vec2 = glm::vec2;

// Red, green, blue and alpha from 0 to 1, not premultiplied. As a tint, a channel above 1 brightens.
using Color = glm::vec4;
inline constexpr Color kWhite{1, 1, 1, 1};

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5F; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  bool empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

// Maps one frame into another: the images of the two axes and of the origin.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0, 0};

  // Scales, then turns counter-clockwise by `degrees`, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  Vec2 operator*(Vec2 point) const { return x * point.x + y * point.y + origin; }
  Affine operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
  }

  // A transform that has collapsed to a line has no inverse; it gives the one that only undoes the move.
  Affine Inverse() const;
  float degrees() const;
  Vec2 scale() const;
  // The upright box around the transformed rectangle.
  Rect Bounds(const Rect& rect) const;
};
