/*
 * Plays the equipment screen and the synthesis screen by tapping, and reads back what the cells,
 * cards and totals show. A test opens a save with a chosen bag and six worn slots, acts, and often
 * restarts to see that the result was saved. Synthesis builds on the same fixture and reads its
 * own bag through the same helpers, by naming the other screen.
 */
#include "game/core/rules/equipment.h"
#include "engine/ui/skeleton_view.h"
#include "game/core/texts/string_constant.h"
#include "tests/play/menu_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each is its kind's first grade; the next grade is the next id.
constexpr int kPopper = 11004;
constexpr int kBell = 12004;
constexpr int kHat = 21004;
constexpr int kApron = 31004;
constexpr int kBoots = 51004;

class Equipment : public MenuTest {
 protected:
  static constexpr const char* kCard = "UIEquipTips/m_gdList/item_equip_tip(Clone)";
  static constexpr const char* kTotals = "UIEquip/root/left/equipShow/m_gListAttrs";
  static constexpr const char* kWearBest = "UIEquip/root/right/m_btnWear";

  // The worn list has one place for each slot, and 0 leaves it empty.
  void Open(std::map<int, int64_t> bag, IntList worn = {0, 0, 0, 0, 0, 0}, std::string language = "English") {
    PropsModel props;
    props.PropMap = std::move(bag);
    EquipModel equip;
    equip.WearEquip = std::move(worn);
    Save save = WithStars(30);
    save.insert({{"PropsModel", props.ToJson()}, {"EquipModel", equip.ToJson()}, {"language", language}});
    Start(save);
    Press("UIHome/m_btnEquip");
  }
  void Reopen() {
    Restart();
    Press("UIHome/m_btnEquip");
  }

  // The text of this node joins all the cells, so "+1 x1 x4" means a piece with step 1 held once,
  // followed by four of a piece without a step.
  static std::string Bag(std::string_view screen = "UIEquip") {
    return fmt::format("{}/root/right/zw_zb_dk/m_gdList/view/content", screen);
  }
  static std::string Cell(int index, std::string_view screen = "UIEquip") {
    return fmt::format("{}/item_bag_equip(Clone)[{}]", Bag(screen), index);
  }
  static std::string Slot(int slot) {
    return fmt::format("UIEquip/root/left/equipShow/m_gListEquip/slot[{}]", slot);
  }
  static std::string Total(int index) {
    return Driver::TextOf(fmt::format("{}/total[{}]/num", kTotals, index));
  }
  static std::string Card(int index, std::string_view child) {
    return fmt::format("{}[{}]/{}", kCard, index, child);
  }

  // The icon and the step badge, as in "hat+1"; empty for an empty cell.
  static std::string PieceIn(const std::string& cell) {
    if (Shows(cell + "/plus")) return "";
    // A piece without a step has no badge text, so the sprite name stands alone.
    return SpriteOf(cell + "/eqIcon") + Driver::TextOf(cell);
  }
  static std::string_view HeroSkin() {
    return Driver::Find("UIEquip/root/left/equipShow/m_skeletonHero")->GetComponent<SkeletonView>()->skin();
  }
  static const EquipCfg& Piece(int id) { return GameDataMgr::Require<EquipCfg>(id); }
};

TEST_F(Equipment, APieceIsWornAndTakenOffFromItsTip) {
  Open({{kPopper, 1}});
  EXPECT_EQ(Driver::TextOf(kTotals), "Attack 0 Speed 0% Crit chance 0% Crit damage 0% Combo 0%");
  // An empty slot opens no tip.
  Press(Slot(0));
  EXPECT_FALSE(Shows("UIEquipTips"));

  Press(Cell(0));
  // With nothing worn in the slot there is no second card to compare with.
  EXPECT_FALSE(Shows(Card(1, "top")));
  EXPECT_EQ(Driver::TextOf(Card(0, "top")), "Acorn Popper Common Weapon");
  EXPECT_TRUE(Shows(Card(0, "m_textSkill")));
  play().Tap(Card(0, "btn/m_btn"));
  EXPECT_FALSE(Shows("UIEquipTips"));
  EXPECT_EQ(Total(0), std::to_string(Piece(kPopper).Attack));
  // The only piece has moved from the bag to the slot, so its cell is gone.
  EXPECT_FALSE(Shows(Cell(0)));
  EXPECT_EQ(HeroSkin(), "weapon1");

  Reopen();
  EXPECT_EQ(PieceIn(Slot(0)), "popper");
  Press(Slot(0));
  EXPECT_EQ(Driver::TextOf(Card(0, "btn")), "Take off");
  play().Tap(Card(0, "btn/m_btn"));
  EXPECT_EQ(PieceIn(Slot(0)), "");
  EXPECT_EQ(Total(0), "0");
  EXPECT_EQ(HeroSkin(), "unarmed");

  Reopen();
  EXPECT_EQ(PieceIn(Slot(0)), "");
  EXPECT_EQ(Driver::TextOf(Bag()), "x1");
}

TEST_F(Equipment, ABagPieceIsComparedWithTheWornOneAndSwappedForIt) {
  Open({{kHat + 2, 2}}, {0, kHat, 0, 0, 0, 0});
  Press(Cell(0));
  // Card 0 is the piece from the bag and card 1 the worn one.
  EXPECT_EQ(Driver::TextOf(Card(0, "top")), "+1 Straw Hat Fine Hat");
  EXPECT_EQ(Driver::TextOf(Card(0, "m_gListAttr")),
            fmt::format("Attack {} Crit chance {:.7g}%", Piece(kHat + 2).Attack, Piece(kHat + 2).Crit * 100));
  EXPECT_FALSE(Shows(Card(0, "m_textSkill")));
  EXPECT_EQ(Driver::TextOf(Card(1, "btn")), "Equipped");

  Press(Card(1, "btn"));
  ASSERT_TRUE(Shows("UIEquipTips")) << "a card keeps taps from the mask";
  play().Tap(Vec2(-640, 0));
  ASSERT_FALSE(Shows("UIEquipTips"));

  Press(Cell(0));
  // Opening the tip a second time must not add cards to those of the first.
  EXPECT_FALSE(Shows(Card(2, "top")));
  Press(Card(0, "btn/m_btn"));
  EXPECT_EQ(PieceIn(Slot(1)), "hat+1");
  // One of the two better hats is left, shown with its step, and the hat taken off has joined it.
  EXPECT_EQ(Driver::TextOf(Bag()), "+1 x1 x1");
}

TEST_F(Equipment, WearBestTakesOnlyHigherGradesAndOfEqualsTheFirstInTheBag) {
  // The weapon slot is empty with two weapons of equal grade to choose from. The worn hat outranks
  // the one in the bag, the aprons are equal, and only the boots can be improved.
  Open({{kPopper + 1, 1}, {kBell + 1, 1}, {kHat + 2, 1}, {kApron, 1}, {kBoots + 5, 1}},
       {0, kHat + 4, kApron, 0, kBoots, 0});
  const auto worn = [] {
    return std::vector{PieceIn(Slot(0)), PieceIn(Slot(1)), PieceIn(Slot(2)), PieceIn(Slot(3)),
                       PieceIn(Slot(4))};
  };
  const auto best = ElementsAre("bell", "hat+1", "apron", "", "boots+2");
  // The bell lies before the popper in the bag, which is what decides between equals.
  EXPECT_EQ(SpriteOf(Cell(2) + "/m_imgIcon"), "bell");

  Press(kWearBest);
  EXPECT_THAT(worn(), best);
  EXPECT_EQ(Driver::TextOf(Bag()), "+1 x1 x1 x1 x1");
  // The boots shorten the time between shots, which is told to a tenth of a second.
  EXPECT_THAT(Total(1), testing::MatchesRegex(R"([0-9]+(\.[1-9])?s)"));
  // The speed divides the interval: 2 seconds with a speed of 0.25 become 1.6. Rounding to a tenth
  // is off by at most 0.05, and the rest allows for float error.
  EXPECT_NEAR(std::stod(Total(1)), GameHelper::GetEquipShootCd() / (1 + Piece(kBoots + 5).Speed), 0.051);

  Reopen();
  // A second press must change nothing, or equal pieces would keep trading places.
  Press(kWearBest);
  EXPECT_THAT(worn(), best);
}

// Half a tenth rounds to even. A weapon's "0s" is a time, though a plant's reads as having no attack.
TEST_F(Equipment, TheTimeBetweenShotsIsToldToATenthOfASecondHoweverLong) {
  const struct {
    float interval;
    std::string language, shown;
  } cases[] = {
      {0.25F, "English", "0.2s"}, {5.5F, "English", "5.5s"}, {5.5F, "Spanish", "5,5 s"},
      {12, "Chinese", "12秒"},    {0.01F, "Korean", "0초"},  {0.01F, "English", "0s"},
  };
  // Only the popper is worn, so no boots alter the interval. 0.25 lies exactly between two tenths
  // and goes to the even 0.2.
  for (const auto& [interval, language, shown] : cases) {
    Open({{kPopper, 1}}, {0, 0, 0, 0, 0, 0}, language);
    const auto& skill = GameDataMgr::Require<SkillLevelCfg>(Piece(kPopper).SkillID);
    // Written into the loaded table after the start and before the weapon is put on, so the total
    // is worked out from it.
    const_cast<SkillLevelCfg&>(skill).LaunchInterval = interval;
    Press(kWearBest);
    EXPECT_EQ(Total(1), shown) << interval << " " << language;
  }
}

class Synthesis : public Equipment {
 protected:
  static constexpr const char* kScreen = "UIEquipSyn";
  static constexpr const char* kTarget = "UIEquipSyn/root/left/equipSyn/m_goTarget";
  // The last of the three material cells, so a piece in it shows that all of them are filled.
  static constexpr const char* kMaterial = "UIEquipSyn/root/left/equipSyn/m_gListMaterial/material[2]";
  static constexpr const char* kCompose = "UIEquipSyn/root/left/equipSyn/m_btnCompose";
  static constexpr const char* kPrize = "UIEquipSyncSucc/root/levelUp/node";

  void Enter() { Press("UIEquip/root/right/m_btnCompose"); }
};

TEST_F(Synthesis, ThreeEqualPiecesBecomeOneOfTheNextGradeOnceForAnyNumberOfTaps) {
  Open({{kHat + 1, 7}});
  Enter();
  EXPECT_FALSE(Shows("UIEquip"));
  const std::string greyFace = fmt::format("{}/waiting", kCompose);
  // The button wears its grey face until a piece is chosen.
  EXPECT_TRUE(Shows(greyFace));
  Press(Cell(0, kScreen));
  EXPECT_FALSE(Shows(greyFace));
  EXPECT_EQ(PieceIn(kTarget), "hat+1");
  EXPECT_EQ(PieceIn(kMaterial), "hat");

  play().Tap(kCompose);
  // The second tap falls into the effect of the first and must be ignored. Seven pieces less three
  // leave four; if it counted, one would be left beside two new ones.
  play().Tap(kCompose);
  play().Until("UIEquipSyncSucc");
  play().Wait(1);
  EXPECT_THAT(Driver::TextOf(kPrize), HasSubstr("+1 Straw Hat (Fine)"));
  Press(kPrize);
  EXPECT_FALSE(Shows("UIEquipSyncSucc"));
  EXPECT_EQ(Driver::TextOf(Bag(kScreen)), "+1 x1 x4");
  EXPECT_EQ(PieceIn(kTarget), "");

  // The choice is gone after a synthesis, so this tap must leave the bag as it is.
  Press(kCompose);
  Press("UIEquipSyn/m_btnBack");
  EXPECT_EQ(Driver::TextOf(Bag()), "+1 x1 x4");
  Enter();
  Reopen();
  EXPECT_EQ(Driver::TextOf(Bag()), "+1 x1 x4");
}

TEST_F(Synthesis, ARefusalKeepsTheChoiceAndATapOnAMaterialClearsIt) {
  // The hat is of the last grade. There are three boots in all, but one is worn and does not count
  // as material. The three aprons are a valid choice.
  Open({{kHat + 14, 3}, {kBoots, 2}, {kApron, 3}}, {0, 0, 0, 0, kBoots, 0});
  Enter();
  Press(Cell(2, kScreen));
  for (const auto& [cell, refusal] :
       {std::pair(0, LangKey::EquipMaxQuality), std::pair(1, LangKey::EquipCantCompose)}) {
    play().Tap(Cell(cell, kScreen));
    play().Until(kTip);
    EXPECT_EQ(Driver::TextOf(kTip), StringConstant::Get(refusal));
    EXPECT_EQ(PieceIn(kTarget), "apron");
    // Waits for the old tip to go, so that the next round cannot read it as its own.
    play().Gone(kTip);
  }

  Press(kMaterial);
  // A tap on one material empties the target as well.
  EXPECT_EQ(PieceIn(kTarget) + PieceIn(kMaterial), "");
  Press(kCompose);
  EXPECT_EQ(Owned(kApron), 3);
}

TEST_F(Synthesis, LeavingDuringTheEffectKeepsThePieceAndBlocksNothing) {
  Open({{kHat, 6}});
  Enter();
  Press(Cell(0, kScreen));
  play().Tap(kCompose);
  // Leaves while the effect is running. Three of the six hats are already spent and the new one is
  // in the bag.
  Press("UIEquipSyn/m_btnBack");
  EXPECT_EQ(Driver::TextOf(Bag()), "x1 x3");

  Enter();
  Press(Cell(1, kScreen));
  // The success window of the abandoned effect must not open late over the new visit.
  ASSERT_FALSE(Shows("UIEquipSyncSucc"));
  play().Tap(kCompose);
  play().Until("UIEquipSyncSucc");
  // The other three hats give a second piece of the same grade, and both stack in one cell.
  EXPECT_EQ(Driver::TextOf(Bag(kScreen)), "x2");
}

}  // namespace
