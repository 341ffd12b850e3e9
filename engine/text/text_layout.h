// A text shaped and broken into lines for a box. Laying out never rasterises; drawing does, on demand.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/draw_list.h"

class Font;

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  // The em, in units.
  float fontSize = 24;
  // Of the text outside <color> tags.
  Color color = kWhite;
  HorizontalAlign horizontal = HorizontalAlign::Center;
  VerticalAlign vertical = VerticalAlign::Middle;
  // Lines break at the box's width, when it has one.
  bool wrap = true;
  // The font gets smaller, down to minFontSize, until the text fits the box with no word cut in two.
  bool shrinkToFit = false;
  float minFontSize = 12;
  float lineSpacing = 1;
  // Reads <color=#rrggbb[aa]>...</color>; otherwise tags show as they are.
  bool richText = true;
  // How far the outline reaches beyond the letters, in units; 0 for none. It shrinks with the font.
  float outlineWidth = 0;
  Color outlineColor{0.2F, 0.141F, 0.239F, 1};

  bool operator==(const TextStyle&) const = default;
};

// Its frame has the origin at the box's centre.
class TextLayout {
 public:
  struct Glyph {
    // Null in a run that has no fonts.
    const Font* font = nullptr;
    unsigned index = 0;
    Vec2 position{0};
    Color color = kWhite;
  };

  // The widest line by the height of all lines, whatever the box.
  Vec2 size() const { return _size; }
  // After shrinking.
  float fontSize() const { return _fontSize; }
  int lineCount() const { return static_cast<int>(_lines.size()); }
  // False when the text sticks out of a box that has a size.
  bool fits() const { return _fits; }
  // Blanks have none.
  const std::vector<Glyph>& glyphs() const { return _glyphs; }
  // The characters of each line as they read, in UTF-8, without the blanks and the break at its end.
  std::vector<std::string> lines() const;

  // `tint` multiplies every colour, the outline's too.
  void Draw(DrawList& list, const Affine& transform, Color tint = kWhite) const;

 private:
  friend TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 boxSize);

  std::vector<Glyph> _glyphs;
  std::vector<std::u32string> _lines;
  Vec2 _size{0};
  float _fontSize = 0;
  float _outlineEms = 0;
  Color _outlineColor{0};
  bool _fits = true;
};

// A box's width or height of 0 sets no limit that way. The fonts are those of the current language.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 boxSize);

// The text as it reads, without its <color> tags and the marks of its names and phrases.
std::string StripTags(std::string_view text);
