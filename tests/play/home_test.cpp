/*
 * Plays the home map through the driver: a test starts a game from a save written for it, taps or
 * drags as a player would, and compares what shows with what the models hold. Node builds the
 * object paths that Zombie and Stars look up, so a test names a map node by its slot alone. Some
 * tests call the controllers directly to bring about a win, a gain or a spend without playing a
 * level, then read the screen. Start has to come first, since the paths and ModelOf refer to the
 * running game.
 */
#include <filesystem>

#include "client/windows/ui_manager.h"
#include "engine/ui/skeleton_view.h"
#include "game/core/controllers/dungeon_ctrl.h"
#include "game/core/controllers/props_ctrl.h"
#include "game/core/screens.h"
#include "tests/play/menu_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Home : public MenuTest {
 protected:
  static constexpr const char* kMap = "UIHome/level_list";

  // On the first page that is there.
  static std::string Node(int slot, std::string_view child = "m_textLevel") {
    // The page part of the path has no index while the level part has one, so slot counts from 0
    // within a single page: with the map at its start, slot 0 is 1-1 and slot 1 is 1-2.
    return fmt::format("{}/Content/item_level_map(Clone)/item_level_item(Clone)[{}]/zw_zjm_gk/{}", kMap, slot,
                       child);
  }
  static SkeletonView& Zombie(int slot) {
    return *Driver::Find(Node(slot, "m_skeletonZombie"))->GetComponent<SkeletonView>();
  }
  static std::vector<bool> Stars(int slot) {
    std::vector<bool> shown;
    for (const auto& star : Driver::Find(Node(slot, "m_gListStar"))->children())
      shown.push_back(star->activeSelf());
    return shown;
  }
  static int ActiveChildren(std::string_view path) {
    return static_cast<int>(std::ranges::count_if(Driver::Find(path)->children(), &GameObject::activeSelf));
  }
};

TEST_F(Home, TheMapOpensOnThePageOfTheFrontier) {
  // The neighbours 610005 and 610006 open on different captions, 1-1 and 1-6, which pins the edge
  // between two pages. The last two cases share their captions: a frontier one past 610040 moves
  // the map no further.
  const std::vector<std::pair<int, std::string>> cases{{610005, "1-1 1-2"},
                                                       {610006, "1-6 1-7"},
                                                       {610023, "3-1 3-2"},
                                                       {610040, "4-4 4-5"},
                                                       {610041, "4-4 4-5"}};
  for (const auto& [frontier, captions] : cases) {
    // Doubled braces are literal ones to fmt, so the first case yields {"CurrentId":610005}.
    Start({{"DungeonModel", fmt::format(R"({{"CurrentId":{}}})", frontier)}});
    EXPECT_THAT(Driver::TextOf(kMap), StartsWith(captions)) << frontier;
  }
}

TEST_F(Home, TheMapScrollsToItsLastLevelAndBack) {
  // Two stars make one won level with the flags {1, 1, 0}, which is what slot 0 must show once the
  // map is back at its start.
  Start(WithStars(2));
  const auto swipe = [&](float from) {
    for (int i = 0; i < 10; ++i) play().Drag(Vec2(from, 200), Vec2(-from, 200));
    play().Wait(1);
  };
  swipe(500);
  EXPECT_THAT(Driver::TextOf(kMap), HasSubstr("4-10"));
  swipe(-500);
  EXPECT_EQ(Driver::TextOf(Node(0)), "1-1");
  EXPECT_THAT(Stars(0), ElementsAre(true, true, false));
}

TEST_F(Home, NodesFollowAWinWhileTheMapIsHidden) {
  Start();
  EXPECT_TRUE(Shows(Node(0, "m_goSelect/glow")));
  EXPECT_EQ(Zombie(0).animation(), "idle");
  EXPECT_LT(Zombie(1).color.r, 1);

  // The order matters: the win arrives while the window is hidden, so the nodes can't be redrawn
  // in view and must be right when the window returns. The middle star is left out to show that
  // stars are kept by position and not as a count.
  UIManager::Instance().ShowWindow<UIHome>(false);
  DungeonCtrl::Instance().RequestUpdateDungeonStar(GameConst::InitDungeonId, {1, 0, 1});
  UIManager::Instance().ShowWindow<UIHome>(true);

  EXPECT_THAT(Stars(0), ElementsAre(true, false, true));
  EXPECT_THAT(Stars(1), ElementsAre(false, false, false));
  EXPECT_FALSE(Shows(Node(0, "m_goSelect/glow")));
  EXPECT_EQ(Zombie(0).animation(), "");
  EXPECT_TRUE(Shows(Node(1, "m_goSelect/glow")));
  EXPECT_EQ(Zombie(1).animation(), "idle");
  EXPECT_EQ(Zombie(1).color.r, 1);
}

TEST_F(Home, ANodeStartsItsLevelAndOnlyOneFullScreenShows) {
  Start(WithStars(6));
  Press(Node(1));
  EXPECT_EQ(ModelOf<BattleModel>().LevelId, GameConst::InitDungeonId + 1);
  EXPECT_THAT(Driver::Screens(), testing::AllOf(Contains("UICombat"), Not(Contains("UIHome"))));

  UIManager::Instance().ShowWindow<UIHome>(true);
  EXPECT_THAT(Driver::Screens(), testing::AllOf(Contains("UIHome"), Not(Contains("UICombat"))));
}

TEST_F(Home, WhatIsLockedSaysWhyInATipThatPasses) {
  Start();
  EXPECT_TRUE(Shows("UIHome/m_btnEquip/m_goEquipLock"));
  Press("UIHome/m_btnEquip");
  // Tap is used here because Press would wait a whole second. The first tip is about 1.2 seconds
  // old at the first reading, where both texts show, and about 1.7 at the second, where it has
  // gone.
  play().Tap(Node(1));
  play().Wait(0.2);
  EXPECT_EQ(Driver::TextOf("UITool"), "Unlock by clearing 1-3 Please pass the previous level first");
  play().Wait(0.5);
  EXPECT_EQ(Driver::TextOf("UITool"), "Please pass the previous level first");
  play().Gone(kTip, 1);
  EXPECT_EQ(Driver::Screens().size(), 3);

  Start(WithStars(9));
  EXPECT_FALSE(Shows("UIHome/m_btnEquip/m_goEquipLock"));
}

TEST_F(Home, EachButtonOpensItsScreen) {
  const std::map<std::string, std::string> screens{
      {"UIHome/m_btnLevelUp", "UIPlantLevelUP"},
      {"UIHome/m_btnLotter", "UIPlantLottery"},
      {"UIHome/m_btnEquip", "UIEquip"},
      {"UIHome/m_btnInborn", "UINewInboren"},
      {"UITop/root/gold/goldBg/m_btnAddGold", "UIGetResource"},
      {"UITop/root/diamond/diamondBg/m_btnAddDiamond", "UIGetResource"}};
  for (const auto& [button, screen] : screens) {
    // A fresh game for each button keeps the screen opened by the last one from covering the next.
    // Nine stars are three won levels, which the equipment button needs to be unlocked.
    Start(WithStars(9));
    Press(button);
    EXPECT_THAT(Driver::Screens(), Contains(screen));
  }
}

TEST_F(Home, ALessonWaitsUntilItCanBePlayedThrough) {
  // One row is one save and whether the lesson opens after a restart. At step 12, a bag with a
  // weapon alone opens it, while adding a piece of type 2 or a second payment keeps it shut. At
  // step 19, four levels must be won and 1-3 paid at least once.
  struct Case {
    int step;
    int levelsWon;
    int timesPaid;              // By 1-3.
    std::vector<int> bagTypes;  // 1 is a weapon.
    bool opens;
  };
  // The equipment-draw lesson outlasts a replay of 1-3, but not a 1-3 never collected.
  const std::vector<Case> cases{{12, 3, 1, {1}, true},  {12, 3, 1, {2}, false}, {12, 3, 1, {1, 2}, false},
                                {12, 3, 2, {1}, false}, {19, 3, 1, {}, false},  {19, 4, 1, {}, true},
                                {19, 4, 2, {}, true},   {19, 4, 0, {}, false}};
  for (const Case& given : cases) {
    Start(WithStars(3 * given.levelsWon));
    ModelOf<RoleModel>().GuideId = given.step;
    ModelOf<DungeonModel>().RewardCount[GameConst::EquipDungeonId] = given.timesPaid;
    for (const int type : given.bagTypes) {
      const auto* piece =
          GameDataMgr::GetOneByCondition<EquipCfg>([type](const EquipCfg& row) { return row.Type == type; });
      PropsCtrl::Instance().RequestAddItem(piece->id, 1, false);
    }
    play().Step();
    Restart();
    // The loop variable refers into the vector, so the subtraction gives the row's index from 0; a
    // copy in its place would make it meaningless.
    EXPECT_EQ(Shows("UIGuide"), given.opens) << "case " << &given - cases.data();
  }
}

TEST_F(Home, AGainFliesInAsCoinsAndASpendOnlyCounts) {
  Start({{"PropsModel", R"({"PropMap":{"51001001":1000}})"}});
  const char* coins = "UITop/root/gold/m_gListGold";
  const char* diamonds = "UITop/root/diamond/m_gListDiamond";

  PropsCtrl::Instance().RequestReduceItem(PropsId::Gold, 400);
  play().Wait(0.5);
  // Both bounds are strict: half a second after spending 400 of 1000 the number must have left
  // 1000 and not yet reached 600, so it is still counting.
  EXPECT_THAT(std::stoi(Driver::TextOf(kGoldText)), testing::AllOf(testing::Gt(600), testing::Lt(1000)));
  EXPECT_EQ(ActiveChildren(coins), 0);

  PropsCtrl::Instance().RequestAddItem(PropsId::Diamond, 70, true);
  play().Wait(0.5);
  EXPECT_GT(ActiveChildren(diamonds), 1);
  EXPECT_EQ(ActiveChildren(coins), 0);

  play().Wait(2);
  EXPECT_EQ(ActiveChildren(diamonds), 0);
  EXPECT_EQ(Driver::TextOf("UITop"), "600 70");
}

TEST_F(Home, F1SavesAPictureInTheCaptureFolder) {
  const TempFolder elsewhere;
  for (const std::string& chosen : {std::string(), elsewhere / "pictures"}) {
    DriverOptions options;
    options.captureDir = chosen;
    Start({}, options);
    play().Feed(KeyInput{.key = Key::F1});
    play().Wait(0.1);
    play().Shot(elsewhere / "frame.png");  // A capture waits for a frame that is drawn.
    // Opening the iterator throws if the folder does not exist, which also fails the test. The
    // check below must stay ahead of the dereference, as an empty folder gives the end iterator.
    const std::filesystem::directory_iterator files(chosen.empty() ? play().dataFolder() + "/captures"
                                                                   : chosen);
    ASSERT_NE(files, end(files));
    EXPECT_EQ(files->path().extension(), ".png");
  }
}

}  // namespace
