/*
 * Covers the plant screen and its recipe catalogue: levelling up, unlocking, the figure on show,
 * and texts in several languages. Open starts a game and enters the screen, Hold sets what the
 * player owns, and Row and Plant fetch the table rows from which the expected texts are built.
 * Restarts after a purchase prove that it was saved and not merely displayed. The language tests
 * pass the language in the save and compare the drawn text with the translated terms, down to the
 * placing of single glyphs.
 */
#include <map>

#include "engine/text/localization.h"
#include "engine/text/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/skeleton_view.h"
#include "engine/ui/text.h"
#include "game/core/constants/ids.h"
#include "game/core/rules/skill_text.h"
#include "game/core/texts/color_const.h"
#include "game/widgets/plant_look.h"
#include "tests/play/menu_test.h"

namespace {

const std::string kPanel = "UIPlantLevelUP/show/centerLabel/";
const std::string kName = kPanel + "m_textPlantName";
const std::string kAttributes = kPanel + "propertyLabel/m_gdListAttr/";
const std::string kPrice = kPanel + "down/m_gdListConsume";
const std::string kLevelUp = kPanel + "down/m_btnLevelUp";
const std::string kResult = "UIUpgrade/root/levelUp/node/";
const std::string kRecipes = "UIPlantDrawings/m_gdListDetail/";
const std::string kDetails = "UITedail/root/property/New Node/";

constexpr int kRadish = 110001;
constexpr int kLeek = 110003;

class Plants : public MenuTest {
 protected:
  void Open(Save save = {}) {
    Start(std::move(save));
    Press("UIHome/m_btnLevelUp");
  }
  // Leaves the screen and enters it again, so that it is built anew from the models and from its
  // default choice of plant.
  void Reopen() {
    Press("UIPlantLevelUP/m_btnBack");
    Press("UIHome/m_btnLevelUp");
  }
  static Save RadishAt(int level) {
    // For level 4 the format gives {"PlantLevel":{"110001":4}}; each doubled brace becomes a
    // single one.
    return {{"PlantModel", fmt::format(R"({{"PlantLevel":{{"{}":{}}}}})", kRadish, level)}};
  }

  static std::string Card(int plant, std::string_view list = "UIPlantLevelUP/m_gdListPlant") {
    // The index is the distance from the radish's id, so the leek, 110003, is card [2]. This
    // relies on the cards being listed by id without gaps.
    return fmt::format("{}/view/content/item_show_plant(Clone)[{}]", list, plant - kRadish);
  }
  static const HeroCfg& Plant(int id) { return GameDataMgr::Require<HeroCfg>(id); }
  static const HeroLevel& Row(int plant, int level) { return *GameDataMgr::GetHeroLevel(plant, level); }
  // Writes straight to the model and sends no request, so a test must reopen the screen or wait
  // for a change before it reads what depends on the count.
  static void Hold(int item, int count) { ModelOf<PropsModel>().PropMap[item] = count; }

  // With its colour tags.
  static std::string PriceLine(int index) {
    const std::string path = fmt::format("{}/item_res_num(Clone)[{}]/m_textValue", kPrice, index);
    return Driver::Find(path)->GetComponent<Text>()->text();
  }
  void CloseResult() {
    play().Tap(kResult + "m_textName");
    play().Gone("UIUpgrade");
  }
};

TEST_F(Plants, ALevelUpNeedsItsWholePriceAndShowsAtOnce) {
  Open();
  const HeroLevel before = Row(kRadish, 1);
  const HeroLevel after = Row(kRadish, 2);
  // One coin short, with two fragments too many: the purchase must fail on the gold alone, and
  // later exactly 2 fragments must be left over.
  Hold(PropsId::Gold, before.GoldConsume - 1);
  Hold(before.FragmentId, before.FragmentNum + 2);
  Reopen();
  // The price that can't be met is red. The fragments show the number owned in white, then the
  // number needed, so a need of 10 would read 12/10.
  EXPECT_EQ(PriceLine(0), ColorConst::Text(ItemQuality::RED, before.GoldConsume));
  EXPECT_EQ(PriceLine(1), fmt::format("{}/{}", ColorConst::Text(ItemQuality::WHITE, before.FragmentNum + 2),
                                      before.FragmentNum));
  Press(kLevelUp);
  EXPECT_FALSE(Shows("UIUpgrade"));
  EXPECT_FALSE(Shows(Card(kRadish) + "/m_goHot"));

  Hold(PropsId::Gold, before.GoldConsume);
  // The screen isn't reopened this time. The mark on the card has to appear by itself once the
  // gold suffices.
  play().Until(Card(kRadish) + "/m_goHot");
  Press(kLevelUp);
  EXPECT_EQ(Driver::TextOf(kResult + "New Node"), "Lv.1 Lv.2");
  EXPECT_EQ(Driver::TextOf(kResult + "valueChange"),
            fmt::format("Health: {} {} Attack: {} {}", before.MaxHp, after.MaxHp, before.AttackDisplay,
                        after.AttackDisplay));
  CloseResult();
  EXPECT_EQ(Driver::TextOf(kName), "Radish Lv.2");
  EXPECT_EQ(Driver::TextOf(Card(kRadish) + "/m_imgBg"), "Lv.2");
  EXPECT_EQ(Driver::TextOf(kAttributes + "item (3)/m_textLife"), std::to_string(after.MaxHp));
  EXPECT_EQ(Driver::TextOf(kPrice), fmt::format("{} 2/{}", after.GoldConsume, after.FragmentNum));
  EXPECT_FALSE(Shows(Card(kRadish) + "/m_goHot"));

  // Everything above was read from the running game; from here on the values come from the save.
  Restart();
  EXPECT_EQ(GameHelper::GetPlantLevel(kRadish), 2);
  EXPECT_EQ(Owned(PropsId::Gold), 0);
  EXPECT_EQ(Owned(before.FragmentId), 2);
}

TEST_F(Plants, SeedsUnlockAPlant) {
  Open();
  const ItemPair seeds = ItemPair::From(Plant(kLeek).UnlockConsume);
  // Exactly the price, so the label reads the same number on both sides of the slash and no seeds
  // remain afterwards.
  Hold(seeds.id, seeds.count);
  Press(Card(kLeek));
  EXPECT_EQ(Driver::TextOf(Card(kLeek) + "/m_imgBg"), "Locked");
  EXPECT_EQ(Driver::TextOf(kName), "Leek Lv.1");
  EXPECT_EQ(Driver::TextOf(kPrice), fmt::format("{0}/{0}", seeds.count));

  Press(kLevelUp);
  EXPECT_EQ(Driver::TextOf(kResult + "m_textName"), "Leek");
  // Unlocking is shown as a rise from 0, where a level-up starts from the old level's health.
  EXPECT_EQ(Driver::TextOf(kResult + "valueChange/1"), fmt::format("Health: 0 {}", Row(kLeek, 1).MaxHp));
  CloseResult();
  EXPECT_EQ(Driver::TextOf(Card(kLeek) + "/m_imgBg"), "Lv.1");
  EXPECT_TRUE(Shows(Card(kLeek) + "/m_goSelect"));

  // The choice of plant is not kept: the leek is selected after its unlocking, and the radish
  // again once the screen is reopened.
  Reopen();
  EXPECT_TRUE(Shows(Card(kRadish) + "/m_goSelect"));
  EXPECT_FALSE(Shows(Card(kLeek) + "/m_goSelect"));
  Restart();
  EXPECT_EQ(GameHelper::GetPlantLevel(kLeek), 1);
  EXPECT_EQ(Owned(seeds.id), 0);
}

TEST_F(Plants, TheTenthLevelIsTheLast) {
  Open(RadishAt(9));
  // More than enough of both, so that nothing but the level limit can be the reason why the button
  // and the price disappear.
  Hold(PropsId::Gold, 1'000'000);
  Hold(Row(kRadish, 9).FragmentId, 1000);
  Press(kLevelUp);
  CloseResult();
  EXPECT_FALSE(Shows(kLevelUp));
  EXPECT_FALSE(Shows(kPrice));

  // Tap and Until are used because a tip passes by itself, and the full second in Press could use
  // up much of its time.
  play().Tap(kPanel + "down/m_btnMaxLevel");
  play().Until(kTip);
  EXPECT_EQ(Driver::TextOf(kTip), "Fully grown already!");
  EXPECT_EQ(Driver::TextOf(kName), "Radish Lv.10");
}

TEST_F(Plants, TheFigureIsThatOfThePlantChosenLast) {
  Open();
  const auto view =
      Driver::Find("UIPlantLevelUP/show/showPlant/m_skeletonHero")->GetComponent<SkeletonView>();
  // The figure's data stands for the plant itself: comparing it later tells which plant is drawn,
  // without relying on names.
  const AssetPtr<SkeletonData> radish = view->data();
  // In one frame: the leek's figure is still loading when the radish's is answered from the cache.
  for (const int plant : {kLeek, kRadish})
    Driver::Find(Card(plant))->GetComponent<Button>()->onClick.Invoke();
  play().Wait(1);
  EXPECT_EQ(view->data(), radish);
  // Chosen alone, the leek does change the figure. Without this step, the check above would also
  // pass if the figure never changed.
  Press(Card(kLeek));
  EXPECT_NE(view->data(), radish);
  EXPECT_TRUE(view->live());
}

TEST_F(Plants, EveryPlantStandsUnderTheStarsOfItsWreath) {
  Open();
  for (const HeroCfg* plant : PlantLook::Listed()) {
    Press(Card(plant->id));
    // The helper looks at eight moments a quarter of a second apart, so each plant is followed
    // through two seconds of its movement.
    ExpectUnderTheStars("UIPlantLevelUP/show/showPlant/m_skeletonHero",
                        "UIPlantLevelUP/show/showPlant/m_imgFrame");
  }
}

TEST_F(Plants, TheCatalogueDetailsARecipeAtTheChosenPlantsLevel) {
  Save save = RadishAt(4);
  save["language"] = "Russian";
  Open(save);
  Press("UIPlantLevelUP/show/m_btnCatalog");
  // Expected texts are compared without tags, as TextOf gives them. A term that has no translation
  // makes value() throw, which fails the test instead of comparing against nothing.
  const auto translated = [](const std::string& term) {
    return StripTags(Localization::Translate(term).value());
  };

  // The save holds a level for the radish alone, so the leek's recipes are expected at level 1.
  for (const auto& [plant, level] : {std::pair(kRadish, 4), {kLeek, 1}}) {
    // Each list of recipes starts at its top, wherever the last was left.
    play().Drag(Vec2(400, -250), Vec2(400, 150));
    Press(Card(plant, "UIPlantDrawings/m_gdList"));
    const IntList& recipes = Plant(plant).EvolutionaryDisplay;
    EXPECT_EQ(Driver::TextOf(kRecipes + "zw_zd_tj_dk5"), translated(Plant(plant).Name));
    EXPECT_EQ(Driver::Find(kRecipes + "view/content")->childCount(), recipes.size());

    // The first recipe is enough here, and the path below without an index leads to the first
    // child.
    const auto& recipe = GameDataMgr::Require<HeroSynthesis>(recipes.at(0));
    const std::string line = kRecipes + "view/content/item_hero_sync(Clone)/synLine/";
    EXPECT_EQ(Driver::TextOf(line + "m_goPlant1/m_textName1"), translated(Plant(recipe.BasicHero).Name));
    EXPECT_EQ(Driver::TextOf(line + "m_goPlant2/m_textName2"), translated(Plant(recipe.SyntheticHero).Name));

    Press(line + "synthesisPlant/m_btnTips");
    // A recipe's id is also the id of the plant it makes, so its row is looked up with the level
    // of the plant chosen in the list, not with one of its own.
    const HeroLevel& row = Row(recipe.id, level);
    const float interval = GameDataMgr::Require<SkillLevelCfg>(row.SkillID).LaunchInterval;
    EXPECT_EQ(Driver::TextOf("UITedail/root/m_textName"),
              fmt::format("{} Ур. {}", translated(Plant(recipe.id).Name), level));
    EXPECT_EQ(Driver::TextOf(kDetails + "item (1)/right"), std::to_string(row.AttackDisplay));
    // The number and its unit are translated together as one term, since the language may change
    // the unit or the way the number is written.
    EXPECT_EQ(Driver::TextOf(kDetails + "item (2)/right"), translated(fmt::format("{}s", interval)));
    EXPECT_EQ(Driver::TextOf(kDetails + "item (3)/right"), std::to_string(row.MaxHp));
    Press("UITedail/root/m_btnBack");
  }
  Press("UIPlantDrawings/m_btnBack");
  EXPECT_FALSE(Shows("UIPlantDrawings"));
}

// A recipe of the first plant whose skill has more than one line.
TEST_F(Plants, ARecipeJoinsItsSkillsLinesWithTheLanguagesClauseComma) {
  // Returns a copy of the row, because auto drops the reference that Require may give.
  const auto skillOf = [](int plant) { return GameDataMgr::Require<SkillLevelCfg>(Row(plant, 1).SkillID); };
  for (const auto& [language, clauseComma] : {std::pair("English", ", "),
                                              {"Japanese", "、"},
                                              {"Chinese", "，"},
                                              {"Chinese_tw", "，"},
                                              {"Russian", ", "}}) {
    Open({{"language", language}});
    Press("UIPlantLevelUP/show/m_btnCatalog");
    const IntList& recipes = Plant(kRadish).EvolutionaryDisplay;
    const auto listed =
        std::ranges::find_if(recipes, [&](int recipe) { return skillOf(recipe).Describe.size() > 1; });
    // Has to stop the test here, since the end iterator must not be dereferenced below.
    ASSERT_NE(listed, recipes.end());
    const SkillLevelCfg skill = skillOf(*listed);
    std::vector<std::string> lines;
    for (const int line : skill.Describe) lines.push_back(GameHelper::GetSkillDescItem(line, skill));
    // The recipe's place in the table's list is also its place on the screen, so the distance from
    // the beginning serves as the child's index.
    const std::string text = fmt::format("{}view/content/item_hero_sync(Clone)[{}]/synLine/describe/m_goDesc",
                                         kRecipes, listed - recipes.begin());
    // Lines a and b become "a, b" in English and "a、b" in Japanese. The tags are stripped after
    // joining, as the skill texts may carry colours.
    EXPECT_EQ(Driver::TextOf(text), StripTags(fmt::format("{}", fmt::join(lines, clauseComma)))) << language;
  }
}

// The Radish Bunch alone is wider than the line under its icon in a recipe.
TEST_F(Plants, AJapaneseNameTooWideForItsLinePartsBetweenItsKatakanaAndItsKanji) {
  Open({{"language", "Japanese"}});
  Press("UIPlantLevelUP/show/m_btnCatalog");
  const IntList& recipes = Plant(kRadish).EvolutionaryDisplay;
  const auto ofTheBunch = std::ranges::find_if(recipes, [](int recipe) {
    return Plant(GameDataMgr::Require<HeroSynthesis>(recipe).BasicHero).Name == "Radish Bunch";
  });
  ASSERT_NE(ofTheBunch, recipes.end());
  const std::string name =
      fmt::format("{}view/content/item_hero_sync(Clone)[{}]/synLine/m_goPlant1/m_textName1", kRecipes,
                  ofTheBunch - recipes.begin());
  EXPECT_EQ(Driver::TextOf(name), "ラディッシュ三兄弟");
  // Groups the glyphs by the height of their baseline, highest first, so the upper line comes
  // before the lower. Glyphs of one line must share exactly the same height to be counted
  // together.
  std::map<float, int, std::greater<>> glyphsByBaseline;
  for (const TextLayout::Glyph& glyph : Driver::Find(name)->GetComponent<Text>()->layout().glyphs())
    ++glyphsByBaseline[glyph.position.y];
  // Six katakana, ラディッシュ, stand on the first line and three kanji, 三兄弟, on the second. A break
  // anywhere else would give other counts, such as 7 and 2.
  EXPECT_THAT(glyphsByBaseline,
              testing::ElementsAre(testing::Pair(testing::_, 6), testing::Pair(testing::_, 3)));
}

TEST_F(Plants, EveryCardAndRecipeIsLegibleInEveryLanguage) {
  const auto expectOfEachPlant = [this](std::string_view screen, std::string_view list) {
    for (int i = 0; i < std::ssize(PlantLook::Listed()); ++i) {
      // A tenth of a second replaces the full one in Press, which would add up over all plants,
      // two screens and every language.
      play().Tap(Card(kRadish + i, fmt::format("{}/{}", screen, list)));
      play().Wait(0.1);
      // Starts from the root of the screen, so the other texts on it are checked again with each
      // plant, not just the card that was tapped.
      ExpectLegible(*Driver::Find(screen));
    }
  };
  for (const std::string_view language : Localization::kLanguages) {
    Open({{"language", std::string(language)}});
    expectOfEachPlant("UIPlantLevelUP", "m_gdListPlant");
    Press("UIPlantLevelUP/show/m_btnCatalog");
    expectOfEachPlant("UIPlantDrawings", "m_gdList");
  }
}

}  // namespace
