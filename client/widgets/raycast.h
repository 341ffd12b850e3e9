// A ray through the flat world, in which the solid things are the rectangles of the active objects.
#pragma once

#include "engine/scene/game_object.h"

struct Ray {
  Vec2 origin{0};
  Vec2 direction{1, 0};
};

struct RaycastHit {
  Ref<GameObject> object;
  Vec2 point{0};
  float distance = 0;
};

namespace SceneUtil {

// The nearest object whose layer has its bit in `layerMask`. One that the ray starts in is not hit.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask);

}  // namespace SceneUtil
