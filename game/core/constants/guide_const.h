// What the steps of the tutorial point at, by step id. A step without an entry has no wait, no copy or no
// change of the mask.
#pragma once

#include <map>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/type_handle.h"

namespace GameConst {

struct GuideTarget {
  TypeHandle screen;
  std::string path;
};

struct GuideMask {
  Vec2 offset;  // Added to the mask's local position.
  Vec2 scale;
};

// Milliseconds before the step's copy of a plant card appears.
extern const std::map<int, int> GuideWaitTime;
// Milliseconds to wait once the step's screen exists.
extern const std::map<int, int> GuideUIOpenWaitTime;
// The object that is highlighted.
extern const std::map<int, GuideTarget> GuideObjMap;
// The plant card, under the battle screen, that a drag lesson copies.
extern const std::map<int, std::string> GuideCopyObj;
extern const std::map<int, GuideMask> GuideMaskOffset;

}  // namespace GameConst
