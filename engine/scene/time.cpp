/*
 * Keeps the clocks in one RunLocal record, which BeginFrame moves on and the other functions read.
 */
#include "engine/scene/time.h"

#include <algorithm>

#include "engine/base/run_local.h"

namespace Time {
namespace {

struct Clocks {
  int64_t frame = 0;
  float delta = 0;
  double now = 0;
  double real = 0;
};

}  // namespace

int64_t frame() { return RunLocal<Clocks>().frame; }
float delta() { return RunLocal<Clocks>().delta; }
double now() { return RunLocal<Clocks>().now; }
double real() { return RunLocal<Clocks>().real; }

void BeginFrame(float seconds) {
  auto& clocks = RunLocal<Clocks>();
  ++clocks.frame;
  // After a frame of 0.2 seconds, delta is 0.05 and now has grown by 0.05, but real by 0.2.
  clocks.delta = std::min(seconds, kLongestFrame);
  clocks.now += clocks.delta;
  clocks.real += seconds;
}

}  // namespace Time
