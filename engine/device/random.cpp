/*
 * Produces random numbers from 64-bit seeds. A `SeedSource` holds one generator whose draws seed
 * the others, so repeating a run also needs the seeds to be taken in the same order.
 */
#include "engine/device/random.h"

#include <random>

#include "engine/base/run_local.h"

namespace {

struct SeedSource {
  // The seed must be explicit: the default argument would call `NextSeed`, which needs this very
  // object.
  RandomGenerator generator{std::random_device()()};
};

}  // namespace

void Random::SetSeed(uint64_t seed) { RunLocal<SeedSource>().generator = RandomGenerator(seed); }

uint64_t Random::NextSeed() { return RunLocal<SeedSource>().generator(); }

int RandomGenerator::Range(int min, int maxExclusive) {
  // `Range(0, 6)` gives 0 to 5. An empty range draws nothing and leaves the state alone.
  return maxExclusive <= min ? min : std::uniform_int_distribution(min, maxExclusive - 1)(*this);
}

float RandomGenerator::Range(float min, float max) { return min + static_cast<float>(Unit()) * (max - min); }

double RandomGenerator::Unit() { return std::uniform_real_distribution()(*this); }

// SplitMix64: one word of state, and well mixed from the first draw even for neighbouring seeds.
uint64_t RandomGenerator::operator()() {
  // Only the sum, which wraps at 64 bits, is kept; the mixing works on a copy.
  uint64_t mixed = _state += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}
