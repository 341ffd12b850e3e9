// The engine's log, and how a failure is raised and caught. A healthy run logs no warning and no error.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Log {

enum class Level { Info, Warning, Error };

struct Entry {
  Level level;
  std::string message;
};

// Goes to standard error, or to the newest Capture while one lives.
void Write(Level level, std::string_view message);

inline void Info(std::string_view message) { Write(Level::Info, message); }
inline void Warning(std::string_view message) { Write(Level::Warning, message); }
inline void Error(std::string_view message) { Write(Level::Error, message); }

// Collects the log for as long as it lives.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  bool empty() const { return _entries.empty(); }
  // What has been logged since the last call.
  std::vector<Entry> Take() { return std::exchange(_entries, {}); }

 private:
  friend void Write(Level, std::string_view);

  Capture* _outer;
  std::vector<Entry> _entries;
};

}  // namespace Log

[[noreturn]] void ThrowFailure(fmt::string_view format, fmt::format_args args);

// Ends the running callback with a message that names the thing: Fail("no sprite {}", name).
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  ThrowFailure(format, fmt::make_format_args(args...));
}

// Runs one callback of the frame loop: a failure is logged and goes no further.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    std::forward<Callback>(callback)();
  } catch (const std::exception& failure) {
    Log::Error(failure.what());
  }
}

using Action = std::function<void()>;
