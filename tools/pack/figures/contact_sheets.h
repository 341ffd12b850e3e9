// Pictures for judging figures: all of them side by side, and each animation as a strip of frames.
#pragma once

#include <string>

#include "tools/pack/build.h"

namespace Pack {

// Adds the jobs that draw the figures among `products` into `folder`.
void AddContactSheetJobs(const Products& products, const std::string& folder, Build& build);

}  // namespace Pack
