// Chance. Every generator takes its seed from one source, so setting that source repeats a run exactly.
#pragma once

#include <cstdint>

namespace Random {

// Unless set, the source starts differently in every run.
void SetSeed(uint64_t seed);
uint64_t NextSeed();

}  // namespace Random

// Cheap enough to make afresh for every draw. Serves the standard algorithms too (std::shuffle).
class RandomGenerator {
 public:
  using result_type = uint64_t;

  explicit RandomGenerator(uint64_t seed = Random::NextSeed()) : _state(seed) {}

  // `min` when the range is empty.
  int Range(int min, int maxExclusive);
  float Range(float min, float max);
  // At least 0 and below 1.
  double Unit();

  static constexpr uint64_t min() { return 0; }
  static constexpr uint64_t max() { return UINT64_MAX; }
  uint64_t operator()();

 private:
  uint64_t _state;
};
