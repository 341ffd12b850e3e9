/*
 * Drives the stage before a fight with drags and taps: cards are dealt, planted, merged and paid
 * for with sun, and plants are moved or swapped on the board. Cards and cells are addressed by
 * index, and Planted gives the board as pairs of cell and plant, so a comparison also catches a
 * plant left where it should not be. Costs, limits and merge results are read from the game and
 * not written out here.
 */
#include "game/core/rules/game_helper.h"
#include "game/core/texts/string_constant.h"
#include "tests/support/battle_play_test.h"

namespace {

class BattlePreparation : public BattlePlayTest {
 protected:
  static int Cost(int plant) { return GameDataMgr::Require<HeroCfg>(plant).SummonCost; }
  static std::string SunShown() { return Driver::TextOf("UICombat/m_goSum/m_textSum"); }
  static std::string Remaining(int card) {
    return Driver::TextOf(Card(card) + "/showPlant/m_imgBg/m_textLimitNum");
  }

  // With sun and placements to spare.
  void EnterRich() {
    Enter();
    // The limits belong to the battle, so they can be raised only once it has been entered.
    for (auto& [plant, limit] : Battle().LimitPlantMap) limit *= 5;
    for (int offer = 0; offer < 10; ++offer) PropsCtrl::Instance().RequestGetResource(GetResType::Sun);
  }
};

TEST_F(BattlePreparation, ShowsTheLevelAndDealsOwnedPlantsFirst) {
  // One more plant is owned than at the start of a new game, so the locks have to begin at card 3
  // and not at card 2.
  Start({{"PlantModel", R"({"PlantLevel":{"110009":1}})"}});
  Enter();
  EXPECT_FALSE(Driver::IsVisible("UIHome") || Driver::IsVisible("UITop"));
  EXPECT_EQ(SunShown(), std::to_string(Level().TotalSunlight));
  EXPECT_THAT(Driver::TextOf("UICombat/upStar"),
              testing::ContainsRegex(fmt::format("{}s.*<{}", Level().TimeRating, Level().SunshineRating)));
  size_t zombies = 0;
  // The number on show covers the whole level, so the queues of all its waves are added up.
  for (const int wave : Level().LevelConfiguration) {
    zombies += GameHelper::GetBornMonsterQueue(GameDataMgr::GetDataById<LevelConfiguration>(wave)).size();
  }
  EXPECT_EQ(Driver::TextOf("UICombat/zombieUI/m_gdList"), fmt::format("x{}", zombies));

  Tap(Card(2));
  EXPECT_EQ(Driver::TextOf("UICombat/battle/someBtn/m_goPlantTip/m_textName"), "Onion");
  EXPECT_FALSE(Driver::IsVisible(Card(2) + "/m_goLock"));
  EXPECT_TRUE(Driver::IsVisible(Card(3) + "/m_goLock"));
}

TEST_F(BattlePreparation, ACardIsPaidForOnlyWhenItIsPlantedOrMerged) {
  Start();
  Enter();
  const int limit = Battle().GetLimitPlantCount(kRadish);
  // Let go outside the board, the card plants nothing and costs nothing.
  Drag(Card(0), "UICombat/upStar");
  EXPECT_EQ(Planted(), Plants{});
  EXPECT_EQ(Battle().UsedSun, 0);

  Drag(Card(0), Cell(3));
  EXPECT_EQ(Planted(), (Plants{{3, kRadish}}));
  EXPECT_EQ(Remaining(0), fmt::format("{}/{}", limit - 1, limit));
  EXPECT_TRUE(Driver::IsVisible(Card(0) + "/tipAndBtn/m_goTip"));

  // Dropped on its own kind, the card merges with it and is paid for a second time. With a limit
  // of 5 the text goes from 4/5 to 3/5.
  Drag(Card(0), Cell(3));
  EXPECT_EQ(Planted(), (Plants{{3, GameHelper::GetComposeTarget(kRadish, kRadish)}}));
  EXPECT_EQ(Remaining(0), fmt::format("{}/{}", limit - 2, limit));
  EXPECT_EQ(SunShown(), std::to_string(Level().TotalSunlight - 2 * Cost(kRadish)));
}

TEST_F(BattlePreparation, PlantsMoveMergeAndSwapForFreeUntilTheFightStarts) {
  Start();
  EnterRich();
  const int bunch = GameHelper::GetComposeTarget(kRadish, kRadish);
  // The swap further down needs two plants that cannot merge. If the tables ever let them, the
  // test stops here and does not fail in a confusing way later.
  ASSERT_EQ(GameHelper::GetComposeTarget(kPotato, bunch), 0);
  Drag(Card(0), Cell(0));
  Drag(Card(0), Cell(1));
  Drag(Card(1), Cell(2));
  // Everything that follows must leave this amount unchanged.
  const int spent = Battle().UsedSun;

  Drag(Cell(0), Cell(5));
  // Let go outside the board, the plant returns to its cell.
  Drag(Cell(1), "UICombat/upStar");
  EXPECT_EQ(Planted(), (Plants{{1, kRadish}, {2, kPotato}, {5, kRadish}}));
  Drag(Cell(1), Cell(5));
  EXPECT_EQ(Planted(), (Plants{{2, kPotato}, {5, bunch}}));
  EXPECT_FALSE(Driver::IsVisible(Card(1) + "/tipAndBtn/m_goTip"))
      << "the marks are those of the merged plant";
  // Plants on the board that cannot merge change places.
  Drag(Cell(2), Cell(5));
  const Plants swapped{{2, bunch}, {5, kPotato}};
  EXPECT_EQ(Planted(), swapped);

  // A card has no cell to swap from, so on a plant it cannot merge with it is refused with a
  // message and costs no sun.
  Drag(Card(1), Cell(2));
  EXPECT_EQ(Driver::TextOf("UITool/m_goTip(Clone)"), StringConstant::Get(LangKey::PlantCantMerge));
  EXPECT_EQ(Battle().UsedSun, spent);
  Tap(Cell(5));
  EXPECT_TRUE(Driver::IsVisible(Cell(5) + "/prefab_item_plant(Clone)/m_goChoose"));

  StartFight();
  EXPECT_FALSE(Driver::IsVisible(Card(0)) || Driver::IsVisible("UICombat/zombieUI/m_btnStart"));
  // Cell 0 is empty and would have taken the plant before the start.
  Drag(Cell(2), Cell(0));
  EXPECT_EQ(Planted(), swapped);
}

TEST_F(BattlePreparation, ACardThatIsSlidingAwayPlantsNothing) {
  Start();
  Enter();
  play().Tap("UICombat/zombieUI/m_btnStart");
  // Follows the tap at once, while the cards are still on their way out.
  Drag(Card(0), Cell(0));
  EXPECT_EQ(Planted(), Plants{});
  EXPECT_FALSE(Driver::IsVisible("UICombat/battle/someBtn/m_goPlantTip"));
}

TEST_F(BattlePreparation, ACardDraggedWithTooLittleSunOpensTheOffer) {
  Start();
  Enter();
  // Exactly enough for one radish: the first drag plants it, and the second opens the offer.
  Battle().RemainSun = Cost(kRadish);
  Drag(Card(0), Cell(0));
  Drag(Card(0), Cell(1));
  EXPECT_TRUE(Driver::IsVisible("UIGetResource/root/show/m_goSun"));
  EXPECT_EQ(Planted(), (Plants{{0, kRadish}}));
}

TEST_F(BattlePreparation, AMergeMarkOutOfViewShowsAtThatEndOfTheStrip) {
  const std::string strip = "UICombat/battle/m_gdListPlantChoose/";
  Start();
  Enter();
  Drag(Card(0), Cell(0));
  EXPECT_FALSE(Driver::IsVisible(strip + "m_goTipLeft"));
  // Card 0 is in view with its own mark, so only the right end has to point to a mark out of
  // sight.
  EXPECT_TRUE(Driver::IsVisible(strip + "m_goTipRight"));

  // Dragging along the strip from card 6 to card 1 scrolls it by five cards. Card 0 leaves on the
  // left with its mark, and card 9 comes into view.
  Drag(Card(6) + "/showPlant/sunConsume", Card(1) + "/showPlant/sunConsume");
  EXPECT_TRUE(Driver::IsVisible(strip + "m_goTipLeft"));
  EXPECT_FALSE(Driver::IsVisible(strip + "m_goTipRight"));
  EXPECT_TRUE(Driver::IsVisible(Card(9) + "/tipAndBtn/m_goTip"));
}

TEST_F(BattlePreparation, LeavingClearsTheBoardAndGivesTheSunAfresh) {
  Start();
  Enter();
  Drag(Card(0), Cell(0));
  // Before a fight the button leads straight home, with no loss to close.
  Tap("UICombat/m_btnBack");
  EXPECT_TRUE(Driver::IsVisible("UIHome") && Driver::IsVisible("UITop"));
  Enter();
  EXPECT_EQ(Planted(), Plants{});
  EXPECT_EQ(SunShown(), std::to_string(Level().TotalSunlight));
}

TEST_F(BattlePreparation, TheCatalogueStopsAFightButStartsNoClockBeforeOne) {
  const std::string close = "UIPlantDrawings/m_btnBack";
  Start({{"DungeonModel", R"({"KnowMonster":[310001]})"}});  // No introduction stops the fight.
  Enter();
  StartFight();
  Tap("UICombat/m_btnPlantDraw");
  const float paused = Battle().PassTime;
  // The clock has to show exactly the same value after this wait, and run on once the catalogue is
  // closed.
  Settle();
  EXPECT_EQ(Battle().PassTime, paused);
  Tap(close);
  EXPECT_GT(Battle().PassTime, paused);

  Tap("UICombat/m_btnBack");
  // The retry goes back to the stage before the fight, where the clock stands at 0.
  Tap(kLoss + "/m_btnAgain");
  EXPECT_FALSE(Driver::IsVisible(kWind));
  Tap("UICombat/m_btnPlantDraw");
  // Closing the catalogue resumes a fight that was stopped, but here none has begun, so the clock
  // must stay at 0.
  Tap(close);
  EXPECT_EQ(Battle().PassTime, 0);
}

}  // namespace
