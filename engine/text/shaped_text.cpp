#include "engine/text/shaped_text.h"

#include <linebreak.h>

#include <optional>

#include "engine/text/fonts.h"

namespace {

constexpr float kMadeUpAdvance = 0.5F;

bool IsControl(char32_t character) { return character < U' '; }

bool IsHangul(char32_t character) { return character >= U'가' && character <= U'힣'; }

const Font* FontFor(char32_t character) {
  if (IsControl(character)) return nullptr;
  const Font* font = Fonts::For(character);
  return font ? font : Fonts::Current().get();
}

std::vector<ShapedGlyph> Shape(std::u32string_view text) {
  std::vector<ShapedGlyph> glyphs;
  for (size_t begin = 0, end = 1; begin < text.size(); begin = end++) {
    if (const Font* font = FontFor(text[begin])) {
      while (end < text.size() && FontFor(text[end]) == font) ++end;
      font->Shape(text, begin, end, glyphs);
    } else {
      glyphs.push_back({.character = begin, .advance = IsControl(text[begin]) ? 0 : kMadeUpAdvance});
    }
  }
  return glyphs;
}

std::vector<char> FindBreaks(std::u32string_view text) {
  [[maybe_unused]] static const bool initialized = (init_linebreak(), true);
  std::vector<char> breaks(text.size());
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr, breaks.data());
  // The standard lets Korean break between any two syllables, but its readers expect whole words.
  for (size_t i = 1; i < text.size(); ++i) {
    const bool inWord = IsHangul(text[i]) && text[i - 1] > U' ';
    if (inWord) breaks[i - 1] = LINEBREAK_NOBREAK;
  }
  return breaks;
}

}  // namespace

ShapedText::ShapedText(std::u32string_view characters)
    : _characters(characters), _glyphs(Shape(characters)), _breaks(FindBreaks(characters)) {}

std::vector<ShapedText::Line> ShapedText::BreakLines(float maxWidth) const {
  std::vector<Line> lines;
  for (size_t begin = 0; begin < _glyphs.size(); begin = lines.back().end) {
    lines.push_back(LineFrom(begin, maxWidth));
  }
  return lines;
}

bool ShapedText::IsBlank(size_t glyph) const {
  const char32_t character = _characters[_glyphs[glyph].character];
  return character <= U' ' || character == U'\u3000';
}

ShapedText::Line ShapedText::LineFrom(size_t begin, float maxWidth) const {
  Line line{.begin = begin, .end = begin};
  std::optional<Line> atLastBreak;
  float pen = 0;
  for (size_t i = begin; i < _glyphs.size(); ++i) {
    pen += _glyphs[i].advance;
    if (!IsBlank(i) && pen > maxWidth && i > begin) {
      line.cutsWord = true;
      return atLastBreak.value_or(line);
    }
    line.end = i + 1;
    if (!IsBlank(i)) line.width = pen;
    if (BreakAfter(i) == LINEBREAK_MUSTBREAK) break;
    if (BreakAfter(i) == LINEBREAK_ALLOWBREAK) atLastBreak = line;
  }
  return line;
}

char ShapedText::BreakAfter(size_t glyph) const {
  if (glyph + 1 == _glyphs.size()) return LINEBREAK_MUSTBREAK;
  const size_t next = _glyphs[glyph + 1].character;
  return next == _glyphs[glyph].character ? char{LINEBREAK_NOBREAK} : _breaks[next - 1];
}
