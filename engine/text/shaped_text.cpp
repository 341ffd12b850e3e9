#include "engine/text/shaped_text.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <array>
#include <memory>
#include <optional>

#include "engine/base/run_local.h"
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

using Break = ShapedText::Break;

// Every language takes the standard rules, which their locales leave as they are. Japanese phrases come
// marked in the text.
struct LineBreaker {
  std::unique_ptr<icu::BreakIterator> iterator;
};

icu::BreakIterator& TheLineBreaker() {
  std::unique_ptr<icu::BreakIterator>& breaker = RunLocal<LineBreaker>().iterator;
  if (breaker) return *breaker;
  UErrorCode status = U_ZERO_ERROR;
  breaker.reset(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
  if (U_FAILURE(status)) Fail("no line breaks: {}", u_errorName(status));
  return *breaker;
}

// A line ends of itself only after a character that must end one. The breaker's rule status would not do:
// with a dictionary, as some locales break, the boundaries before a hard break take that break's status.
bool EndsLine(char32_t character) {
  switch (u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_LINE_BREAK)) {
    case U_LB_MANDATORY_BREAK:
    case U_LB_CARRIAGE_RETURN:
    case U_LB_LINE_FEED:
    case U_LB_NEXT_LINE: return true;
    default: return false;
  }
}

std::vector<Break> StandardBreaks(std::u32string_view text) {
  std::vector<Break> breaks(text.size(), Break::Never);
  const icu::UnicodeString units = icu::UnicodeString::fromUTF32(
      reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(text.size()));
  icu::BreakIterator& breaker = TheLineBreaker();
  breaker.setText(units);
  size_t character = 0;
  for (int32_t unit = 0, end = breaker.next(); end != icu::BreakIterator::DONE; end = breaker.next()) {
    for (; unit < end; unit = units.moveIndex32(unit, 1)) ++character;
    breaks[character - 1] = EndsLine(text[character - 1]) ? Break::Must : Break::May;
  }
  // The breaker outlives this call, and would otherwise keep pointing at `units`.
  static const icu::UnicodeString kNoText;
  breaker.setText(kNoText);
  return breaks;
}

UScriptCode ScriptOf(char32_t character) {
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(character), &status);
  return U_SUCCESS(status) ? script : USCRIPT_COMMON;
}

// Marks such as the long vowel of katakana have no script of their own: they go with the letter before.
bool IsOwnScript(UScriptCode script) { return script != USCRIPT_COMMON && script != USCRIPT_INHERITED; }

bool ChangesScript(std::u32string_view text, size_t at) {
  size_t before = at;
  while (before > 0 && !IsOwnScript(ScriptOf(text[before - 1]))) --before;
  const UScriptCode after = ScriptOf(text[at]);
  return before > 0 && IsOwnScript(after) && ScriptOf(text[before - 1]) != after;
}

std::vector<Break> FindBreaks(const RichText& text) {
  const std::u32string_view characters = text.characters;
  std::vector<Break> breaks = StandardBreaks(characters);
  for (size_t i = 1; i < characters.size(); ++i) {
    Break& between = breaks[i - 1];
    // The standard lets Korean break between any two syllables, but its readers expect whole words.
    if (IsHangul(characters[i]) && characters[i - 1] > U' ') between = Break::Never;
    if (between == Break::May && text.inPhrase[i - 1]) between = Break::InPhrase;
    const bool mayBreak = between == Break::May || between == Break::InPhrase;
    if (!mayBreak || text.names[i] == 0 || text.names[i] != text.names[i - 1]) continue;
    between = ChangesScript(characters, i) ? Break::InNameBetweenScripts : Break::InName;
  }
  return breaks;
}

}  // namespace

ShapedText::ShapedText(const RichText& text)
    : _characters(text.characters), _glyphs(Shape(text.characters)), _breaks(FindBreaks(text)) {}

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
  // The line as it stood at the last place of each kind where it may end.
  std::array<std::optional<Line>, static_cast<size_t>(Break::Never)> atLast;
  float pen = 0;
  for (size_t i = begin; i < _glyphs.size(); ++i) {
    pen += _glyphs[i].advance;
    if (!IsBlank(i) && pen > maxWidth && i > begin) {
      for (const std::optional<Line>& atBreak : atLast) {
        if (atBreak) return *atBreak;
      }
      line.cutsWord = true;
      return line;
    }
    line.end = i + 1;
    if (!IsBlank(i)) line.width = pen;
    const Break after = BreakAfter(i);
    if (after == Break::Must) break;
    if (after != Break::Never) atLast[static_cast<size_t>(after)] = line;
  }
  return line;
}

ShapedText::Break ShapedText::BreakAfter(size_t glyph) const {
  if (glyph + 1 == _glyphs.size()) return Break::Must;
  const size_t next = _glyphs[glyph + 1].character;
  return next == _glyphs[glyph].character ? Break::Never : _breaks[next - 1];
}
