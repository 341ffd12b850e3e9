// Every text that a table or the code asks for is there in every language, formats, and can be drawn.
#include <unicode/uscript.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "client/util/static_string_helper.h"
#include "engine/assets/package.h"
#include "engine/assets/text_asset.h"
#include "engine/device/files.h"
#include "engine/text/fonts.h"
#include "engine/text/localization.h"
#include "engine/text/rich_text.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_layout.h"
#include "game/core/config/game_data_loader.h"
#include "game/core/constants/game_const.h"
#include "game/core/helpers/wording.h"
#include "game/core/rules/equipment.h"
#include "game/core/rules/plants.h"
#include "game/core/rules/skill_text.h"
#include "game/core/texts/number_text.h"
#include "game/core/texts/string_constant.h"
#include "game/widgets/equip_look.h"
#include "tests/content/shipped_content.h"

namespace {

using TextByTerm = std::map<std::string, std::string>;

// Each TEST_P below runs once for every language in Localization::kLanguages, with that language
// as its parameter.
class Texts : public ShippedContent, public testing::WithParamInterface<std::string_view> {
 protected:
  void SetUp() override {
    // The base is set up first, so that the language chosen next is the one in force when the test
    // body runs.
    ShippedContent::SetUp();
    Localization::SetLanguage(GetParam());
  }
};

// Reads the texts straight from the package, whatever language is set at the time. That lets a
// test hold one language against another, as the comparison with English does.
TextByTerm TextsOf(std::string_view language) {
  const auto table =
      Packages::Default().LoadSync<TextAsset>(fmt::format("lang_{}", language)).As<TextAsset>();
  if (!table) Fail("the package has no texts in {}", language);
  return nlohmann::json::parse(table->text()).get<TextByTerm>();
}

// Gives each placeholder from its opening brace up to, but without, the closing one: "{0} of {1}"
// gives "{0" and "{1". As a set it ignores order and repeats, which a translation may change
// freely. A brace that is never closed takes in the whole rest of the text, so it does not pass
// for a proper placeholder.
std::set<std::string> PlaceholdersOf(std::string_view text) {
  std::set<std::string> placeholders;
  for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    placeholders.emplace(text.substr(open, text.find('}', open) - open));
  }
  return placeholders;
}

// Tags are taken out first, since they are never drawn, and a line break needs no glyph.
bool CanBeDrawn(std::string_view text) {
  return std::ranges::all_of(PlainText(text, kWhite).characters,
                             [](char32_t c) { return c == U'\n' || Fonts::HasGlyph(c); });
}

// A term that is missing and one whose text is empty count alike as no term.
bool IsTerm(std::string_view term) { return !Localization::Translate(term).value_or("").empty(); }

void ExpectTerm(const Cell& cell, std::string_view term) {
  cell.Expect(IsTerm(term), fmt::format("the term '{}'", term));
}

// Takes the content of the column as the term itself. All rows are checked unless the caller
// passes a selection, as for columns that only some rows need to fill.
template <class Row>
void ExpectTerms(std::string_view column, const std::vector<const Row*>& rows = Rows<Row>()) {
  for (const Row* row : rows) ExpectTerm(Cell(row, column), Cell(row, column).text());
}

TEST_P(Texts, CoverTheTables) {
  ExpectTerms<Describe>("describe");
  ExpectTerms<EquipCfg>("Name");
  ExpectTerms<EquipCfg>("SkillDesc", Rows(&EquipCfg::Type, 1));
  ExpectTerms<GuideCfg>("Describe");
  ExpectTerms<HeroCfg>("Name");
  ExpectTerms<ItemCfg>("Name");
  ExpectTerms<MonsterCfg>("Name");
  ExpectTerms<MonsterCfg>("Desc");
  ExpectTerms<NewInbornCfg>("Desc");
  ExpectTerms<LevelCfg>("SuperplantsDesc", GameDataMgr::GetListByCondition<LevelCfg>(
                                               [](const LevelCfg& level) { return level.Superplants > 0; }));

  for (const auto* piece : Rows<EquipCfg>()) {
    const Cell name(piece, "Name");
    const Fields halves(piece->Name, '(');
    // Without both halves there is nothing to look up below, so a malformed name is reported once
    // and left.
    if (!name.Expect(halves.size() == 2 && piece->Name.ends_with(')'), "a name and a quality in brackets"))
      continue;
    ExpectTerm(name, halves.Text(0));
    // The second half still ends in its bracket: "Sword(Rare)" splits into "Sword" and "Rare)",
    // and splitting again at the bracket leaves "Rare". Each part must be a term besides the whole
    // name.
    ExpectTerm(name, Fields(halves.Text(1), ')').Text(0));
  }
}

TEST_P(Texts, CoverWhatTheCodeAsksForOrComposes) {
  // The loop ends with LevelNeedDonPre and includes it, so a key is covered only if it stands no
  // later than that one in the enum.
  for (int key = 0; key <= static_cast<int>(LangKey::LevelNeedDonPre); ++key) {
    const std::string_view term = EnumName(static_cast<LangKey>(key));
    EXPECT_TRUE(IsTerm(term)) << term;
  }
  // A wording that lost or gained a placeholder against the English one in the code would not
  // match the arguments passed to it.
  for (const auto& [key, wording] : StringConstant::LangMapEn) {
    EXPECT_EQ(PlaceholdersOf(StringConstant::Get(key)), PlaceholdersOf(wording)) << EnumName(key);
  }
  // The space at the front belongs to the term.
  EXPECT_TRUE(IsTerm(" max level"));
  EXPECT_TRUE(IsTerm(NumberText::kDecimalMarkTerm));
  EXPECT_TRUE(IsTerm(NumberText::kListCommaTerm));
  EXPECT_TRUE(IsTerm(NumberText::kClauseCommaTerm));
  EXPECT_TRUE(IsTerm("{0}S"));

  // The composed text is itself the term, so each rating in the table needs entries of its own: a
  // TimeRating of 90 asks for "90sWin". A new value in a level therefore needs new texts as well.
  for (const auto* level : Rows<LevelCfg>()) {
    ExpectTerm(Cell(level, "TimeRating"), Format("{0}sWin", level->TimeRating));
    ExpectTerm(Cell(level, "TimeRating"),
               Format("{0}S {1}", level->TimeRating, StringConstant::Get(LangKey::Win)));
    ExpectTerm(Cell(level, "SunshineRating"), Format("<{0}sWin", level->SunshineRating));
  }
  // Follows each ordinary plant through all its levels to the skill of that level, because these
  // terms are composed from the numbers found there.
  for (const auto* card : Rows(&HeroCfg::Type, GameHelper::kOrdinaryPlant)) {
    for (const auto* level : Rows(&HeroLevel::HeroId, card->id)) {
      const auto& skill = GameDataMgr::Require<SkillLevelCfg>(level->SkillID);
      ExpectTerm(Cell(&skill, "LaunchInterval"), Format("{0}s", skill.LaunchInterval));
      ExpectTerm(Cell(level, "Level"), Format("Lv.{0}", level->Level));
    }
  }
}

TEST_P(Texts, DescribeEverySkill) {
  for (const auto* skill : Rows<SkillLevelCfg>()) {
    const Cell lines(skill, "Describe");
    // The loop below would pass a skill without any lines, so that case is checked by itself.
    lines.Expect(!skill->Describe.empty(), "a line");
    for (const int line : skill->Describe) {
      const std::string text = GameHelper::GetSkillDescItem(line, *skill);
      // A brace left over means that a placeholder got no value, and NULL means that the line
      // tells of a column which this skill has not set.
      lines.Expect(!text.empty() && PlaceholdersOf(text).empty() && text.find("NULL") == std::string::npos,
                   fmt::format("the line {} to be filled in, not '{}'", line, text));
    }
  }
}

TEST_P(Texts, HaveThePlaceholdersOfTheEnglishOnesAndCanBeDrawn) {
  // The map is a copy that may change: looking up a missing term adds an empty text, which then
  // fails as a term without text. Only the terms of the English table are gone through.
  TextByTerm texts = TextsOf(GetParam());
  for (const auto& [term, english] : TextsOf("English")) {
    const std::string& text = texts[term];
    EXPECT_FALSE(text.empty()) << "the term '" << term << "' has no text";
    EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(english)) << "the term '" << term << "'";
    EXPECT_TRUE(CanBeDrawn(text)) << "the term '" << term << "' lacks a glyph: " << text;
  }
}

// However wide its box, a text starts a new line only after a break written into it.
TEST_P(Texts, BreakALineOfThemselvesOnlyWhereOneIsHandPlaced) {
  for (const auto& [term, text] : TextsOf(GetParam())) {
    const RichText rich = ParseRichText(text, kWhite);
    const ShapedText shaped(rich);
    // With no limit to the width, no line can break for want of room, so every break found comes
    // from the text itself.
    const std::vector<ShapedText::Line> lines = shaped.BreakLines(std::numeric_limits<float>::infinity());
    // The last line is left out, as nothing follows it. Adding to i instead of subtracting from
    // the size keeps the test right for a text without lines.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
      // The end of a line is one past its last glyph, and glyphs need not match characters one to
      // one, so the glyph before the end is traced back to its character.
      EXPECT_EQ(rich.characters[shaped.glyph(lines[i].end - 1).character], U'\n')
          << "the term '" << term << "' breaks after line " << i << ": " << text;
    }
  }
}

// The language becomes part of the test's name, where GoogleTest allows only letters, digits and
// underscores, as in "Chinese_tw".
INSTANTIATE_TEST_SUITE_P(Languages, Texts, testing::ValuesIn(Localization::kLanguages),
                         [](const auto& info) { return std::string(info.param); });

using Marks = ShippedContent;

// Punctuation such as 、 belongs to the common script in Unicode and so does not count as a letter,
// nor do digits and Latin letters.
bool IsJapaneseLetter(char32_t character) {
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(character), &status);
  return script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA || script == USCRIPT_HAN;
}

// Japanese wraps between the phrases that the packer marks; a text without its marks would wrap anywhere.
TEST_F(Marks, EveryJapaneseTextOfMoreThanOneLetterInARowCarriesTheMarksOfItsPhrases) {
  for (const auto& [term, text] : TextsOf("Japanese")) {
    const RichText rich = ParseRichText(text, kWhite);
    bool lettersInARow = false;
    // Starts at the second character, since each is compared with the one before it. A pair counts
    // only if both are letters and both have the name 0.
    for (size_t i = 1; i < rich.characters.size(); ++i) {
      lettersInARow |= rich.names[i] == 0 && rich.names[i - 1] == 0 && IsJapaneseLetter(rich.characters[i]) &&
                       IsJapaneseLetter(rich.characters[i - 1]);
    }
    const bool marked = std::ranges::find(rich.inPhrase, true) != rich.inPhrase.end();
    // One mark anywhere in the text is enough, and a text without two letters in a row needs none.
    EXPECT_TRUE(marked || !lettersInARow) << "the term '" << term << "': " << text;
  }
}

TEST_F(Marks, NumbersListsAndBracketsAreWrittenAsEachLanguageWritesThem) {
  struct Case {
    std::string_view language;
    std::string crit, rate, list, clauses, open, close;
  };
  const Case cases[] = {
      {"English", "17.5%", "12.05%", "a, b, c", "a, b, c", " (", ")"},
      {"Chinese", "17.5%", "12.05%", "a、b、c", "a，b，c", "（", "）"},
      {"Chinese_tw", "17.5%", "12.05%", "a、b、c", "a，b，c", "（", "）"},
      {"Korean", "17.5%", "12.05%", "a, b, c", "a, b, c", " (", ")"},
      {"Japanese", "17.5%", "12.05%", "a、b、c", "a、b、c", "（", "）"},
      {"Vietnamese", "17,5%", "12,05%", "a, b, c", "a, b, c", " (", ")"},
      {"Russian", "17,5%", "12,05%", "a, b, c", "a, b, c", " (", ")"},
      {"Spanish", "17,5%", "12,05%", "a, b, c", "a, b, c", " (", ")"},
  };
  // A language added to the game fails here until it has a row above.
  EXPECT_EQ(std::size(cases), Localization::kLanguages.size());
  const std::vector<std::string> items{"a", "b", "c"};
  for (const Case& written : cases) {
    SCOPED_TRACE(written.language);
    Localization::SetLanguage(written.language);
    EXPECT_EQ(EquipLook::AttrValue(GameHelper::kEquipCrit, 0.175F), written.crit);
    // The argument counts in ten-thousandths: 1205 of 10000 is 12.05%.
    EXPECT_EQ(MiscHelper::GetRateOfWan(1205), written.rate);
    EXPECT_EQ(NumberText::Listed(items), written.list);
    EXPECT_EQ(NumberText::Clauses(items), written.clauses);
    // Whole numbers, and texts that are no number, have nothing to change.
    EXPECT_EQ(NumberText::Shown(3.0F), "3");
    EXPECT_EQ(NumberText::Shown("v1.2"), "v1.2");
    // Where a language has brackets of its own, none of its texts carries the Latin ones.
    if (written.open.starts_with("（")) {
      for (const auto& [term, text] : TextsOf(written.language)) {
        EXPECT_EQ(text.find_first_of("()"), std::string::npos) << "the term '" << term << "': " << text;
      }
    }
    // A piece of equipment is named "Kind(Quality)".
    for (const auto* piece : Rows<EquipCfg>()) {
      const Fields halves(piece->Name, '(');
      const std::string quality =
          StripTags(StaticStringHelper::GetValue(Fields(halves.Text(1), ')').Text(0)));
      // The whole name has a text of its own, which must equal the one put together from its
      // parts: "Sword (Rare)" in English, with the space that belongs to the opening bracket, but
      // full-width brackets and no space in Chinese. Tags are stripped on both sides, so only the
      // wording counts.
      EXPECT_EQ(
          StripTags(StaticStringHelper::GetValue(piece->Name)),
          StripTags(StaticStringHelper::GetValue(halves.Text(0))) + written.open + quality + written.close);
    }
  }
}

// How dark a text is drawn: the ink of its glyphs over its line's area, the size of the font high.
double DarknessOf(std::string_view text) {
  constexpr int kEmPixels = 64;
  double ink = 0;
  double advance = 0;
  const std::u32string characters = PlainText(text, kWhite).characters;
  for (size_t i = 0; i < characters.size(); ++i) {
    // Each character is shaped alone in the font chosen for it, so a text may mix fonts.
    const Font* font = Fonts::For(characters[i]);
    std::vector<ShapedGlyph> glyphs;
    font->Shape(characters, i, i + 1, glyphs);
    for (const ShapedGlyph& glyph : glyphs) {
      advance += glyph.advance;
      for (const uint8_t coverage : font->Rasterize(glyph.index, kEmPixels).coverage) ink += coverage / 255.0;
    }
  }
  // The advance is in ems, so the line is advance x 64 pixels wide and 64 high. A glyph half an em
  // wide has 32 x 64 = 2048 pixels, and ink worth 512 of them makes a darkness of 0.25. The text
  // must have some width, as it is the divisor.
  return ink / (advance * kEmPixels * kEmPixels);
}

using Faces = ShippedContent;

// The settings list every language by its own name, side by side: rows 1 to 4 in CJK faces, the others in the
// main one. They are compared as groups, since a name of many strokes, such as 繁體中文, is darker at any
// weight.
TEST_F(Faces, DrawEveryScriptAtTheWeightOfTheMainFont) {
  const auto darknessOf = [](std::initializer_list<int> rows) {
    double darkness = 0;
    for (const int row : rows) darkness += DarknessOf(StringConstant::Get(GameConst::LangTypeKeys.at(row)));
    return darkness / std::ssize(rows);
  };
  // The mean darkness of the first group may be from 0.7 to 1.3 times that of the second.
  EXPECT_NEAR(darknessOf({1, 2, 3, 4}) / darknessOf({0, 5, 6, 7}), 1, 0.3);
}

// What the font draws for the character.
GlyphImage GlyphOf(const Font& font, char32_t character) {
  constexpr int kEmPixels = 64;
  std::vector<ShapedGlyph> glyphs;
  font.Shape(std::u32string(1, character), 0, 1, glyphs);
  return font.Rasterize(glyphs.at(0).index, kEmPixels);
}

// The main font has no stars. The regular CJK weight would draw the hollow one's outline 15% thinner than the
// bold one does.
TEST_F(Faces, DrawTheRatingStarsInTheBoldCjkWeightInEveryLanguage) {
  // The reference is read from the system's fonts, so the test needs this file on the machine that
  // runs it.
  const Font bold(Files::Read("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"));
  for (const std::string_view language : Localization::kLanguages) {
    // Set before the font is asked for, so that a choice of font which follows the language is
    // covered.
    Localization::SetLanguage(language);
    for (const char32_t star : {U'★', U'☆'}) {
      const Font* font = Fonts::For(star);
      ASSERT_NE(font, nullptr);
      // Compares the pixels themselves. EXPECT_TRUE keeps a failure from printing both images byte
      // by byte.
      EXPECT_TRUE(GlyphOf(*font, star).coverage == GlyphOf(bold, star).coverage) << language;
    }
  }
}

using Untranslated = ShippedContent;

// Goes through the registered tables and the members of their rows, so a new table or text column
// is covered without a change here. Columns of other types give a null pointer and are skipped.
TEST_F(Untranslated, ColumnsCanBeDrawn) {
  for (const RowType& type : GameDataLoader::tables()) {
    for (const IConfig* row : GameDataMgr::Instance().FindTable(type.name)->GetListAll()) {
      for (const Record::Member& column : row->members()) {
        const auto* text = std::get_if<const std::string*>(&column.value);
        if (text)
          Cell(type.name, *row, column.name).Expect(CanBeDrawn(**text), "a glyph for every character");
      }
    }
  }
}

}  // namespace
