// The wall clock: the system's own, or a simulated one that makes a run repeatable.
#pragma once

#include <chrono>

namespace Clock {

using TimePoint = std::chrono::system_clock::time_point;

TimePoint Now();
// From here on the clock stands still but for Advance.
void Set(TimePoint now);
// The system's clock ignores it.
void Advance(double seconds);

}  // namespace Clock
