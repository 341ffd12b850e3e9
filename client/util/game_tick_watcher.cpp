/*
 * Measures the time between two readings of the clock as a whole number of ticks and reports it in
 * seconds.
 */
#include "client/util/game_tick_watcher.h"

#include "client/util/debug_util.h"
#include "client/util/format.h"
#include "engine/device/clock.h"

namespace Kestrin::Runtime {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

int64_t CurrentTick() { return std::chrono::duration_cast<Ticks>(Clock::Now().time_since_epoch()).count(); }

}  // namespace

void GameTickWatcher::Refresh() { m_startTick = CurrentTick(); }

float GameTickWatcher::ElapseTime(bool logTime) const {
  // The cast cuts off the rest of a millisecond: 12,345,678 ticks are 1,234 ms and give 1.234.
  const auto whole =
      std::chrono::duration_cast<std::chrono::milliseconds>(Ticks(CurrentTick() - m_startTick));
  const float seconds = static_cast<float>(whole.count()) / 1000;
  if (logTime) DebugUtil::Log(Format("GameTickWatcher ElapseTime :{0} s", seconds));
  return seconds;
}

// ElapseTime(true) passes on its own message first, so one call makes two.
void GameTickWatcher::LogUsedTime() const { DebugUtil::Log(Format("Used Time: {0}", ElapseTime(true))); }

}  // namespace Kestrin::Runtime
