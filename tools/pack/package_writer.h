// Writes built assets as the folder of a package.
#pragma once

#include <string>
#include <string_view>

#include "tools/pack/index.h"

namespace Pack {

// An asset of this kind is written as it is, for code that wants a file's path.
inline constexpr std::string_view kRawKind = "raw";

// With an empty `key` nothing is scrambled. Files that are already right are left alone, and those of other
// versions are removed. The version follows from the content.
void WritePackage(const AssetIndex& assets, const std::string& folder, std::string_view key, Build& build);

}  // namespace Pack
