// The frame loop's clocks, in seconds since the run began.
#pragma once

#include <cstdint>

namespace Time {

// The longest step that game time takes, however long the frame really was.
inline constexpr float kLongestFrame = 0.05F;

// How many frames have begun.
int64_t frame();
// This frame's step of game time.
float delta();
double now();
// Like now(), but with no frame cut short.
double real();

// Sums of frame times fall a rounding error short of the round figure that they stand for.
constexpr bool Reached(double elapsed, double target) { return elapsed >= target - 1e-6; }

// For the frame loop.
void BeginFrame(float seconds);

}  // namespace Time
