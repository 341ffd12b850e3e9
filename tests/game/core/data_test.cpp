/*
 * Checks how text becomes typed values and back: comma-separated cells, enum names, translated
 * strings, table rows and saved models. Tables go in as JSON through Start or StoreTable and are
 * looked up through GameDataMgr, whose results are compared by address where it matters which row
 * was found. The last fixture repeats reading and writing under a locale with a decimal comma,
 * where the results have to stay the same.
 */
#include <clocale>
#include <locale>

#include "engine/device/preferences.h"
#include "engine/text/localization.h"
#include "game/core/data/fields.h"
#include "game/core/models/local_data_helper.h"
#include "game/core/texts/color_const.h"
#include "game/core/texts/string_constant.h"
#include "tests/game/core/core_test.h"

namespace {

// Four commas make five fields, as the blank one counts. Read as integers, 1.5 is cut to 1, and
// both the blank and "word" give 0. An index outside 0 to 4 gives an empty value instead of an
// error.
TEST(Fields, ReadsWhatIsThereAndZeroForTheRest) {
  const Fields fields("30, 1.5 ,,-2,word");
  EXPECT_EQ(fields.size(), 5);
  EXPECT_THAT(fields.Ints(), ElementsAre(30, 1, 0, -2, 0));
  EXPECT_EQ(fields.Float(1), 1.5F);
  EXPECT_EQ(fields.Int(3), -2);
  EXPECT_EQ(fields.Text(4), "word");
  EXPECT_EQ(fields.Text(5), "");
  EXPECT_EQ(fields.Int(-1), 0);
  EXPECT_THAT(Fields("NULL").Texts(), IsEmpty());
}

TEST(Fields, BlankEntriesAreLeftOut) {
  const std::vector<Fields> entries = Entries("1,2; ;3,4;");
  ASSERT_THAT(entries, SizeIs(2));
  EXPECT_THAT(entries[1].Ints(), ElementsAre(3, 4));
}

// The bare numbers pin the values behind the names. Parsing minds the case: "btnclick" finds
// nothing although "BtnClick" exists.
TEST(NamedEnum, KnowsMembersByNameAndNumber) {
  EXPECT_EQ(EnumName(LangKey::LevelNeedDonPre), "LevelNeedDonPre");
  EXPECT_EQ(EnumName(static_cast<LangType>(3)), "Chinese_tw");
  EXPECT_EQ(ParseEnum<CommonSoundType>("Sound_Wear"), static_cast<CommonSoundType>(21));
  EXPECT_EQ(ParseEnum<CommonSoundType>("BtnClick"), static_cast<CommonSoundType>(999));
  EXPECT_EQ(ParseEnum<CommonSoundType>("btnclick"), std::nullopt);
}

using Texts = GameFixture;

TEST_F(Texts, AKeyIsTranslatedAndFilled) {
  Localization::Put("English", "PassLevelUnLock", "Clear {0}-{1}");
  EXPECT_EQ(StringConstant::GetFormat(LangKey::PassLevelUnLock, 2, 10), "Clear 2-10");
  EXPECT_EQ(StringConstant::Get(LangKey::NotOpen), "NotOpen");
}

TEST_F(Texts, GoldTakesTheRedTagAndNoQualityTheWhite) {
  EXPECT_EQ(ColorConst::Text(ItemQuality::GOLD, 5), "<color=#BA0000>5</color>");
  EXPECT_EQ(ColorConst::Text(8, "x"), "<color=#FFFFFF>x</color>");
  EXPECT_EQ(ColorConst::GetColor(0), kWhite);
}

using ConfigTables = GameFixture;

TEST_F(ConfigTables, ColumnsAreReadByNameOverDefaults) {
  Start({{"SkillLevelCfg", R"([{"id": 4, "Frost": "1,2,3", "BulletZoom": 2, "ImmunityDizzy": true,
                                "Describe": [7, 8], "Call": null, "Unknown": {}}])"}});
  const auto& skill = GameDataMgr::Require<SkillLevelCfg>(4);
  EXPECT_EQ(skill.Frost, "1,2,3");
  EXPECT_EQ(skill.BulletZoom, 2);
  EXPECT_TRUE(skill.ImmunityDizzy);
  EXPECT_THAT(skill.Describe, ElementsAre(7, 8));
  EXPECT_EQ(skill.Call, "");
  // A member is found by name and type together, and the pointer leads into the row itself, not to
  // a copy. The wrong type gives nullptr, just as an unknown name does.
  EXPECT_EQ(skill.FindMember<std::string>("Frost"), &skill.Frost);
  EXPECT_EQ(skill.FindMember<int>("Frost"), nullptr);
  EXPECT_EQ(skill.FindMember<int>("Unknown"), nullptr);
}

TEST_F(ConfigTables, AnIdFindsItsLastRowAndAConditionTheFirst) {
  EXPECT_EQ(GameDataMgr::GetDataById<HeroLevel>(1), nullptr);
  EXPECT_THAT(GameDataMgr::GetList<HeroLevel>(), IsEmpty());
  // The two rows are equal in every column, so only their addresses tell which one a lookup
  // returned.
  Start({{"HeroLevel", R"([{"id": 1, "HeroId": 5, "Level": 2}, {"id": 1, "HeroId": 5, "Level": 2}])"}});
  const auto rows = GameDataMgr::GetList<HeroLevel>();
  ASSERT_THAT(rows, SizeIs(2));
  EXPECT_EQ(GameDataMgr::GetDataById<HeroLevel>(1), rows[1]);
  EXPECT_EQ(GameDataMgr::GetDataById<HeroLevel>(0), nullptr);
  EXPECT_EQ(GameDataMgr::GetHeroLevel(5, 2), rows[0]);
  EXPECT_EQ(GameDataMgr::GetHeroLevel(2, 5), nullptr);
  EXPECT_EQ(GameDataMgr::GetOneByCondition<HeroLevel>([](const HeroLevel& row) { return row.id == 1; }),
            rows[0]);
  // This condition never returns a bool; its failure ends the search with nullptr and does not
  // reach the caller.
  EXPECT_EQ(GameDataMgr::GetOneByCondition<HeroLevel>([](const HeroLevel&) -> bool { Fail("no"); }), nullptr);
  EXPECT_EQ(GameDataMgr::GetOneByCondition<HeroLevel>([](const HeroLevel& row) { return row.Level == 3; }),
            nullptr);
  EXPECT_THAT(GameDataMgr::GetListByCondition<HeroLevel>([](const HeroLevel& row) { return row.Level == 2; }),
              ElementsAre(rows[0], rows[1]));
}

TEST_F(ConfigTables, ABadCellIsNamedAndNothingIsStored) {
  const auto store = [] {
    // The first row is valid and the second is not. The message therefore shows that rows are
    // numbered from 0, and the missing table shows that one bad cell keeps the good row out too.
    GameDataMgr::Instance().StoreTable(RowType::Of<Drop>(), R"([{}, {"Weight": [1.5]}])");
  };
  EXPECT_THAT(store,
              testing::ThrowsMessage<std::exception>(HasSubstr("Drop cannot be read: row 1: member Weight")));
  EXPECT_EQ(GameDataMgr::Instance().FindTable("Drop"), nullptr);
}

// Numbers as a German phone writes them: 1.234,5.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // Group sizes are character values, not digits: "\3" is one character of value 3, and the last
  // size given repeats for all further groups.
  std::string do_grouping() const override { return "\3"; }
};

class UnderACommaLocale : public GameFixture {
 protected:
  // The locale takes ownership of the new facet, so nothing deletes it here. std::locale::global
  // returns the locale it replaces, which is kept for the destructor.
  UnderACommaLocale()
      : _previous(std::locale::global(std::locale(std::locale::classic(), new CommaDecimals))) {
    // The C functions follow the system's locale as well, where it has one of these.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
      // setlocale returns null for a locale that is not installed, so the loop ends at the first
      // one that is. If there is none, the C functions keep their decimal point.
      if (std::setlocale(LC_NUMERIC, name)) break;
    }
  }
  ~UnderACommaLocale() override {
    // Both settings belong to the whole process and would otherwise carry over into the tests that
    // run next.
    std::setlocale(LC_NUMERIC, "C");
    std::locale::global(_previous);
  }

 private:
  std::locale _previous;
};

TEST_F(UnderACommaLocale, NumbersAreWrittenAndReadAsEverywhereElse) {
  Start({{"SkillLevelCfg", R"([{"id": 1, "LaunchInterval": 1.5, "Frost": "30,20,2.5"}])"}});
  const auto& skill = GameDataMgr::Require<SkillLevelCfg>(1);
  EXPECT_EQ(skill.LaunchInterval, 1.5F);
  EXPECT_EQ(Fields(skill.Frost).Float(2), 2.5F);

  BattleModel battle;
  battle.RemainSun = 1234567;
  battle.GoldAddSpeed = 2.5F;
  const std::string json = battle.ToJson();
  // Written by the global locale's rules, these numbers would be 1.234.567 and 2,5, which JSON
  // cannot hold as numbers.
  EXPECT_THAT(json, HasSubstr(R"("RemainSun":1234567,"UsedSun":0,"GoldAddSpeed":2.5,)"));
  BattleModel read;
  read.ApplyJson(json);
  EXPECT_EQ(read.RemainSun, 1234567);
  EXPECT_EQ(read.GoldAddSpeed, 2.5F);

  LocalDataHelper::PutData("count", 1234567);
  EXPECT_EQ(Preferences::GetString("count"), "1234567");
  EXPECT_EQ(LocalDataHelper::GetData<int>("count"), 1234567);
  EXPECT_EQ(Format("{0} {1} {2}", 1234567, 0.25F, int64_t{5'000'000'000}), "1234567 0.25 5000000000");
  EXPECT_EQ(TryParseFloat("0.25"), 0.25F);
  EXPECT_THAT(RoleModel().BornDate, testing::MatchesRegex("[0-9-]{10}T[0-9:]{8}\\.[0-9]{7}[+-][0-9:]{5}"));
}

}  // namespace
