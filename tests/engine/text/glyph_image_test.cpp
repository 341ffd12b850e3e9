/*
 * Grows a 3 by 3 ring of coverage by a radius of 3 and samples the centre, an edge and the corner
 * of the result.
 */
#include "engine/text/glyph_image.h"

#include <gtest/gtest.h>

namespace {

TEST(GlyphImageTest, GrowingRoundsCornersAndClosesNarrowCounters) {
  const GlyphImage ring{.width = 3, .height = 3, .coverage = {255, 255, 255, 255, 0, 255, 255, 255, 255}};
  const GlyphImage grown = ring.Grown(3);
  ASSERT_EQ(grown.width, 9);
  const auto at = [&](int x, int y) { return grown.coverage.at(y * grown.width + x); };
  // Each side gains 3 pixels, so the hole from (1, 1) now lies at (4, 4).
  EXPECT_EQ(at(4, 4), 255);
  EXPECT_EQ(at(0, 4), 255);
  EXPECT_EQ(at(0, 0), 0);
  // The nearest covered pixel, (3, 3), is about 3.61 away; the 0.61 beyond the radius leaves 0.39
  // of 255, about 100.
  EXPECT_NEAR(at(0, 1), 100, 2);
}

}  // namespace
