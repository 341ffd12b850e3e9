// A stopwatch on the device's clock.
#pragma once

#include <cstdint>

#include "client/namespaces.h"

namespace Kestrin::Runtime {

class GameTickWatcher {
 public:
  GameTickWatcher() { Refresh(); }

  void Refresh();
  // Seconds since the last stamp, in whole milliseconds.
  float ElapseTime(bool logTime) const;
  void LogUsedTime() const;

 private:
  int64_t m_startTick = 0;  // In ticks of 100 ns.
};

}  // namespace Kestrin::Runtime
