// Rasterised glyphs, packed into mask textures as they are first drawn.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/text/font.h"

class GlyphCache {
 public:
  struct Key {
    const Font* font = nullptr;
    unsigned index = 0;
    int emPixels = 0;
    int outlineHalfPixels = 0;

    auto operator<=>(const Key&) const = default;
  };

  struct Entry {
    // Null for a glyph with no ink.
    const Texture* page = nullptr;
    Rect uv;
    // From the pen, in ems.
    Rect bounds;
  };

  const Entry& Find(const Key& key);
  // Starts afresh once resized windows and scaled texts have filled too many pages. The list keeps the old
  // pages for what it already holds.
  void Trim(DrawList& list);

 private:
  struct Page;

  Entry Add(const GlyphImage& image, int emPixels);

  std::map<Key, Entry> _entries;
  std::vector<std::shared_ptr<Page>> _pages;
};
