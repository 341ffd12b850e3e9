/*
 * Binds the command-line options to the fields of Options and checks the window size while
 * parsing.
 */
#include "app/options.h"

#include <CLI/App.hpp>

#include "client/util/format.h"

namespace {

constexpr int kLongestSide = 8192;

int ParseSide(std::string_view text) {
  // Text that is no number becomes 0 and fails the same range check.
  const int pixels = TryParseInt(text).value_or(0);
  if (pixels < 1 || pixels > kLongestSide)
    throw CLI::ValidationError("--size", "expected a size such as 1334x750");
  return pixels;
}

}  // namespace

void Options::AddTo(CLI::App& command) {
  command.add_option("--data-dir", dataDir, "The folder of the save")->type_name("DIR");
  command.add_option("--capture-dir", captureDir, "Where F1 saves a picture of the screen")->type_name("DIR");
  const auto setSize = [this](const std::string& size) {
    // For 1334x750 the cross is at 4, giving 1334 and 750. Without a cross the height gets empty
    // text and is refused.
    const size_t cross = size.find('x');
    width = ParseSide(size.substr(0, cross));
    height = ParseSide(cross == std::string::npos ? "" : size.substr(cross + 1));
  };
  command.add_option_function<std::string>("--size", setSize, "The window, in pixels")->type_name("WxH");
}
