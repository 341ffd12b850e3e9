// Makes the game's package, and the built-in one, from a content folder. See docs/content.md.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Pack {

inline constexpr std::string_view kPackageName = "GameAsset";

struct Options {
  std::string content;
  // Gets a folder for each package.
  std::string output;
  // Empty for no cache.
  std::string cache;
  // Folders of C++ whose literal texts the fonts must cover.
  std::vector<std::string> code;
};

// Gives every fault of the content, each as "file: what is wrong"; whatever is sound is packed all the same.
// The components and asset kinds that templates use must be registered.
std::vector<std::string> PackContent(const Options& options);

// Draws contact sheets into `folder` instead, of the figures whose path holds one of `filters`, or of all.
std::vector<std::string> DrawSheets(const Options& options, const std::string& folder,
                                    const std::vector<std::string>& filters);

}  // namespace Pack
