/*
 * Checks the game's rules against the small tables: rewards, draws, waves, merges, equipment,
 * costs and the texts that describe skills. A test sets up a model or a row, calls a helper and
 * compares the result, so the numbers expected here come from SmallTables or from the JSON beside
 * them. SkillText stores its own line format and Describe row before it asks for a description.
 */
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/helpers/guide_helper.h"
#include "game/core/helpers/level_helper.h"
#include "game/core/texts/color_const.h"
#include "game/core/texts/number_text.h"
#include "tests/game/core/core_test.h"

namespace {

using namespace GameHelper;
using Rules = RunningCoreTest;

TEST_F(Rules, RewardsAreRolledAndOnlyALevelsOpenTheirPacks) {
  constexpr std::string_view kRewards = "51001001,100,100; ;51001002,5,0;900,2,100;";
  // An entry reads as item, count and chance in percent: the blank one is skipped and the one with
  // chance 0 never comes. GetRewardByString opens the two packs, giving one leek seed for each,
  // while RandomReward on the next line hands them over closed.
  EXPECT_EQ(GetRewardByString(kRewards), (ItemList{{kGold, 100}, {kLeekSeed, 1}, {kLeekSeed, 1}}));
  EXPECT_EQ(RandomReward(kRewards), (ItemList{{kGold, 100}, {kSeedPack, 2}}));
  EXPECT_EQ(RandomItemIdByDropId(2), 0);  // Its candidate has no weight.
  EXPECT_EQ(GetFirstBoxReward({1}), (ItemPair{kRadishSeed, 3}));
  // Library 3 rewards four seed packs, yet the result is a single leek seed: the pack is opened
  // and the count of four is not carried over.
  EXPECT_EQ(GetFirstBoxReward({3}), (ItemPair{kLeekSeed, 1}));
  EXPECT_EQ(GetFirstBoxReward({}), std::nullopt);
  EXPECT_EQ(RandomAttackTimes("0,5"), 1);
  EXPECT_EQ(RandomAttackTimes("100,3"), 3);
}

TEST_F(Rules, TheProtectedDrawIsCountedDownTo) {
  // The count starts at 0 draws and goes up by one each round. After four draws the text is
  // "Next", and the fifth draw starts the countdown again at 5.
  for (const char* text : {"5", "4", "3", "2", "Next", "5"}) {
    EXPECT_EQ(GetDrawProtectRemainDesc(DrawConstant::NormalPlantId),
              fmt::format("<color=#56e66a>{}</color>", text));
    ++ModelOf<PropsModel>().LotteryCount[DrawConstant::NormalPlantId];
  }
}

TEST_F(Rules, TheFrontiersPage) {
  // Five levels share a page, counted from 610001: 610040 is 39 levels on, and 39 / 5 gives page
  // 7. Level 610000 lies before the first and needs its own answer, as -1 / 5 would be cut to 0.
  for (const auto& [level, page] :
       CountMap{{610000, -1}, {610001, 0}, {610005, 0}, {610006, 1}, {610040, 7}}) {
    ModelOf<DungeonModel>().CurrentId = level;
    EXPECT_EQ(GetLevelHomeIndex(), page) << level;
  }
}

TEST_F(Rules, AWaveComesSmallestFirst) {
  LevelConfiguration wave;
  // The middle monsters have a number but no id, so none of the four appears. The two little ones
  // come before the great one.
  wave.ApplyJson(R"({"GreatMonsterID": 10, "GreatMonsterNum": 1, "MiddleMonsterNum": 4,
                     "LittleMonsterID": 30, "LittleMonsterNum": 2})");
  EXPECT_EQ(GetBornMonsterQueue(&wave), std::queue(std::deque{30, 30, 10}));
  EXPECT_EQ(GetMonsterMap(&wave), (CountMap{{10, 1}, {30, 2}}));
  EXPECT_THAT(GetMonsterMap(nullptr), IsEmpty());
}

TEST_F(Rules, APlantStopsAtTheHighestLevel) {
  // The table ends at level 10, so a saved 12 is read as 10, by the helper and by the model alike.
  ModelOf<PlantModel>().PlantLevel[kRadish] = 12;
  EXPECT_EQ(GetPlantLevel(kRadish), 10);
  EXPECT_EQ(ModelOf<PlantModel>().GetPlantLevel(kRadish), 10);
  EXPECT_FALSE(IsPlantCanLevelUp(kRadish));
}

TEST_F(Rules, AMergeDependsOnWhichPlantIsDropped) {
  // The first argument is matched with SyntheticHero and the second with BasicHero, so swapping
  // them finds no row.
  EXPECT_EQ(GetComposeTarget(kLeek, kRadish), 110011);
  EXPECT_EQ(GetComposeTarget(kRadish, kLeek), 0);
  // Four rows start from the radish, but 110011 is of Type 2 and is left out, and the leek, named
  // by two rows, is listed once.
  EXPECT_THAT(GetAllCanComposeHeroInBaseType(kRadish), ElementsAre(kLeek, kRadish));
}

TEST_F(Rules, WornEquipmentAddsUp) {
  // Slots follow the equipment's Type, from 1 to 6, and 0 is an empty slot. The attack of both
  // pieces adds up to 10 + 5, while the interval of 1.5 comes from skill 1, which the weapon
  // names.
  ModelOf<EquipModel>().WearEquip = {401, 0, 0, 0, 0, 461};
  EXPECT_EQ(GetWearEquipAttr(kEquipAttack), 15);
  EXPECT_EQ(GetEquipShootCd(), 1.5F);
  EXPECT_THAT(GetEquipAttrList(*GetWornEquip(0)), ElementsAre(FieldsAre(0, 10), FieldsAre(2, 0.25F)));
  EXPECT_EQ(GetEquipQuality(10), 4);
  EXPECT_EQ(GetEquipStep(10), 3);
  EXPECT_EQ(GetEquipQuality(16), 5);
}

TEST_F(Rules, ACostIsRedUntilItCanBePaid) {
  std::vector<Sprite> sprites(1);
  sprites[0].name = "coin";
  // The atlas name is "atlas_" plus the bundleName of the gold row, and the sprite bears that
  // row's Icon name; both have to match for the icon to be found.
  Packages::Default().Put("atlas_item", std::make_shared<SpriteAtlas>(sprites));
  const Ref<GameObject> badge = GameObject::Create("badge");
  const Ref<Image> icon = GameObject::Create("icon", badge)->AddComponent<Image>();
  const Ref<Text> cost = GameObject::Create("cost", badge)->AddComponent<Text>();
  AssetLoader loader("badge");

  SetIconAndCostNum(loader, badge, kGold, 30);
  EXPECT_EQ(cost->color, ColorConst::GetColor(ItemQuality::RED));
  // Exactly the cost is given, which shows that owning just enough counts as being able to pay.
  Give(kGold, 30);
  SetIconAndCostNum(loader, badge, kGold, 30);
  world->Run(0.1);
  EXPECT_EQ(cost->color, kWhite);
  EXPECT_EQ(cost->text(), "30");
  EXPECT_TRUE(icon->sprite);
}

class SkillText : public RunningCoreTest {
 protected:
  SkillText() { PutMarks(".", ", ", ", "); }
  static void PutMarks(std::string decimal, std::string comma, std::string clauseComma) {
    Localization::Put("English", NumberText::kDecimalMarkTerm, std::move(decimal));
    Localization::Put("English", NumberText::kListCommaTerm, std::move(comma));
    Localization::Put("English", NumberText::kClauseCommaTerm, std::move(clauseComma));
  }

  // Line 1 reads `column` into `format`; line 2 is plain.
  static std::string Described(std::string_view column, std::string format, std::string_view skillJson,
                               IntList lines = {1}) {
    // The term and the Describe table are stored anew on each call, so one test can go through
    // many columns. The skill's own lines are set after ApplyJson, so they win over whatever the
    // JSON holds.
    Localization::Put("English", "line", std::move(format));
    GameDataMgr::Instance().StoreTable(
        RowType::Of<Describe>(),
        fmt::format(
            R"([{{"id": 1, "describe": "line", "FieldName": "{}"}}, {{"id": 2, "describe": "plain"}}])",
            column));
    SkillLevelCfg skill;
    skill.ApplyJson(skillJson);
    skill.Describe = std::move(lines);
    return GetFinalSkillDesc(&skill);
  }
};

TEST_F(SkillText, EachKindOfColumnFillsItsLine) {
  EXPECT_EQ(Described("BeReborn", "in {0} s", R"({"BeReborn": 8})", {1, 2}), "in 8 s, plain");
  EXPECT_EQ(Described("Frost", "{2} s, {0}%", R"({"Frost": "30,20,1.5"})"), "1.5 s, 30%");
  EXPECT_EQ(Described("FrostAddAttack", "{0}", R"({"FrostAddAttack": "1,2"})"), "1,2");
  EXPECT_EQ(Described("RaceAddAttack", "{0} {1}", R"({"RaceAddAttack": "2,25"})"), "RaceType2 25");
  // A zero leaves its body size out, so only the second and third are named. The number shown is
  // the 8, not the 5.
  EXPECT_EQ(Described("HabitusAddAttack", "{0} {1}", R"({"HabitusAddAttack": [0, 5, 8]})"),
            "BodyMiddle, BodyBig 8");
  // The column holds a plant's id, and the line shows the Name from its HeroCfg row.
  EXPECT_EQ(Described("DeathCall", "{0}", R"({"DeathCall": 110003})"), "Leek");
  // No rule fills this column, so the format comes back with its mark still in place.
  EXPECT_EQ(Described("Shield", "{0}", R"({"Shield": 5})"), "{0}");
  EXPECT_EQ(GetFinalSkillDesc(nullptr), "");
}

TEST_F(SkillText, NumbersListsAndClausesTakeTheMarksOfTheLanguage) {
  PutMarks(",", "、", "，");
  EXPECT_EQ(Described("Frost", "{2} s, {0}%", R"({"Frost": "30,20,1.5"})", {1, 2}), "1,5 s, 30%，plain");
  EXPECT_EQ(Described("FrostAddAttack", "{0}", R"({"FrostAddAttack": "0.5"})"), "0,5");
  EXPECT_EQ(Described("RaceAddAttack", "{0} {1}", R"({"RaceAddAttack": "2,2.5"})"), "RaceType2 2,5");
  EXPECT_EQ(Described("Swallow", "{0} {1}", R"({"Swallow": "0,0,0,0,7,1.5"})"), "1,5 7");
  EXPECT_EQ(Described("HabitusAddAttack", "{0} {1}", R"({"HabitusAddAttack": [0, 5, 8]})"),
            "BodyMiddle、BodyBig 8");
  // Only a number takes the mark.
  EXPECT_EQ(Described("Frost", "{2}", R"({"Frost": "30,20,1.5.1"})"), "1.5.1");
  // Floats take the language's decimal mark, but a whole one such as 2.0 is written without
  // decimals.
  EXPECT_EQ(GetSkillFormatDesc("{0} {1}", std::vector{1.5F, 2.0F}), "1,5 2");
  EXPECT_EQ(GetSkillFormatDesc("{0} {1}", IntList{15, 2}), "15 2");
}

TEST_F(SkillText, SwallowingMayBeAnotherSkills) {
  // The line takes field 5 first and field 4 second, hence "9 7" from a column that ends in 7,9.
  EXPECT_EQ(Described("Swallow", "{0} {1}", R"({"Swallow": "0,0,0,0,7,9"})"), "9 7");
  // Without a column of its own, skill 3 looks through SkillPriority, passes over itself and takes
  // fields 5 and 4 of skill 2. Skill 1 has no such column and a list of only itself offers none,
  // so the next two lines come out empty.
  EXPECT_EQ(Described("Swallow", "{0} {1}", R"({"id": 3, "Swallow": "NULL", "SkillPriority": "3,2"})"),
            "5 40");
  EXPECT_EQ(Described("Swallow", "{0} {1}", R"({"id": 3, "Swallow": "NULL", "SkillPriority": "3,1"})"), "");
  EXPECT_EQ(Described("Swallow", "{0} {1}", R"({"id": 3, "Swallow": "NULL", "SkillPriority": "3"})"), "");
}

TEST_F(SkillText, AShortColumnIsALoggedError) {
  // A mark without a value stays in the text, and the rest of the line is still filled.
  EXPECT_EQ(Described("HitBurn", "{0} {1}", R"({"HitBurn": "4"})"), "4 {1}");
  EXPECT_THAT(log.Take(), SizeIs(1));
}

using Lookups = GameFixture;

TEST_F(Lookups, AMapPageListsHalfAChapterInOrder) {
  Start({{"LevelCfg",
          R"([{"ChapterId": 2, "Level": 10}, {"ChapterId": 2, "Level": 5}, {"ChapterId": 1, "Level": 7},
                          {"ChapterId": 2, "Level": 6}])"}});
  const auto levels = GameDataMgr::GetList<LevelCfg>();
  // Pages count from 0, two to a chapter: page 2 is levels 1 to 5 of chapter 2 and page 3 is
  // levels 6 to 10. The rows are stored out of order, so level 6 before level 10 shows the
  // sorting.
  EXPECT_THAT(LevelHelper::GetLevelListByMapIndex(2), ElementsAre(levels[1]));
  EXPECT_THAT(LevelHelper::GetLevelListByMapIndex(3), ElementsAre(levels[3], levels[0]));
  EXPECT_THAT(LevelHelper::GetLevelListByMapIndex(4), IsEmpty());
}

TEST_F(Lookups, AStepWithoutARowIsInNoLesson) {
  Start({{"GuideCfg", R"([{"id": 3, "GuideGroup": 2}])"}});
  EXPECT_EQ(GuideHelper::GetGroup(3), 2);
  EXPECT_EQ(GuideHelper::GetGroup(4), 0);
}

}  // namespace
