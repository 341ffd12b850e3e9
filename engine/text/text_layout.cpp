/*
 * Turns a string and a box into placed glyphs, then draws them. LayOutText parses and shapes the
 * text once, Fit measures it at falling font sizes, Place sets the glyphs of the chosen block and
 * LineCharacters recovers the text of its lines. Shaping is in ems, so another size costs only new
 * line breaks. Positions are in units from the box's centre with y up; Draw alone deals with
 * pixels, through the run's glyph cache.
 */
#include "engine/text/text_layout.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/run_local.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/rich_text.h"
#include "engine/text/shaped_text.h"

namespace {

// In ems. One measure for all fonts, so that a label sits alike in every language.
constexpr float kLineHeight = 1.2F;
constexpr float kBaselineBelowMiddle = 0.38F;

// A box made to a text's measure holds it, whatever the rounding.
constexpr float kSlack = 0.01F;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// The lines of a text at one font size.
struct Block {
  float fontSize = 0;
  std::vector<ShapedText::Line> lines;
  Vec2 size{0};
  bool fits = true;
  bool cutsWord = false;
};

float Limit(float side) { return side > 0 ? side + kSlack : kUnlimited; }

// Lines break in ems, so the box's width is divided by the font size, which must be above 0: a
// width of 120 at size 24 holds about 5 ems.
Block Measure(const ShapedText& text, const TextStyle& style, Vec2 box, float fontSize) {
  Block block{fontSize, text.BreakLines(style.wrap ? Limit(box.x) / fontSize : kUnlimited)};
  // Empty text has no size and counts as fitting.
  if (block.lines.empty()) return block;
  for (const ShapedText::Line& line : block.lines) {
    block.size.x = std::max(block.size.x, line.width * fontSize);
    block.cutsWord |= line.cutsWord;
  }
  // Three lines at size 20 with spacing 1 are 72 high. Of that 4 is air, so a box 68 high still
  // holds them.
  block.size.y =
      (1 + static_cast<float>(block.lines.size() - 1) * style.lineSpacing) * kLineHeight * fontSize;
  // The air above the first line and below the last may stick out.
  const float inkHeight = block.size.y - (kLineHeight - 1) * fontSize;
  block.fits = block.size.x <= Limit(box.x) && inkHeight <= Limit(box.y);
  return block;
}

// Each step is measured afresh, because a smaller font also moves the breaks. The last step lands
// on the minimum itself: 13.5, 12.5, 12. Text too big even there comes back with `fits` false.
Block Fit(const ShapedText& text, const TextStyle& style, Vec2 box) {
  Block block = Measure(text, style, box, style.fontSize);
  const float smallest = std::max(style.minFontSize, 1.0F);
  while (style.shrinkToFit && (!block.fits || block.cutsWord) && block.fontSize > smallest) {
    block = Measure(text, style, box, std::max(block.fontSize - 1, smallest));
  }
  return block;
}

float LeftEdge(HorizontalAlign align, float box, float width) {
  if (align == HorizontalAlign::Left) return -box / 2;
  return align == HorizontalAlign::Center ? -width / 2 : box / 2 - width;
}

float TopEdge(VerticalAlign align, float box, float height) {
  if (align == VerticalAlign::Top) return box / 2;
  return align == VerticalAlign::Middle ? height / 2 : height - box / 2;
}

std::vector<TextLayout::Glyph> Place(const ShapedText& text, const std::vector<Color>& colors,
                                     const Block& block, const TextStyle& style, Vec2 box) {
  const float em = block.fontSize;
  std::vector<TextLayout::Glyph> glyphs;
  // A lone line at size 20, aligned to the middle, is 24 high: its top is at 12 and its baseline
  // 0.98 em lower, at -7.6.
  Vec2 pen(0, TopEdge(style.vertical, box.y, block.size.y) - (kLineHeight / 2 + kBaselineBelowMiddle) * em);
  for (const ShapedText::Line& line : block.lines) {
    pen.x = LeftEdge(style.horizontal, box.x, line.width * em);
    for (size_t i = line.begin; i < line.end; ++i) {
      const ShapedGlyph& glyph = text.glyph(i);
      if (!text.IsBlank(i))
        glyphs.push_back({glyph.font, glyph.index, pen + glyph.offset * em, colors[glyph.character]});
      pen.x += glyph.advance * em;
    }
    pen.y -= kLineHeight * style.lineSpacing * em;
  }
  return glyphs;
}

// A glyph stands for the characters from its own up to the next glyph's; a line ends at its last glyph that
// is no blank.
std::vector<std::u32string> LineCharacters(const ShapedText& text, std::u32string_view characters,
                                           const Block& block) {
  const size_t glyphCount = block.lines.empty() ? 0 : block.lines.back().end;
  const auto firstCharacter = [&](size_t glyph) {
    return glyph < glyphCount ? text.glyph(glyph).character : characters.size();
  };
  std::vector<std::u32string> lines;
  for (const ShapedText::Line& line : block.lines) {
    size_t ink = line.end;
    while (ink > line.begin && text.IsBlank(ink - 1)) --ink;
    // The first trailing blank marks where the text stops. A line of blanks alone gives an empty
    // string.
    const size_t begin = firstCharacter(line.begin);
    lines.emplace_back(characters.substr(begin, firstCharacter(ink) - begin));
  }
  return lines;
}

// Small glyphs are rasterised at nearly twice their size on screen, which keeps them crisp between pixels.
// Sizes go in half octaves, so that a text being scaled needs few of them.
int RasterSize(float emOnScreen) {
  constexpr float kOversampling = 1.8F;
  constexpr float kLargeOversampling = 1.2F;
  constexpr float kLarge = 90;
  constexpr float kSmallest = 16;
  constexpr float kLargest = 256;
  // An em of 30 pixels asks for 54 and gets 64. From 50 to 75 the wish stays at 90 and gets 91. An
  // em of 100 asks for 120 and gets 128.
  const float wanted =
      std::max(emOnScreen * kLargeOversampling, std::min(emOnScreen * kOversampling, kLarge));
  const float halfOctaves = std::round(2 * std::log2(std::clamp(wanted, kSmallest, kLargest)));
  return static_cast<int>(std::lround(std::exp2(halfOctaves / 2)));
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 boxSize) {
  TextLayout layout;
  // Measure and the outline below divide by the font size, so 0 or less ends here with an empty
  // layout.
  if (style.fontSize <= 0) return layout;
  const RichText rich = style.richText ? ParseRichText(text, style.color) : PlainText(text, style.color);
  // The shaped text keeps a view of the characters in `rich`, which must therefore outlive it.
  const ShapedText shaped(rich);
  const Block block = Fit(shaped, style, boxSize);
  layout._glyphs = Place(shaped, rich.colors, block, style, boxSize);
  layout._lines = LineCharacters(shaped, rich.characters, block);
  layout._size = block.size;
  layout._fontSize = block.fontSize;
  // Taken against the size asked for, not the shrunk one: a width of 2 at size 24 becomes 1 when
  // the text shrinks to 12.
  layout._outlineEms = style.outlineWidth / style.fontSize;
  layout._outlineColor = style.outlineColor;
  layout._fits = block.fits;
  return layout;
}

std::vector<std::string> TextLayout::lines() const {
  std::vector<std::string> lines;
  for (const std::u32string& line : _lines) {
    const icu::UnicodeString units = icu::UnicodeString::fromUTF32(
        reinterpret_cast<const UChar32*>(line.data()), static_cast<int32_t>(line.size()));
    units.toUTF8String(lines.emplace_back());
  }
  return lines;
}

void TextLayout::Draw(DrawList& list, const Affine& transform, Color tint) const {
  const Vec2 scale = glm::abs(transform.scale());
  const float emOnScreen = _fontSize * std::max(scale.x, scale.y) * list.pixelsPerUnit();
  // The negation also stops a size that is not a number.
  if (!(emOnScreen > 0) || tint.a <= 0) return;
  const int emPixels = RasterSize(emOnScreen);
  auto& cache = RunLocal<GlyphCache>();
  cache.Trim(list);

  const auto add = [&](const Glyph& glyph, int outlineHalfPixels, Color color) {
    if (!glyph.font) return;
    const GlyphCache::Entry& entry = cache.Find({glyph.font, glyph.index, emPixels, outlineHalfPixels});
    if (!entry.page) return;
    // The bounds are scaled by the layout's font size and not by the raster size, which keeps the
    // quad in layout units.
    const Rect rect{glyph.position + entry.bounds.min * _fontSize,
                    glyph.position + entry.bounds.max * _fontSize};
    list.AddQuad(transform, rect, entry.uv, {entry.page, color * tint});
  };
  // Every outline comes before any letter, which it would otherwise bite into.
  if (const auto outline = static_cast<int>(std::lround(2 * _outlineEms * static_cast<float>(emPixels)))) {
    // The reach is in half pixels of the raster: a twelfth of an em at 64 pixels gives 10.67,
    // rounded to 11. One that rounds to 0 skips this pass. The letter's alpha carries over, so
    // both fade together.
    for (const Glyph& glyph : _glyphs) add(glyph, outline, _outlineColor * Color(1, 1, 1, glyph.color.a));
  }
  for (const Glyph& glyph : _glyphs) add(glyph, 0, glyph.color);
}
