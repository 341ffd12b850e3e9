// State that lasts for one run of the game. A test ends one run and starts the next in the same process, so
// whatever would otherwise be a mutable global lives here.
#pragma once

#include <optional>

#include "engine/base/log.h"

// Has `action` run when the run ends. Actions run newest first.
void AtRunEnd(Action action);
void EndRun();

// The run's one T, made on first use.
template <class T>
T& RunLocal() {
  static std::optional<T> instance;
  if (!instance) [[unlikely]] {
    instance.emplace();
    AtRunEnd([] { instance.reset(); });
  }
  return *instance;
}
