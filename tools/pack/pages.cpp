#include "tools/pack/pages.h"

#include <stb_rect_pack.h>

#include <algorithm>

namespace Pack {
namespace {

// Pictures are this far inside their cells, and cells lie on a grid of this step, so the first mipmaps mix no
// two pictures.
constexpr int kMargin = 4;

int CellSide(int pictureSide) { return (pictureSide + kMargin - 1) / kMargin * kMargin + 2 * kMargin; }

// Fills the cell with the picture, its outermost pixels repeated up to the cell's border.
void Place(const Bitmap& picture, const stbrp_rect& cell, Bitmap& page) {
  if (picture.pixels.empty()) return;
  for (int y = 0; y < cell.h; ++y) {
    const int row = std::clamp(y - kMargin, 0, picture.height - 1);
    const auto copy = [&](int from, int to, int count) {
      std::copy_n(picture.at(from, row), count * Bitmap::kChannels, page.at(cell.x + to, cell.y + y));
    };
    copy(0, kMargin, picture.width);
    for (int x = 0; x < kMargin; ++x) copy(0, x, 1);
    for (int x = kMargin + picture.width; x < cell.w; ++x) copy(picture.width - 1, x, 1);
  }
}

// Takes out of `waiting` the cells of the next page. One too large for any page gets its own.
std::vector<stbrp_rect> TakePage(std::vector<stbrp_rect>& waiting, int pageSide) {
  std::vector<stbrp_node> nodes(pageSide);
  stbrp_context context;
  stbrp_init_target(&context, pageSide, pageSide, nodes.data(), pageSide);
  stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));
  auto taken = std::stable_partition(waiting.begin(), waiting.end(),
                                     [](const stbrp_rect& cell) { return !cell.was_packed; });
  if (taken == waiting.end()) {
    --taken;
    taken->x = taken->y = 0;
  }
  std::vector<stbrp_rect> cells(taken, waiting.end());
  waiting.erase(taken, waiting.end());
  return cells;
}

Bitmap PageAround(const std::vector<stbrp_rect>& cells) {
  glm::ivec2 size{0};
  for (const stbrp_rect& cell : cells) size = glm::max(size, {cell.x + cell.w, cell.y + cell.h});
  return {size.x, size.y};
}

}  // namespace

PageLayout PackPages(std::span<const Bitmap> pictures, int pageSide) {
  std::vector<stbrp_rect> waiting;
  for (const Bitmap& picture : pictures) {
    waiting.push_back({.id = static_cast<int>(waiting.size()),
                       .w = CellSide(picture.width),
                       .h = CellSide(picture.height)});
  }
  PageLayout layout{.regions = std::vector<PageRegion>(pictures.size())};
  while (!waiting.empty()) {
    const std::vector<stbrp_rect> cells = TakePage(waiting, pageSide);
    Bitmap page = PageAround(cells);
    const Vec2 pageSize{page.width, page.height};
    for (const stbrp_rect& cell : cells) {
      const Bitmap& picture = pictures[cell.id];
      Place(picture, cell, page);
      const Vec2 corner{cell.x + kMargin, cell.y + kMargin};
      layout.regions[cell.id] = {
          static_cast<int>(layout.pages.size()),
          {corner / pageSize, (corner + Vec2(picture.width, picture.height)) / pageSize}};
    }
    layout.pages.push_back(std::move(page));
  }
  return layout;
}

}  // namespace Pack
