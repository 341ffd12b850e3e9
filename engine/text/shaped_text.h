// A text's glyphs in one long row, with the places where it may break. Lengths are in ems, so one shaping
// serves every font size.
#pragma once

#include <string_view>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/rich_text.h"

class ShapedText {
 public:
  // Glyphs from `begin` up to `end`. Blanks at its end take no width.
  struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    bool cutsWord = false;
  };

  // The text must outlive it. Its breaks are the standard ones, with the marks of names and phrases. In a run
  // with no fonts, glyphs have made-up advances.
  explicit ShapedText(const RichText& text);

  // A line ends at the last place where it may that fits, of the best kind that the line has. A word wider
  // than a line is cut.
  std::vector<Line> BreakLines(float maxWidth) const;

  const ShapedGlyph& glyph(size_t index) const { return _glyphs[index]; }
  bool IsBlank(size_t glyph) const;

  // Where a line may end, after a character, from the best kind of place to the worst.
  enum class Break : char {
    Must,
    May,
    // Inside a Japanese phrase, which breaks only when it alone is wider than a line.
    InPhrase,
    // Inside a name, which breaks only when it alone is wider than a line; best where one script gives way
    // to another, as between the katakana and the kanji of a Japanese name.
    InNameBetweenScripts,
    InName,
    Never,
  };

 private:
  Line LineFrom(size_t begin, float maxWidth) const;
  Break BreakAfter(size_t glyph) const;

  std::u32string_view _characters;
  std::vector<ShapedGlyph> _glyphs;
  std::vector<Break> _breaks;  // After each character.
};
