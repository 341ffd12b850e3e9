// Lays pictures out on texture pages, each with its edges drawn outward so that no neighbour bleeds into it.
#pragma once

#include <span>
#include <vector>

#include "tools/pack/bitmap.h"

namespace Pack {

struct PageRegion {
  int page = 0;
  Rect uv;  // `min` is the top left corner.
};

struct PageLayout {
  std::vector<Bitmap> pages;
  std::vector<PageRegion> regions;  // In the order of the pictures.
};

// Pages are small and cut to what they hold, since a page is decoded whole when any of it is first drawn.
PageLayout PackPages(std::span<const Bitmap> pictures, int pageSide = 1024);

}  // namespace Pack
