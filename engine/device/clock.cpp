/*
 * Gives the simulated time once Set has been called in this run, and the system's time until then.
 */
#include "engine/device/clock.h"

#include "engine/base/run_local.h"

namespace Clock {
namespace {

struct Simulation {
  std::optional<TimePoint> now;
};

}  // namespace

TimePoint Now() {
  const auto& simulated = RunLocal<Simulation>().now;
  return simulated ? *simulated : std::chrono::system_clock::now();
}

void Set(TimePoint now) { RunLocal<Simulation>().now = now; }

void Advance(double seconds) {
  auto& simulated = RunLocal<Simulation>().now;
  // Rounds to the nearest tick of the clock, where a cast would cut off.
  if (simulated)
    *simulated += std::chrono::round<TimePoint::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace Clock
