// How skeletal data is stored in a package.
#pragma once

#include <string>

#include "engine/animation/skeleton_data.h"
#include "engine/assets/asset_kinds.h"

// All but the name and the pages, which the package keeps.
std::string EncodeSkeleton(const SkeletonData& data);
AssetPtr<SkeletonData> DecodeSkeleton(AssetData asset);
