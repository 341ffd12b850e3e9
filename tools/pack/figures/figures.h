// The build's jobs for content/figures.
#pragma once

#include <string>
#include <vector>

#include "tools/pack/build.h"
#include "tools/pack/sources.h"

namespace Pack {

// With `filters`, only for the figures whose path holds one of them.
void AddFigureJobs(const Sources& sources, Build& build, const std::vector<std::string>& filters = {});

}  // namespace Pack
