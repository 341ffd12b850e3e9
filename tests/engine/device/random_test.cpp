/*
 * Checks that newly made generators give evenly spread numbers and repeat them when the seed is
 * set again.
 */
#include "engine/device/random.h"

#include <algorithm>
#include <map>

#include "tests/support/run_test.h"

namespace {

using RandomTest = RunTest;
using testing::AllOf;
using testing::Gt;
using testing::Lt;
using testing::Pair;

std::vector<int> FirstDraws(uint64_t seed) {
  Random::SetSeed(seed);
  std::vector<int> draws(3000);
  // A new generator for each draw, so this tests how successive generators differ and not the
  // sequence of a single one.
  std::generate(draws.begin(), draws.end(), [] { return RandomGenerator().Range(-1, 2); });
  return draws;
}

TEST_F(RandomTest, FreshGeneratorsDrawEvenlyAndRepeatWithTheSeed) {
  EXPECT_EQ(FirstDraws(1), FirstDraws(1));
  EXPECT_NE(FirstDraws(1), FirstDraws(2));

  std::map<int, int> counts;
  for (const int draw : FirstDraws(1)) ++counts[draw];
  // The upper bound 2 is left out, so 3000 draws over three values should give about 1000 each.
  const auto aThird = AllOf(Gt(900), Lt(1100));
  EXPECT_THAT(counts, testing::ElementsAre(Pair(-1, aThird), Pair(0, aThird), Pair(1, aThird)));
  EXPECT_EQ(RandomGenerator().Range(4, 4), 4);
}

}  // namespace
