// A rasterised glyph: one byte of coverage to the pixel.
#pragma once

#include "engine/render/texture.h"

struct GlyphImage {
  // Grown all round by `radius` pixels, with round corners.
  GlyphImage Grown(float radius) const;

  // Of the top left corner from the pen, y up.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  Pixels coverage;
};
