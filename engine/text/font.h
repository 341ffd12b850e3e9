// A typeface: it shapes characters into glyphs, and rasterises them. Lengths are in ems, y up.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/resource.h"
#include "engine/text/glyph_image.h"

class Font;

struct ShapedGlyph {
  const Font* font = nullptr;
  unsigned index = 0;
  // The first of the characters that it stands for.
  size_t character = 0;
  float advance = 0;
  Vec2 offset{0};
};

class Font : public Resource {
 public:
  static constexpr std::string_view kKind = "font";

  // Takes a TrueType or OpenType file's bytes; fails when they are none.
  explicit Font(std::string file);
  ~Font() override;

  bool HasGlyph(char32_t character) const;
  // Appends the glyphs of the text's characters from `begin` up to `end`.
  void Shape(std::u32string_view text, size_t begin, size_t end, std::vector<ShapedGlyph>& glyphs) const;
  GlyphImage Rasterize(unsigned index, int emPixels) const;

 private:
  struct Faces;

  std::unique_ptr<Faces> _faces;
};
