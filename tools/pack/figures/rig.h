// Fits a rig, the JSON of a figure's parents and animations, to the bones that its drawing has.
#pragma once

#include <string_view>

#include "engine/animation/skeleton_data.h"
#include "tools/pack/figures/drawing.h"

namespace Pack {

// Gives all but the pictures. The first bone is the root, with its pivot `ground` below the origin.
SkeletonData FitRig(std::string_view rig, const Drawing& drawing, float ground);

// SkeletonData::kNoParent when there is none of that name.
int BoneIndex(const SkeletonData& data, std::string_view name);

}  // namespace Pack
