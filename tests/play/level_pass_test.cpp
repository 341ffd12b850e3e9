/*
 * Checks the star track, where rewards are claimed once and can be earned again by watching
 * videos. Tests start from a number of stars, open the screen with Open, and reach a reward
 * through Reward, which turns its id into an object path. Claims are compared with the props model
 * as well as the labels, and a restart shows whether they were saved. A reward further along must
 * be brought into reach by ScrollTo before it is pressed.
 */
#include "engine/ui/image.h"
#include "tests/play/menu_test.h"

namespace {

class LevelPass : public MenuTest {
 protected:
  static constexpr const char* kTrack = "UISummerFestival/root/m_gdList/view/content";
  static constexpr const char* kDot = "UIHome/m_btnSummer/m_goHotSummer";
  static constexpr const char* kGain = "m_goItem/m_imgFrame/m_btnGain";
  static constexpr const char* kAgain = "m_goItem/m_gListState/m_btnAgain";

  // Rewards count from 1, as their ids do.
  static std::string Reward(int id, std::string_view child) {
    // Ids count from 1 and the list's children from 0, so reward 1 is child [0].
    return fmt::format("{}/item_summer_item(Clone)[{}]/{}", kTrack, id - 1, child);
  }
  static std::string StateOf(int id) { return Driver::TextOf(Reward(id, "m_goItem/m_gListState")); }
  static float FillOf(const std::string& path) {
    return Driver::Find(path)->GetComponent<Image>()->fillAmount;
  }

  void Open() { Press("UIHome/m_btnSummer"); }

  void ScrollTo(int id) {
    const std::string button = Reward(id, kGain);
    // Drags the track leftwards until the button stands at x = 400 or less. The limit of 20 swipes
    // ends the loop if the track stops moving first.
    for (int swipes = 0; swipes < 20 && Driver::Find(button)->worldPosition().x > 400; ++swipes) {
      play().Drag(Vec2(100, -70), Vec2(0, -70));
      play().Wait(2);
    }
  }
};

TEST_F(LevelPass, TheTrackFillsWithTheStars) {
  struct Case {
    int stars;
    float start;
    std::map<int, float> afterReward;
  };
  // Rewards stand six stars apart. With 14 stars, rewards 1 and 2 are reached at 6 and 12, and the
  // 2 left over fill 2/6 of the stretch after reward 2. At 120 = 20 * 6 the stretch after the last
  // reward is full too, where 119 leaves it empty.
  const std::vector<Case> cases{{5, 5.0F / 6, {{1, 0}}},
                                {14, 1, {{1, 1}, {2, 2.0F / 6}, {3, 0}}},
                                {119, 1, {{18, 1}, {19, 5.0F / 6}, {20, 0}}},
                                {120, 1, {{19, 1}, {20, 1}}}};
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.stars);
    Start(WithStars(expected.stars));
    Open();
    EXPECT_EQ(Driver::TextOf("UISummerFestival/root/zw_zjm_xr_tb1/zw_zjm_xr_dk3"),
              std::to_string(expected.stars));
    EXPECT_FLOAT_EQ(FillOf(fmt::format("{}/start/m_imgProcess", kTrack)), expected.start);
    for (const auto& [id, fill] : expected.afterReward)
      EXPECT_FLOAT_EQ(FillOf(Reward(id, "m_imgProcess")), fill);
  }
}

TEST_F(LevelPass, AReachedRewardIsClaimedOnceAndALockedOneNever) {
  Start(WithStars(6));
  const ItemPair reward = ItemPair::From(GameDataMgr::Require<BattlePassCfg>(1).Reward);
  // A copy taken before the claim, to which the reward is added once. A second payment for reward
  // 1 or any payment for reward 2 would make the bags differ.
  PropsModel expected = ModelOf<PropsModel>();
  expected.PropMap[reward.id] += reward.count;
  EXPECT_TRUE(Shows(kDot));
  Open();
  EXPECT_EQ(StateOf(1), "Claim");
  Press(Reward(1, "m_goItem/m_gListState/ready"));
  EXPECT_TRUE(Shows(Reward(1, kAgain)));
  Press(Reward(1, kGain));
  Press(Reward(2, kGain));
  EXPECT_TRUE(Shows(Reward(2, "m_goItem/m_gListState/lock")));

  Restart();
  EXPECT_EQ(ModelOf<PropsModel>(), expected);
  EXPECT_FALSE(Shows(kDot));
}

TEST_F(LevelPass, EachVideoIsCountedAtOnceAndTheLastPaysAgain) {
  Start(WithStars(120));
  const BattlePassCfg row =
      *GameDataMgr::GetOneByCondition<BattlePassCfg>([](const BattlePassCfg& candidate) {
        return candidate.AgainReciveVideoNum > 1 && GameHelper::IsGoldOrDiamond(candidate.Reward[0]);
      });
  const ItemPair again = ItemPair::From(row.AgainRecive);
  Open();
  ScrollTo(row.id);
  Press(Reward(row.id, kGain));
  // Read after the first claim, so that the difference at the end is the repeat reward alone. If
  // the row asks for 2 videos, the label goes from (0/2) to (1/2) with nothing paid, and the
  // second video pays.
  const int64_t before = Owned(again.id);
  for (int watched = 0; watched < row.AgainReciveVideoNum; ++watched) {
    EXPECT_EQ(StateOf(row.id), fmt::format("Once more ({}/{})", watched, row.AgainReciveVideoNum));
    EXPECT_EQ(Owned(again.id), before);
    Press(Reward(row.id, kAgain));
  }
  EXPECT_EQ(StateOf(row.id), "Claimed");

  Restart();
  Open();
  ScrollTo(row.id);
  EXPECT_EQ(StateOf(row.id), "Claimed");
  EXPECT_EQ(Owned(again.id), before + again.count);
}

TEST_F(LevelPass, ASkippedOrMissingVideoCountsForNothing) {
  for (const auto ads : {LocalAdNetwork::Mode::Skip, LocalAdNetwork::Mode::None}) {
    DriverOptions options;
    options.ads = ads;
    Start(WithStars(6), options);
    Open();
    Press(Reward(1, kGain));
    // Copied after the ordinary claim, which needs no video, so the comparison covers just the
    // failed one.
    const PropsModel bag = ModelOf<PropsModel>();
    Press(Reward(1, kAgain));
    EXPECT_THAT(StateOf(1), testing::HasSubstr("(0/"));
    EXPECT_EQ(ModelOf<PropsModel>(), bag);
  }
}

}  // namespace
