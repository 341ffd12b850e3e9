/*
 * Writes log lines to standard error, or into the newest Capture; captures nest as a linked stack
 * through `_outer`.
 */
#include "engine/base/log.h"

#include <array>
#include <cstdio>

namespace Log {
namespace {

// Indexed by Level, so the order must match its enumerators.
constexpr std::array kLevelNames{"info", "warning", "error"};

Capture* newestCapture = nullptr;

}  // namespace

void Write(Level level, std::string_view message) {
  if (newestCapture) {
    newestCapture->_entries.push_back({level, std::string(message)});
    return;
  }
  std::fputs(fmt::format("{}: {}\n", kLevelNames.at(static_cast<size_t>(level)), message).c_str(), stderr);
}

Capture::Capture() : _outer(std::exchange(newestCapture, this)) {}

// Correct only if captures end newest first.
Capture::~Capture() { newestCapture = _outer; }

}  // namespace Log

void ThrowFailure(fmt::string_view format, fmt::format_args args) {
  throw std::runtime_error(fmt::vformat(format, args));
}
