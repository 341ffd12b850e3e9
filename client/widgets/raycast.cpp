#include "client/widgets/raycast.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>
#include <optional>

#include "engine/scene/scene.h"

namespace {

bool IsMasked(int layer, unsigned layerMask) {
  return layer >= 0 && layer < std::numeric_limits<unsigned>::digits && (layerMask >> layer & 1U) != 0;
}

// After how many lengths of its direction the ray enters the object's rectangle.
std::optional<float> EntryOf(const Ray& ray, const GameObject& object) {
  const Rect rect = object.rect();
  const Vec2 origin = object.ToLocal(ray.origin);
  const Vec2 step = object.ToLocal(ray.origin + ray.direction) - origin;
  if (object.worldBounds().empty() || rect.Contains(origin)) return std::nullopt;
  float entry = 0;
  float exit = std::numeric_limits<float>::infinity();
  for (const int axis : {0, 1}) {
    const float toMin = rect.min[axis] - origin[axis];
    const float toMax = rect.max[axis] - origin[axis];
    if (step[axis] != 0) {
      entry = std::max(entry, std::min(toMin / step[axis], toMax / step[axis]));
      exit = std::min(exit, std::max(toMin / step[axis], toMax / step[axis]));
    } else if (toMin > 0 || toMax < 0) {
      return std::nullopt;
    }
  }
  return entry <= exit ? std::optional(entry) : std::nullopt;
}

// `nearest.distance` is how far the ray still reaches.
void CastBelow(const GameObject& parent, const Ray& ray, int layerMask, RaycastHit& nearest) {
  for (const auto& child : parent.children()) {
    if (!child->activeSelf()) continue;
    const auto distance = IsMasked(child->layer(), layerMask) ? EntryOf(ray, *child) : std::nullopt;
    if (distance && *distance <= nearest.distance) {
      nearest = {child.get(), ray.origin + ray.direction * *distance, *distance};
    }
    CastBelow(*child, ray, layerMask, nearest);
  }
}

}  // namespace

bool SceneUtil::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  RaycastHit nearest{.distance = maxDistance};
  if (ray.direction != Vec2(0)) {
    CastBelow(Scene::Get().top(), {ray.origin, glm::normalize(ray.direction)}, layerMask, nearest);
  }
  hit = nearest.object ? nearest : RaycastHit{};
  return static_cast<bool>(hit.object);
}
