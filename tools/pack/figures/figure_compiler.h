// Makes one figure's skeletal data and its still from its drawing and its rig.
#pragma once

#include <string>
#include <string_view>

#include "tools/pack/products.h"

namespace Pack {

inline constexpr std::string_view kSkeletonSuffix = "_SkeletonData";

// `svg` holds all that it uses; `rig` is JSON.
void CompileFigure(const std::string& name, std::string_view svg, std::string_view rig, Products& products);

}  // namespace Pack
