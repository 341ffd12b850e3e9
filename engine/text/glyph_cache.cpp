/*
 * Find answers from the entries or else rasterises the glyph, grows it by its outline and has Add
 * pack it into the newest page. Entries point to the pages' textures, so Trim drops both together,
 * and what Find returned before must not be used after it.
 */
#include "engine/text/glyph_cache.h"

#include <stb_rect_pack.h>

#include <array>
#include <optional>

namespace {

constexpr int kPageSide = 1024;
constexpr size_t kMaxPages = 12;
// Clear pixels around each glyph, into which its edge is filtered.
constexpr int kMargin = 1;

}  // namespace

struct GlyphCache::Page {
  // The packer keeps a pointer to the nodes, so a Page must not move. One node per pixel of width
  // lets it place widths without rounding them up.
  Page() { stbrp_init_target(&packer, kPageSide, kPageSide, nodes.data(), kPageSide); }

  std::optional<glm::ivec2> Reserve(glm::ivec2 size) {
    stbrp_rect cell{};
    cell.w = size.x;
    cell.h = size.y;
    if (!stbrp_pack_rects(&packer, &cell, 1)) return std::nullopt;
    return glm::ivec2(cell.x, cell.y);
  }

  Texture texture{kPageSide, kPageSide};
  stbrp_context packer{};
  std::array<stbrp_node, kPageSide> nodes{};
};

const GlyphCache::Entry& GlyphCache::Find(const Key& key) {
  if (const auto known = _entries.find(key); known != _entries.end()) return known->second;
  const float outline = static_cast<float>(key.outlineHalfPixels) / 2;
  // The right side runs first, so a throw leaves no empty entry behind.
  return _entries[key] = Add(key.font->Rasterize(key.index, key.emPixels).Grown(outline), key.emPixels);
}

void GlyphCache::Trim(DrawList& list) {
  if (_pages.size() <= kMaxPages) return;
  for (const auto& page : _pages) list.Retain(page);
  _pages.clear();
  _entries.clear();
}

GlyphCache::Entry GlyphCache::Add(const GlyphImage& image, int emPixels) {
  const glm::ivec2 size = glm::ivec2(image.width, image.height) + 2 * kMargin;
  // An empty glyph or one too large for a page gets an entry with a null page, which is cached
  // too.
  if (image.coverage.empty() || size.x > kPageSide || size.y > kPageSide) return {};

  std::optional<glm::ivec2> corner = _pages.empty() ? std::nullopt : _pages.back()->Reserve(size);
  // Only the newest page is tried. A fresh one has room, as the size was checked above.
  if (!corner) corner = _pages.emplace_back(std::make_shared<Page>())->Reserve(size);
  Texture& page = _pages.back()->texture;
  page.Paint({corner->x + kMargin, corner->y + kMargin, image.width, image.height, image.coverage});

  // With a top of 20 and a height of 30, the bottom lies at 20 - 30 - 1 = -11 pixels.
  const Vec2 bottomLeft(image.left - kMargin, image.top - image.height - kMargin);
  const auto em = static_cast<float>(emPixels);
  return {.page = &page,
          .uv = {Vec2(*corner) / page.size(), Vec2(*corner + size) / page.size()},
          .bounds = {bottomLeft / em, (bottomLeft + Vec2(size)) / em}};
}
