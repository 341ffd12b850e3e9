/*
 * Lays out short texts in boxes and checks where lines break, how large the result is, where
 * glyphs stand, and which colour and font they get. Most cases use no font, so that widths are
 * plain multiples of 10 at size 20; those about joined glyphs, fallback and outlines load real
 * font files through PutFont. The Japanese cases first pass through Phrased, which inserts the
 * marks that LayOutText obeys when it chooses a break.
 */
#include "engine/text/text_layout.h"

#include <map>
#include <ranges>

#include "engine/assets/package.h"
#include "engine/device/files.h"
#include "engine/text/fonts.h"
#include "engine/text/localization.h"
#include "engine/text/rich_text.h"
#include "tests/support/run_test.h"

namespace {

using Counts = std::vector<int>;

// With no fonts, each character of this style is 10 wide and each line 24 high.
constexpr TextStyle kStyle{.fontSize = 20};

// Groups the glyphs by the height of their baseline. Since y grows upward, the descending order of
// the map puts the top line first. Blanks have no glyph, so "ab cd" counts 4, and an empty line
// does not appear in the result.
Counts GlyphsPerLine(const TextLayout& layout) {
  std::map<float, int, std::greater<>> byBaseline;
  for (const TextLayout::Glyph& glyph : layout.glyphs()) ++byBaseline[glyph.position.y];
  Counts counts;
  for (const auto& [baseline, count] : byBaseline) counts.push_back(count);
  return counts;
}

class TextLayoutTest : public RunTest {
 protected:
  static const Font* PutFont(const std::string& name, const std::string& file) {
    const auto font = std::make_shared<Font>(Files::Read("/usr/share/fonts/" + file));
    Packages::Default().Put(name, font);
    // The pointer owns nothing: the tests use it to compare with the font that a glyph names.
    return font.get();
  }

  static const Font* PutMainFont() { return PutFont("font", "truetype/comfortaa/Comfortaa-Bold.ttf"); }
};

TEST_F(TextLayoutTest, LinesBreakWhereTheScriptAllows) {
  // The box of 50 holds 5 characters. Blanks at a break hang over the edge, so "abcde   f" gives 5
  // and 1. The full stop may not begin a line and takes 五 along, which gives 4 and 2. Korean
  // breaks at its blank, not between syllables. The invalid byte \xff still yields a glyph.
  const std::pair<const char*, Counts> cases[]{
      {"ab cd ef", {4, 2}},      {"abcde   f", {5, 1}},    {"abcdefg", {5, 2}},
      {"a\nb\r\nc", {1, 1, 1}},  {"一二三四五六", {5, 1}}, {"一二三四五。", {4, 2}},
      {"가나 다라마바", {2, 4}}, {"a\xff", {2}},           {"", {}}};
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(GlyphsPerLine(LayOutText(text, kStyle, {50, 0})), expected) << text;
  }
}

// The text with the mark of a phrase between each two characters of one: "|" parts the phrases, as the packer
// finds them.
std::string Phrased(std::string_view phrases) {
  std::string marked;
  bool inPhrase = false;
  for (size_t at = 0, length = 1; at < phrases.size(); at += length) {
    const auto lead = static_cast<unsigned char>(phrases[at]);
    // The first byte of a UTF-8 character tells its length; stepping by single bytes would put
    // marks inside a character.
    length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
    const std::string_view character = phrases.substr(at, length);
    if (character == "|") {
      inPhrase = false;
      continue;
    }
    // A name's opening or closing mark gets no phrase mark before it and does not start a phrase.
    // With a plain "ab|c" the result is a, mark, b, c: the missing mark between b and c is where a
    // line may break.
    const bool isMark = character == kNameOpens || character == kNameCloses;
    if (inPhrase && !isMark) marked += kInPhrase;
    inPhrase |= !isMark;
    marked += character;
  }
  return marked;
}

// Japanese breaks between its marked phrases, inside one by the standard rules only when it alone is wider
// than a line, and inside a name only where it must: "/" parts the lines that each text should make.
TEST_F(TextLayoutTest, JapaneseBreaksBetweenPhrasesAndANameOnlyWhenItAloneIsWiderThanALine) {
  Localization::SetLanguage("Japanese");
  // At width 70 a line holds 7 characters: 兄弟が and 仲間を make 6, and 呼ぶ。 would make 9, so it moves
  // down whole. 一二三四五六七が has 8 and cannot fit in 5, so it is cut inside, and 来る then fills the
  // rest of its second line. In アイウエオーカ the cut comes before オ, because ー may not begin a line.
  // Names too wide for a line part where katakana meets kanji, as in ラディッシュ/三兄弟, or else at the
  // edge.
  const std::tuple<std::string, float, const char*> cases[]{
      {Phrased("兄弟が|仲間を|呼ぶ。"), 70, "兄弟が仲間を/呼ぶ。"},
      {Phrased("いちばん|近い|ゾンビを|撃つ、|倒れた|仲間1体ごとに+40%"), 170,
       "いちばん近いゾンビを撃つ、倒れた/仲間1体ごとに+40%"},
      {Phrased("ラディッシュを|最初の|マスへ|ドラッグしよう。"), 160,
       "ラディッシュを最初のマスへ/ドラッグしよう。"},
      {Phrased("一二三四五六七が|来る"), 50, "一二三四五/六七が来る"},
      {Phrased("アイウエオーカ|来る"), 50, "アイウエ/オーカ来る"},
      {Phrased("まだまだ|来るよ。\n仲間を|探しに|行こう。"), 100, "まだまだ来るよ。/仲間を探しに行こう。"},
      {Phrased("畑に|\u2068ラディッシュ三兄弟\u2069が|いる"), 100, "畑に/ラディッシュ三兄弟が/いる"},
      {Phrased("\u2068ラディッシュ三兄弟\u2069"), 70, "ラディッシュ/三兄弟"},
      {Phrased("\u2068カリフラワー判事\u2069 Lv.1"), 70, "カリフラワー/判事 Lv.1"},
      {Phrased("\u2068ラディッシュオルガン\u2069"), 70, "ラディッシュオ/ルガン"},
      {"Gain \u2068Radish Bunch\u2069", 120, "Gain/Radish Bunch"},
  };
  for (const auto& [text, width, lines] : cases) {
    Counts expected;
    for (const auto line : std::views::split(std::string_view(lines), '/')) {
      // Counts code points without blanks, to match GlyphsPerLine, which sees no glyph for a
      // blank.
      expected.push_back(static_cast<int>(std::ranges::count_if(
          DecodeUtf8(std::string_view(line.begin(), line.end())), [](char32_t c) { return c != U' '; })));
    }
    EXPECT_EQ(GlyphsPerLine(LayOutText(text, kStyle, {width, 0})), expected) << lines;
  }
  EXPECT_EQ(StripTags("<color=#FF0000>\u2068ネ\u2060ギ\u2069</color>を\u2060残す"), "ネギを残す");
}

TEST_F(TextLayoutTest, SizeCountsEmptyLinesButNoTrailingBlanks) {
  EXPECT_EQ(LayOutText("abc  \n\nd", {.fontSize = 20, .lineSpacing = 2}, {}).size(), Vec2(30, 120));
  const TextLayout unwrapped = LayOutText("ab cd ef", {.fontSize = 20, .wrap = false}, {50, 50});
  // Without wrapping, the two blanks inside the line do count: 8 characters make 80, which is more
  // than the box of 50.
  EXPECT_EQ(unwrapped.size(), Vec2(80, 24));
  EXPECT_FALSE(unwrapped.fits());
}

// The characters that the reader sees on each line: no tags, marks of names, breaks or blanks at its end.
TEST_F(TextLayoutTest, TellsTheCharactersOfEachLine) {
  using Lines = std::vector<std::string>;
  // A zero extent sets no limit, so the texts with an empty box break at their line ends alone.
  // The empty line in the fourth case is kept, unlike in GlyphsPerLine.
  const std::tuple<const char*, Vec2, Lines> cases[]{
      {"ab cd ef", {50, 0}, {"ab cd", "ef"}},
      {"abcde   f", {50, 0}, {"abcde", "f"}},
      {"abcdefg", {50, 0}, {"abcde", "fg"}},
      {"a\nb\r\n\nc  ", {}, {"a", "b", "", "c"}},
      {"<color=#FF0000>\u2068ネギ\u2069</color>を残す", {}, {"ネギを残す"}},
      {"<30s", {}, {"<30s"}},
      {"", {}, {}},
  };
  for (const auto& [text, box, lines] : cases)
    EXPECT_EQ(LayOutText(text, kStyle, box).lines(), lines) << text;

  // Shrunk, it is told at the size that it is drawn.
  const TextLayout shrunk = LayOutText("ab cd", {.fontSize = 20, .shrinkToFit = true}, {40, 20});
  // At size 20 the five characters need 50. At 16 each takes 8, which makes exactly 40, and the
  // line is about 19 high, within the 20 allowed.
  EXPECT_EQ(std::tuple(shrunk.fontSize(), shrunk.lines()), std::tuple(16.0F, Lines{"ab cd"}));
  EXPECT_EQ(LayOutText("ab cd", kStyle, {40, 20}).lines(), (Lines{"ab", "cd"}));

  // A glyph may stand for several characters: here one is the e and its accent.
  PutMainFont();
  const TextLayout joined = LayOutText("cafe\u0301 ok", kStyle, {});
  // The glyphs are c, a, f, the joined e, o and k; the blank has none. Yet lines() must give back
  // the e and its accent as they were written.
  EXPECT_EQ(joined.glyphs().size(), 6U);
  EXPECT_EQ(joined.lines(), Lines{"cafe\u0301 ok"});
}

TEST_F(TextLayoutTest, AlignsInItsBox) {
  const auto penOf = [](HorizontalAlign horizontal, VerticalAlign vertical) {
    const TextStyle style{.fontSize = 20, .horizontal = horizontal, .vertical = vertical};
    // Rounding hides the fractions of the baseline, so that whole numbers can be compared.
    return glm::round(LayOutText("ab", style, {100, 100}).glyphs().at(0).position);
  };
  // The box is centred on the origin and reaches from -50 to 50. The text is 20 wide, so its pen
  // starts at -50, -10 or 30. The baseline lies 20 below the top of the 24 high line: 50 - 20 =
  // 30, 12 - 20 = -8, and -26 - 20 = -46.
  EXPECT_EQ(penOf(HorizontalAlign::Left, VerticalAlign::Top), Vec2(-50, 30));
  EXPECT_EQ(penOf(HorizontalAlign::Center, VerticalAlign::Middle), Vec2(-10, -8));
  EXPECT_EQ(penOf(HorizontalAlign::Right, VerticalAlign::Bottom), Vec2(30, -46));
}

TEST_F(TextLayoutTest, ShrinksNoMoreThanItMust) {
  // The first text fits as two lines of 24 and keeps its size. The single word in a width of 64
  // shrinks to 16, where 8 characters of 8 just fit, rather than being cut in two. In the tiny box
  // shrinking stops at 12, although the text still does not fit.
  const std::tuple<const char*, Vec2, float> cases[]{{"abcd efgh", {50, 50}, 20},
                                                     {"abcd efgh", {50, 33}, 15},
                                                     {"abcdefgh", {64, 500}, 16},
                                                     {"abcdefgh", {5, 5}, 12}};
  for (const auto& [text, box, fontSize] : cases) {
    EXPECT_EQ(LayOutText(text, {.fontSize = 20, .shrinkToFit = true}, box).fontSize(), fontSize) << text;
  }
}

TEST_F(TextLayoutTest, ColorTagsNestAndOthersShowAsText) {
  const TextLayout layout = LayOutText("<color=#FF0000>a<color=#00ff0000>b</color>c</color>d", kStyle, {});
  std::vector<Color> colors;
  for (const TextLayout::Glyph& glyph : layout.glyphs()) colors.push_back(glyph.color);
  // A closing tag brings back the colour outside it, so c is red again. Eight digits include the
  // alpha, which is 0 for b.
  EXPECT_EQ(colors, (std::vector<Color>{{1, 0, 0, 1}, {0, 1, 0, 0}, {1, 0, 0, 1}, kWhite}));

  // Text that merely looks like a tag must survive: an unknown one, a closing tag that nothing
  // opened, a bad digit, and a tag with no end.
  for (const char* plain : {"<30s", "a</color>", "<color=#12345g>a", "<color=#123456"}) {
    EXPECT_EQ(StripTags(plain), plain);
  }
  EXPECT_EQ(LayOutText("<color=#FF0000>", {.richText = false}, {}).glyphs().size(), 15U);
}

TEST_F(TextLayoutTest, FallsBackToTheLanguagesOwnFaceFirst) {
  const Font* main = PutMainFont();
  const Font* chinese = PutFont("font_Chinese", "opentype/noto/NotoSansCJK-Bold.ttc");
  const Font* japanese = PutFont("font_Japanese", "opentype/noto/NotoSansCJK-Bold.ttc");
  // Both faces come from the same file, so the pointer alone tells which entry was used. Japanese
  // takes its own for 骨, while Russian, for which no face was put, gets the Chinese one. The main
  // font serves the other two letters in both cases.
  for (const auto& [language, face] : {std::pair{"Russian", chinese}, {"Japanese", japanese}}) {
    Localization::SetLanguage(language);
    const TextLayout layout = LayOutText("ệ骨Ж", kStyle, {});
    std::vector<const Font*> fonts;
    for (const TextLayout::Glyph& glyph : layout.glyphs()) fonts.push_back(glyph.font);
    EXPECT_EQ(fonts, (std::vector{main, face, main}));
  }
  EXPECT_FALSE(Fonts::HasGlyph(U'🥕'));
  EXPECT_THAT([] { const Font font("no font"); }, FailsNaming("font"));
}

TEST_F(TextLayoutTest, TheOutlineLiesUnderTheLetterAndReachesItsWidthAtAnyScale) {
  PutMainFont();
  const TextLayout layout = LayOutText("o", {.fontSize = 40, .outlineWidth = 4}, {});
  for (const float pixelsPerUnit : {1.0F, 3.0F}) {
    DrawList list;
    list.Reset(list.view(), pixelsPerUnit);
    layout.Draw(list, {});
    const auto& corners = list.vertices();
    // Two quads of four corners: the outline comes first and so lies under the letter. Its left
    // edge must stand about 4 units, the outline width, to the left of the letter's.
    ASSERT_EQ(corners.size(), 8U);
    EXPECT_NEAR(corners[4].position.x - corners[0].position.x, 4, 0.6);
    // Width of the letter in texels of its texture. It must not be less than the pixels covered on
    // screen, or the letter would be magnified and blurred at scale 3.
    const float texels = (corners[5].uv.x - corners[4].uv.x) * list.batches()[0].texture->size().x;
    EXPECT_GE(texels, (corners[5].position.x - corners[4].position.x) * pixelsPerUnit);
  }
}

}  // namespace
