// The art folder: SVG becomes sprites, and sprites become atlases.
#pragma once

#include <vector>

#include "tools/pack/build.h"
#include "tools/pack/sources.h"

namespace Pack {

void AddSpriteJobs(const Sources& sources, Build& build);
void AddAtlasJobs(std::vector<BuiltSprite> sprites, Build& build);

}  // namespace Pack
