/*
 * Plays the tutorial through the real screens and checks that its steps come in order, survive
 * restarts and wait for their moment. Two numbers matter: SavedStep is the step stored in the
 * save, while CurrentStep is the lesson now on screen, or 0 when there is none. PlayThrough
 * follows a lesson when there is one and otherwise calls PlayOn, which fights and leaves screens
 * until the next begins. The tutorial is over when the saved step passes the last one.
 */
#include "tools/playtest/tutorial.h"

#include <numeric>
#include <set>

#include "game/core/rules/game_helper.h"
#include "tests/support/battle_play_test.h"
#include "tools/playtest/navigation.h"

namespace {

using Navigation::FrontScreen;
using testing::ElementsAre;

constexpr int kStepCount = 21;
// What the weapon's level gives.
constexpr int kFirstWeapon = 11004;

class TutorialTest : public BattlePlayTest {
 protected:
  // Any RoleModel already in the given save is replaced.
  void StartAt(int step, Save save = {}, DriverOptions options = {}) {
    save["RoleModel"] = fmt::format(R"({{"GuideId":{}}})", step);
    StartStrong(std::move(save), options);
  }

  static int SavedStep() { return ModelOf<RoleModel>().GuideId; }

  // Between lessons: the next level is played and won, and every other screen is left.
  void PlayOn() {
    if (FrontScreen() == "UIHome") {
      Enter(GameHelper::GetCurrentDungeonId() - kFirstLevel);
    } else if (FrontScreen() != "UICombat") {
      Navigation::LeaveFrontScreen(play());
    } else if (Driver::IsVisible("UICombat/m_goSum")) {
      PlantAndFight();
    }
    play().Wait(1);
  }

  // Gives the steps in the order they were done.
  std::vector<int> PlayThrough(const std::function<void(int step)>& afterStep) {
    std::vector<int> done;
    // The limit on turns ends a run that is stuck; the caller then notices that steps are missing.
    for (int turn = 0; turn < 2000 && SavedStep() <= kStepCount; ++turn) {
      if (const int step = Tutorial::CurrentStep()) {
        Tutorial::FollowStep(play());
        // The step is noted after it has been followed, so a step that has to be done twice
        // appears twice.
        done.push_back(step);
        afterStep(step);
      } else {
        PlayOn();
      }
    }
    return done;
  }

  static std::vector<int> AllSteps() {
    std::vector<int> steps(kStepCount);
    std::iota(steps.begin(), steps.end(), 1);
    return steps;
  }
};

TEST_F(TutorialTest, ANewPlayerIsLedThroughEveryStep) {
  StartAt(1);
  const std::vector<int> done = PlayThrough([](int step) {
    if (step == 7) {
      EXPECT_THAT(Planted(), ElementsAre(testing::Pair(0, testing::Ne(kRadish)), testing::Pair(4, kPotato)));
    }
  });
  // Equal lists mean that each step was done exactly once and in order.
  EXPECT_EQ(done, AllSteps());
  EXPECT_TRUE(GameHelper::IsEquipWeapon());
  play().Until("UIAward");
}

// While a card is chosen, the tip above the lane tells what its plant does.
TEST_F(TutorialTest, TheBubbleLeavesTheBattlesPlantTipInSightAtEverySize) {
  const auto boundsOf = [](const std::string& path) { return Driver::Find(path)->worldBounds(); };
  for (const DriverOptions& options : EveryWindowSize()) {
    SCOPED_TRACE(fmt::format("{}x{}", options.width, options.height));
    StartAt(1, {}, options);
    int checked = 0;
    for (int turn = 0; turn < 200 && SavedStep() < 9; ++turn) {
      if (!Tutorial::CurrentStep()) {
        PlayOn();
        continue;
      }
      // Positions are measured only after things have come to rest.
      Settle();
      if (Driver::IsVisible("UICombat/battle/someBtn/m_goPlantTip") && Driver::IsVisible("UIGuide/m_goTip")) {
        // The plant picture is a separate part of the bubble and may reach beyond it, so both are
        // joined before the overlap is tested.
        const Rect bubble =
            boundsOf("UIGuide/m_goTip").Union(boundsOf("UIGuide/m_goTip/m_textTip/m_goPlant"));
        EXPECT_TRUE(bubble.Intersection(boundsOf("UICombat/battle/someBtn/m_goPlantTip")).empty())
            << "step " << Tutorial::CurrentStep();
        ++checked;
      }
      Tutorial::FollowStep(play());
    }
    // Without a minimum the test would pass even if the two tips were never on screen together.
    EXPECT_GE(checked, 4);
  }
}

// The two Japanese bubbles with a hand-placed break, each at home at the start of its lesson: each part is
// one line wherever both fit.
TEST_F(TutorialTest, AJapaneseBubbleBreaksOnlyWhereItsTextDoes) {
  using Lines = std::vector<std::string>;
  const Save japanese{{"language", "Japanese"}};
  // The lesson of step 12 needs the weapon's level won and collected, and the weapon in the bag.
  Save armed = japanese;
  armed["DungeonModel"] = fmt::format(R"({{"CurrentId":{},"RewardCount":{{"{}":1}}}})",
                                      GameConst::EquipDungeonId + 1, GameConst::EquipDungeonId);
  armed["PropsModel"] = fmt::format(R"({{"PropMap":{{"{}":1}}}})", kFirstWeapon);
  const std::tuple<int, Save, Lines> bubbles[]{{9, japanese, {"まだまだ来るよ。", "仲間を探しに行こう。"}},
                                               {12, armed, {"武器を見つけたね！", "物置をのぞいてみよう。"}}};
  for (const DriverOptions& options : EveryWindowSize()) {
    for (const auto& [step, save, lines] : bubbles) {
      SCOPED_TRACE(fmt::format("step {} at {}x{}", step, options.width, options.height));
      StartAt(step, save, options);
      play().Until("UIGuide/m_goTip/m_textTip");
      EXPECT_EQ(Driver::LinesOf("UIGuide/m_goTip/m_textTip"), lines);
    }
  }
}

TEST_F(TutorialTest, NoStepIsLostToARestartAfterAnyOther) {
  StartAt(1);
  std::set<int> seen;
  PlayThrough([&](int step) {
    // Restarts only the first time a step is seen. A restart may bring a step back, and restarting
    // after every repeat could keep the tutorial from moving on.
    if (seen.insert(step).second) Restart();
  });
  EXPECT_THAT(seen, testing::ElementsAreArray(AllSteps()));
  EXPECT_EQ(SavedStep(), kStepCount + 1);
}

TEST_F(TutorialTest, StrayTapsAndDropsChangeNothing) {
  StartAt(1);
  Tutorial::FollowStep(play());
  Settle();
  for (const char* control : {"UIHome/m_btnSign", "UITop"}) {
    // These taps land while step 2 is waiting, and none of them may open a screen or advance the
    // lesson.
    for (const auto& button : Driver::Find(control)->GetComponentsInChildren<Button>()) {
      play().Tap(Driver::CentreOf(button->gameObject()));
    }
  }
  EXPECT_EQ(FrontScreen(), "UIHome");
  EXPECT_EQ(Tutorial::CurrentStep(), 2);

  Tutorial::FollowStep(play());
  Await("UIGuide/plant_0(Clone)");
  // The guided plant goes to the wrong cell, then the wrong card to a free one. Neither may plant
  // anything, spend sun or count as the step.
  Drag("UIGuide/plant_0(Clone)", Cell(1));
  Drag(Card(1), Cell(0));
  Tap(Cell(0));
  EXPECT_THAT(Planted(), testing::IsEmpty());
  EXPECT_EQ(Battle().UsedSun, 0);
  EXPECT_EQ(Tutorial::CurrentStep(), 3);
}

TEST_F(TutorialTest, ADragFromBeforeTheLessonDoesNotScrollItsTargetAway) {
  StartAt(1);
  play().Restart();
  play().Until("UIHome");
  // The drag must come before the lesson starts; this makes sure that it does.
  ASSERT_EQ(Tutorial::CurrentStep(), 0);
  play().Drag(Vec2(500, 0), Vec2(-500, 0));
  Tutorial::Follow(play());
  EXPECT_EQ(SavedStep(), 9);
}

TEST_F(TutorialTest, ALessonWaitsWhileThePlayerRetriesALostBattle) {
  StartAt(1);
  while (SavedStep() < 9) Tutorial::FollowStep(play());
  Tap("UICombat/m_btnBack");
  play().Wait(1);
  Tap(kLoss + "/m_btnAgain");
  // The lesson stays away during the retry, so the player can plant freely. It comes back once
  // that battle is left.
  EXPECT_EQ(Tutorial::CurrentStep(), 0);
  Drag(Card(0), Cell(2));
  EXPECT_EQ(Planted().size(), 1);

  Tap("UICombat/m_btnBack");
  EXPECT_EQ(Tutorial::CurrentStep(), 9);
  Tutorial::Follow(play());
  EXPECT_EQ(SavedStep(), 11);
}

TEST_F(TutorialTest, TheEquipmentDrawLessonWaitsUntilThatDrawIsOpen) {
  // Each pair holds the player's current level and the step expected on screen: at 610004 the
  // lesson waits, at 610005 step 19 appears.
  for (const auto& [frontier, step] : std::map<int, int>{{610004, 0}, {610005, 19}}) {
    StartAt(19,
            {{"DungeonModel", fmt::format(R"({{"CurrentId":{},"RewardCount":{{"610003":1}}}})", frontier)}});
    EXPECT_EQ(Tutorial::CurrentStep(), step);
  }
}

// The equipment draw opens once the level after the weapon's is won, and the weapon's level can be replayed
// and collected again in the meantime.
TEST_F(TutorialTest, TheEquipmentDrawLessonOutlastsAReplayOfTheLevelThatGaveTheWeapon) {
  constexpr int kWeaponLevel = GameConst::EquipDungeonId;
  StartAt(19, {{"DungeonModel", fmt::format(R"({{"CurrentId":{},"RewardCount":{{"{}":1}}}})",
                                            kWeaponLevel + 1, kWeaponLevel)},
               {"EquipModel", R"({"WearEquip":[11004]})"}});
  // The first round replays the weapon's level and the second wins the one after it. The lesson
  // must still be absent at the start of both.
  for (const int level : {kWeaponLevel, kWeaponLevel + 1}) {
    SCOPED_TRACE(level);
    ASSERT_EQ(Tutorial::CurrentStep(), 0);
    Enter(level - kFirstLevel);
    PlantAndFight();
    FightToTheEnd();
    Tap(kWin + "/m_btnGet");
  }
  // The save starts with one collection and the replay adds the second, which proves that the
  // level really was collected again.
  EXPECT_EQ(ModelOf<DungeonModel>().RewardCount.at(kWeaponLevel), 2);
  EXPECT_EQ(Tutorial::CurrentStep(), 19);
  Tutorial::Follow(play());
  EXPECT_EQ(SavedStep(), kStepCount + 1);
}

}  // namespace
