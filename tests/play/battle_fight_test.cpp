/*
 * Plays battles through the user interface and checks what they leave behind: stars, rewards,
 * gold, music and tokens. A test starts the game, enters a level, plants, lets the fight run or
 * breaks it off, and then reads both the screens and the models. The tests that win begin with
 * StartStrong, and Win carries a battle through to the victory screen. Restart shows what was
 * saved.
 */
#include "client/audio/audio_mgr.h"
#include "client/windows/ui_manager.h"
#include "engine/assets/audio_source.h"
#include "game/battle/battle_logic.h"
#include "game/core/rules/game_helper.h"
#include "game/core/screens.h"
#include "tests/support/battle_play_test.h"

namespace {

class BattleFight : public BattlePlayTest {
 protected:
  static DungeonModel& Dungeon() { return ModelOf<DungeonModel>(); }
  static int GoldIn(const std::string& rewards) {
    const ItemList pairs = GameHelper::RandomReward(rewards);
    // The rewards have to include gold, because the search result is used without a test. The
    // comparisons below also need the same text to give the same amount at every call.
    return std::ranges::find(pairs, PropsId::Gold, &ItemPair::id)->count;
  }
  static int Count(const std::string& parent) { return Driver::Find(parent)->childCount(); }
  static int Tokens() { return Count("UICombat/battle/m_goGoldLayer"); }
  static bool Plays(const std::string& music) {
    const Ref<GameObject> track = AudioMgr::Instance().object().Find("sound_" + music);
    // A track without an object counts as silent.
    return track && track->GetComponent<AudioSource>()->playing();
  }

  void Win(int stop = 0) {
    Enter(stop);
    PlantAndFight();
    FightToTheEnd();
    // A failed assertion leaves only this function, and the calling test goes on.
    ASSERT_TRUE(Driver::IsVisible(kWin));
  }
};

TEST_F(BattleFight, AWinIsRatedCollectedAndKeptAndOpensTheNextLevel) {
  StartStrong();
  Win();
  for (const char* star : {"star1", "star2", "star3"})
    EXPECT_TRUE(Driver::IsVisible(kWin + "/m_gListStar/" + star));
  const int prize = GoldIn(Level().FirstReward);
  EXPECT_THAT(Driver::TextOf(kWin + "/getAward"), testing::StartsWith(std::to_string(prize)));
  // Worked out before the tap, because collecting changes Gold.
  const int64_t expected = Gold() + prize;
  Tap(kWin + "/m_btnGet");
  EXPECT_TRUE(Driver::IsVisible("UIHome"));
  // Invoked directly, since the home screen is already up and a pointer would no longer reach this
  // button.
  Driver::Find(kWin + "/m_btnGet")->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(Dungeon().RewardCount.at(kFirstLevel), 1) << "a second click collects nothing";

  Restart();
  EXPECT_EQ(Gold(), expected);
  EXPECT_EQ(Dungeon().StarMap.at(kFirstLevel), (IntList{1, 1, 1}));
  // The number in brackets picks one of several clones that share a name, so slot 1 is the second
  // level.
  const auto node = [](int slot, const std::string& child) {
    return fmt::format(
        "UIHome/level_list/Content/item_level_map(Clone)/item_level_item(Clone)[{}]/zw_zjm_gk/{}", slot,
        child);
  };
  for (const auto& star : Driver::Find(node(0, "m_gListStar"))->children()) EXPECT_TRUE(star->activeSelf());
  EXPECT_TRUE(Driver::IsVisible(node(1, "m_goSelect")));
  Enter(1);
  EXPECT_EQ(Battle().LevelId, kFirstLevel + 1);
}

TEST_F(BattleFight, LaterBattlesOfARunGoLikeTheFirst) {
  StartStrong();
  for (int stop = 0; stop < 3; ++stop) {
    Win(stop);
    EXPECT_TRUE(Plays("bgm_battle") && !Plays("bgm_main"));
    Tap(kWin + "/m_btnGet");
    EXPECT_TRUE(Plays("bgm_main") && !Plays("bgm_battle")) << "home brings its music back";
    EXPECT_EQ(Dungeon().CurrentId, kFirstLevel + stop + 1);
    EXPECT_EQ(Dungeon().StarMap.at(kFirstLevel + stop), (IntList{1, 1, 1}));
    // Zombies, bullets, the plant on the first cell and tokens are added up. Counts cannot be
    // negative, so a sum of 0 means that each of them is 0.
    EXPECT_EQ(Count(kBoard + "zombieLayer/zombieLine") + Count(kBoard + "bulletLayer/m_goBulletLayer") +
                  Count(Cell(0)) + Tokens(),
              0);
  }
  EXPECT_EQ(PropsCtrl::Instance().GetPropsCount(11004), 1) << "the third level gives the first weapon";
}

TEST_F(BattleFight, SlowAndCostlyWinsMissTheirStarsAndTheMaskCollectsNothing) {
  StartStrong();
  Enter();
  PlantAndFight();
  // Set by hand after planting, so that the fight need not really be slow. Both values have to be
  // in place before the result appears, as the stars are worked out from them.
  Battle().PassTime = static_cast<float>(Level().TimeRating);
  Battle().UsedSun = Level().SunshineRating;
  FightUntilShown("UIGameOver");
  const Vec2 outside{-600, 0};
  // This tap lands just as the result appears and must not close it. The same tap after the wait
  // does close it, and pays nothing.
  play().Tap(outside);
  play().Wait(2);
  ASSERT_TRUE(Driver::IsVisible(kWin)) << "a last tap of the fight must not throw the rewards away";
  EXPECT_FALSE(Driver::IsVisible(kWin + "/m_gListStar/star2"));
  EXPECT_EQ(Dungeon().StarMap.at(kFirstLevel), (IntList{1, 0, 1}));

  const int64_t gold = Gold();
  play().Tap(outside);
  EXPECT_TRUE(Driver::IsVisible("UIHome"));
  EXPECT_EQ(Gold(), gold);
  // Leaving without collecting keeps the level a first pass, even though its stars are recorded.
  EXPECT_TRUE(GameHelper::IsFirstPassLevel(kFirstLevel));
}

TEST_F(BattleFight, TheVideoDoublesTheRewardsOnceAndOnlyWhileTheyAreOnShow) {
  StartStrong();
  Win();
  int64_t gold = Gold();
  // A skipped video pays nothing and leaves the button usable for the second try.
  Ads::Local().SetMode(LocalAdNetwork::Mode::Skip);
  Tap(kWin + "/m_btnDouble");
  EXPECT_EQ(Gold(), gold);
  Ads::Local().SetMode(LocalAdNetwork::Mode::Watch);
  Tap(kWin + "/m_btnDouble");
  EXPECT_EQ(Gold(), gold + int64_t{2} * GoldIn(Level().FirstReward));

  Win();
  gold = Gold();
  // The video stays on show in this mode, so the result can be closed beneath it. Switching to
  // Watch then lets it finish with no rewards left to double.
  Ads::Local().SetMode(LocalAdNetwork::Mode::Interactive);
  Tap(kWin + "/m_btnDouble");
  ASSERT_TRUE(Ads::Local().showingRewarded());
  UIManager::Instance().ShowWindow<UIGameOver>(false);
  Ads::Local().SetMode(LocalAdNetwork::Mode::Watch);
  Settle();
  EXPECT_EQ(Gold(), gold);
  // Still 1 from the first win: the second one was never collected.
  EXPECT_EQ(Dungeon().RewardCount.at(kFirstLevel), 1);

  Win();
  gold = Gold();
  Tap(kWin + "/m_btnGet");
  // The first reward was paid out with the first win, so this win pays the ordinary Reward.
  EXPECT_EQ(Gold(), gold + GoldIn(Level().Reward));
}

// The result brings the top bar back over the battle, whose wave bar shows through the dimmer. A loss at the
// start leaves the zombie's head at the bar's right end, and a win at its left end.
TEST_F(BattleFight, TheTopBarOverTheResultLeavesTheWaveBarClearAtEverySize) {
  const std::string bar = "UICombat/battle/node/m_goZombieProcess";
  const auto expectClear = [&] {
    ASSERT_TRUE(Driver::IsVisible(bar));
    // The flag and the head can reach beyond the bar's own bounds, so the three are joined into
    // one rectangle before the comparison.
    Rect wave = Driver::Find(bar)->worldBounds();
    for (const char* part : {"/m_goFlag", "/m_goZombieHead/zombie"})
      wave = wave.Union(Driver::Find(bar + part)->worldBounds());
    for (const char* pill : {"UITop/root/gold/goldBg", "UITop/root/diamond/diamondBg"})
      EXPECT_TRUE(wave.Intersection(Driver::Find(pill)->worldBounds()).empty()) << pill;
  };
  for (const DriverOptions& options : EveryWindowSize()) {
    SCOPED_TRACE(fmt::format("{}x{}", options.width, options.height));
    StartStrong({}, options);
    Enter();
    StartFight();
    Tap("UICombat/m_btnBack");
    expectClear();
    // Closes the loss, so that Win can enter the level again in the same session.
    Tap("UIGameOver/root/m_goLose/hint");
    Win();
    expectClear();
  }
}

TEST_F(BattleFight, ALossCanBeRetriedOrLeftAndRecordsNothing) {
  Start();
  Enter();
  StartFight();
  // Nothing has been planted, so the fight ends in a loss by itself.
  FightToTheEnd();
  Tap(kLoss + "/m_btnAgain");
  EXPECT_EQ(Battle().LevelId, kFirstLevel);
  // A retry goes straight back into the battle without passing through the home screen.
  EXPECT_FALSE(Driver::IsVisible("UIHome") || Driver::IsVisible("UITop"));

  PlantAndFight();
  Tap("UICombat/m_btnBack");
  Tap("UIGameOver/root/m_goLose/hint");
  EXPECT_TRUE(Driver::IsVisible("UIHome"));
  EXPECT_EQ(Dungeon().CurrentId, kFirstLevel);
  EXPECT_TRUE(Dungeon().StarMap.empty());
}

TEST_F(BattleFight, ALossLeadsToTheWaysOfGrowingStronger) {
  // Each way out gets a fresh game, because taking it closes the battle.
  for (const auto& [button, screen] :
       {std::pair("/m_btnLvUp", "UIPlantLevelUP"), {"/m_btnInborn", "UINewInboren"}}) {
    Start();
    Enter();
    StartFight();
    Tap("UICombat/m_btnBack");
    Tap(kLoss + button);
    EXPECT_TRUE(Driver::IsVisible(screen));
    EXPECT_FALSE(Driver::IsVisible("UICombat"));
  }
}

TEST_F(BattleFight, ANewZombieStopsTheFightOnlyTheFirstTimeEver) {
  StartStrong();
  Enter();
  PlantAndFight();
  Await("UIZombieTip");
  const float stopped = Battle().PassTime;
  EXPECT_THAT(Driver::TextOf("UIZombieTip/root/node"),
              testing::StartsWith(GameDataMgr::Require<MonsterCfg>(Dungeon().KnowMonster.at(0)).Name));
  // The clock must stand still during this wait and move on only after the button is tapped.
  Settle();
  EXPECT_EQ(Battle().PassTime, stopped);
  Tap("UIZombieTip/root/m_btnBattle");
  EXPECT_GT(Battle().PassTime, stopped);

  Restart();
  Enter();
  PlantAndFight();
  // A token comes from a kill, so once one lies there a zombie has been met and the introduction
  // would have shown.
  play().Until(kToken, kLongestFight);
  EXPECT_FALSE(Driver::IsVisible("UIZombieTip"));
}

TEST_F(BattleFight, ATokenPaysOnceWhenTappedAndWithTheBoostWhenLeft) {
  StartStrong();
  Enter();
  // A boost of 100 doubles the tokens that are left lying, while a tapped one pays the plain drop.
  // With two tokens and one of them tapped, the total is drop + 1 * 2 * drop, or three drops.
  Battle().GoldAddSpeed = 100;
  PlantAndFight();
  FightUntil([] { return Tokens() == 2; });
  Driver::Find(kBoard)->GetComponent<BattleLogic>()->Pause();  // No more coins fall.
  play().Wait(1);
  const int drop = GoldIn(Level().BattleDrop);
  const int64_t gold = Gold();
  // Both the number of tokens that will remain and the index of the last one, which is tapped:
  // with two tokens it is 1.
  const int left = Tokens() - 1;
  const Ref<GameObject> token = Driver::Find(fmt::format("{}[{}]", kToken, left));
  play().Tap(Driver::CentreOf(token));
  // A second click while the token is in flight must not pay again.
  token->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(Gold(), gold + drop);

  // Leaving now catches the tapped token in mid-flight, so the final sum also shows that it is not
  // counted among those left behind.
  play().Tap("UICombat/m_btnBack");
  ASSERT_TRUE(token) << "it is still on its way to the counter";
  Await(kLoss);
  EXPECT_EQ(Gold(), gold + drop + int64_t{left} * 2 * drop);
  EXPECT_EQ(Tokens(), 0);
}

TEST_F(BattleFight, AKillWithNoDropMakesNoToken) {
  StartStrong();
  // Changes the loaded table row itself, before the battle is entered, so that the fight sees the
  // new drop.
  const_cast<LevelCfg&>(Level()).BattleDrop = fmt::format("{},10,0", int{PropsId::Gold});
  Enter();
  PlantAndFight();
  // With no token to wait for, the battle's own count of the dead tells when a kill has happened.
  FightUntil([] {
    return Driver::Find(kBoard + "zombieLayer")->parent()->GetComponent<BattleLogic>()->GetDeadCount() > 0;
  });
  EXPECT_EQ(Tokens(), 0);
}

// A flight that outlived the battle would log an error.
TEST_F(BattleFight, ClosingTheScreenCancelsTheFlightOfAToken) {
  StartStrong();
  Enter();
  PlantAndFight();
  FightUntil([] { return Tokens() > 0; });
  UIManager::Instance().ShowWindow<UICombat>(false);
  Settle();
  EXPECT_EQ(Tokens(), 0);
}

TEST_F(BattleFight, TapsFireTheHeroAndAManualPlantEachByItself) {
  const auto bullets = [] { return Count(kBoard + "bulletLayer/m_goBulletLayer"); };
  // Waits up to 1.5 seconds for a bullet, so it can also show that nobody shoots.
  const auto fires = [&] { return play().WaitFor([&] { return bullets() > 0; }, 1.5); };
  Start({{"PlantModel", R"({"PlantLevel":{"110010":1}})"}, {"EquipModel", R"({"WearEquip":[11004]})"}});
  Enter();
  // The offers bring in sun for both cards before they are dragged.
  for (int offer = 0; offer < 5; ++offer) PropsCtrl::Instance().RequestGetResource(GetResType::Sun);
  Drag(Card(0), Cell(0));
  Drag(Card(2), Cell(0));
  StartFight();
  FightUntil([] { return Battle().PassTime > 8; });
  // Nothing may shoot unasked, or the bullets after the taps would prove nothing.
  ASSERT_FALSE(fires());

  play().Tap(Cell(0));
  EXPECT_TRUE(fires());
  // The air has to be clear first, or the plant's bullets would pass for the hero's.
  ASSERT_TRUE(play().WaitFor([&] { return bullets() == 0; }));
  // A point away from the plant's cell, so this shot is the hero's.
  play().Tap(Vec2(0, 200));
  EXPECT_TRUE(fires());

  const std::string sign = Cell(0) + "/prefab_item_plant(Clone)/m_imgReady";
  FightUntilShown(sign);
  Tap(sign);
  EXPECT_FALSE(Driver::IsVisible(sign));
}

}  // namespace
