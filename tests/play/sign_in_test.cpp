#include "tests/play/menu_test.h"

namespace {

class SignIn : public MenuTest {
 protected:
  static constexpr const char* kDot = "UIHome/m_btnSign/m_goHotSign";
  static constexpr const char* kSign = "UISign/root/m_btnSign";
  static constexpr const char* kAgain = "UISign/root/m_btnAgain";
  static constexpr const char* kVideos = "UISign/root/m_btnAgain/m_textAgainNum";

  static std::string Day(int day, std::string_view child = "day") {
    return fmt::format("UISign/root/m_gList/day{}/{}", day, child);
  }
  static const LoginRewards& Row(int day) { return GameDataMgr::Require<LoginRewards>(day); }
  static Save Signed(int days) {
    return {{"RoleModel", fmt::format(R"({{"GuideId":22,"SignCount":{}}})", days)}};
  }

  void Open() { Press("UIHome/m_btnSign"); }

  void SignAndExpect(ItemPair reward) {
    const int64_t before = Owned(reward.id);
    Press(kSign);
    if (GameHelper::IsGoldOrDiamond(reward.id)) {
      EXPECT_EQ(Owned(reward.id), before + reward.count);
    } else {
      EXPECT_EQ(CloseAwards(), reward.count);
    }
  }
};

TEST_F(SignIn, SevenDaysPayInOrderHoweverFarApartAndOnceEach) {
  Start();
  for (int day = 1; day <= RoleModel::kSignDays; ++day) {
    SCOPED_TRACE(day);
    EXPECT_TRUE(Shows(kDot));
    Open();
    EXPECT_TRUE(Shows(Day(day, "choose")));
    EXPECT_FALSE(Shows(kAgain));
    SignAndExpect(ItemPair::From(Row(day).Reward));
    EXPECT_TRUE(Shows(Day(day, "signed")));
    EXPECT_EQ(Driver::TextOf(kVideos), fmt::format("(0/{})", Row(day).AgainReciveVideoNum));

    Restart();
    EXPECT_FALSE(Shows(kDot));
    Open();
    EXPECT_FALSE(Shows(kSign));
    Restart(day * kDay);
  }
  EXPECT_TRUE(GameHelper::IsPlantOpen(GameDataMgr::Require<ItemCfg>(Row(7).Reward[0]).HeroID));

  EXPECT_FALSE(Shows(kDot));
  Open();
  EXPECT_EQ(Driver::TextOf("UISign/root/m_btnSign/complete"), "All claimed");
  const PropsModel bag = ModelOf<PropsModel>();
  Press(kSign);
  EXPECT_EQ(ModelOf<PropsModel>(), bag);
}

// The last day's prize is a plant, which stands in a wreath.
TEST_F(SignIn, TheTickOfASignedDayCoversNothingOnItsCardAtEverySize) {
  for (const auto& [width, height] : {std::pair(1334, 750), {1024, 768}, {2400, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    DriverOptions options;
    options.width = width;
    options.height = height;
    Start(Signed(RoleModel::kSignDays), options);
    Open();
    for (int day = 1; day <= RoleModel::kSignDays; ++day) {
      ASSERT_TRUE(Shows(Day(day, "signed")));
      const Rect tick = Driver::Find(Day(day, "signed"))->worldBounds();
      const bool isPlant = day == RoleModel::kSignDays;
      const std::pair<std::string, Rect> parts[]{
          {"day", Driver::Find(Day(day, "day"))->worldBounds()},
          {"name", Driver::Find(Day(day, "none/namePz/name"))->worldBounds()},
          {"icon", isPlant ? FigureBounds(Day(day, "none/icon"))
                           : Driver::Find(Day(day, "none/icon"))->worldBounds()},
          {"pz", isPlant ? Driver::Find(Day(day, "none/namePz/pz"))->worldBounds() : Rect{}},
      };
      for (const auto& [part, bounds] : parts)
        EXPECT_TRUE(tick.Intersection(bounds).empty()) << day << " " << part;
    }
    ExpectUnderTheStars(Day(RoleModel::kSignDays, "none/icon"), Day(RoleModel::kSignDays, "none/namePz/pz"));
  }
}

TEST_F(SignIn, ADayThatHasNotComeCannotBeChosen) {
  Start();
  Open();
  Press(kSign);
  Press(Day(2));
  EXPECT_EQ(Driver::TextOf(kTip), "That day has not come yet");
  EXPECT_TRUE(Shows(Day(1, "choose")));
  EXPECT_FALSE(Shows(Day(2, "choose")));
}

TEST_F(SignIn, ASignedDayPaysAgainAfterItsLastVideo) {
  constexpr int kGoldDay = 4;
  Start(Signed(kGoldDay));
  const int videos = Row(kGoldDay).AgainReciveVideoNum;
  const ItemPair reward = ItemPair::From(Row(kGoldDay).AgainRecive);
  const int64_t before = Owned(reward.id);
  ASSERT_GT(videos, 1);
  for (int watched = 0; watched < videos; ++watched) {
    Restart();
    Open();
    EXPECT_FALSE(Shows(kAgain));
    Press(Day(kGoldDay));
    EXPECT_EQ(Driver::TextOf(kVideos), fmt::format("({}/{})", watched, videos));
    EXPECT_EQ(Owned(reward.id), before);
    Press(kAgain);
  }
  EXPECT_FALSE(Shows(kAgain));

  Restart();
  Open();
  EXPECT_EQ(Owned(reward.id), before + reward.count);
  EXPECT_TRUE(Shows(Day(kGoldDay, "end")));
  EXPECT_FALSE(Shows(Day(1, "end")));
}

TEST_F(SignIn, ASkippedOrMissingVideoCountsForNothing) {
  for (const auto ads : {LocalAdNetwork::Mode::Skip, LocalAdNetwork::Mode::None}) {
    DriverOptions options;
    options.ads = ads;
    Start(Signed(1), options);
    const PropsModel bag = ModelOf<PropsModel>();
    Open();
    Press(Day(1));
    Press(kAgain);
    EXPECT_THAT(Driver::TextOf(kVideos), testing::StartsWith("(0/"));
    EXPECT_EQ(ModelOf<PropsModel>(), bag);
  }
}

}  // namespace
