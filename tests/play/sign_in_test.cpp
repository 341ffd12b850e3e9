/*
 * Plays the seven-day sign-in, from the red dot on the home screen through the daily reward to the
 * second reward earned by watching videos. Time moves only as the tests say: Restart takes the
 * seconds to let pass, and a plain Restart stays on the same day and shows what was saved. Rewards
 * are compared with the rows of the config table, so new figures there need no change here. The
 * last two tests set the clock to 2040 to check that stamps beyond 32 bits survive saving and day
 * counting.
 */
#include <nlohmann/json.hpp>

#include "game/core/controllers/props_ctrl.h"
#include "game/core/helpers/unix_time.h"
#include "tests/play/menu_test.h"

namespace {

// Noon on 1 January 2040, when Unix seconds no longer fit in 32 bits.
constexpr int64_t kNoonIn2040 = 2'209'032'000;
constexpr int64_t kHour = 3600;

class SignIn : public MenuTest {
 protected:
  static constexpr const char* kDot = "UIHome/m_btnSign/m_goHotSign";
  static constexpr const char* kSign = "UISign/root/m_btnSign";
  static constexpr const char* kAgain = "UISign/root/m_btnAgain";
  static constexpr const char* kVideos = "UISign/root/m_btnAgain/m_textAgainNum";

  // Day(3) gives "UISign/root/m_gList/day3/day", and Day(3, "choose") the mark of the chosen card.
  static std::string Day(int day, std::string_view child = "day") {
    return fmt::format("UISign/root/m_gList/day{}/{}", day, child);
  }
  static const LoginRewards& Row(int day) { return GameDataMgr::Require<LoginRewards>(day); }
  // GuideId 22 is one past the last of the 21 tutorial steps, so no lesson gets in the way of the
  // taps.
  static Save Signed(int days) {
    return {{"RoleModel", fmt::format(R"({{"GuideId":22,"SignCount":{}}})", days)}};
  }

  void Open() { Press("UIHome/m_btnSign"); }

  // The frame of a chosen day has brackets in its nine-slice corners, drawn within this of its edges.
  static constexpr float kBracketReach = 16;

  // Tells whether part touches a bracket. Overlap with a corner slice is allowed as long as it
  // stays inside the inner rectangle. At scale 1, with a slice of 40, an overlap from 20 to 40 on
  // both axes passes, since the bracket ends at 16, while one from 10 to 40 crosses it.
  static bool CrossesTheBrackets(const Rect& part, std::string_view frame) {
    const Ref<GameObject> object = Driver::Find(frame);
    const Rect bounds = object->worldBounds();
    // Turns the sprite's own units into world units, so that the same figures hold at every window
    // size. The width alone decides it, which takes the frame to be scaled evenly.
    const float scale = bounds.width() / object->rect().width();
    const SliceBorders& slices = object->GetComponent<Image>()->sprite->borders;
    const Rect inner{bounds.min + kBracketReach * scale, bounds.max - kBracketReach * scale};
    const Rect corners[]{
        {bounds.min, bounds.min + Vec2(slices.left, slices.bottom) * scale},
        {{bounds.max.x - slices.right * scale, bounds.min.y},
         {bounds.max.x, bounds.min.y + slices.bottom * scale}},
        {{bounds.min.x, bounds.max.y - slices.top * scale},
         {bounds.min.x + slices.left * scale, bounds.max.y}},
        {bounds.max - Vec2(slices.right, slices.top) * scale, bounds.max},
    };
    return std::ranges::any_of(corners, [&](const Rect& corner) {
      const Rect overlap = part.Intersection(corner);
      // Testing two opposite corners is enough, because both rectangles have sides along the axes.
      return !overlap.empty() && !(inner.Contains(overlap.min) && inner.Contains(overlap.max));
    });
  }

  void SignAndExpect(ItemPair reward) {
    // Has to be read before the press, which pays the reward.
    const int64_t before = Owned(reward.id);
    Press(kSign);
    // Gold and diamonds are checked by the balance; other rewards are checked by the count that
    // CloseAwards returns from the award screen.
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

    // The same day again: the dot and the sign button must stay away, or a restart would allow a
    // second claim.
    Restart();
    EXPECT_FALSE(Shows(kDot));
    Open();
    EXPECT_FALSE(Shows(kSign));
    // The gap grows with each round, from one day after the first to seven after the last. The
    // next reward is still the next in order, so missed days neither skip nor reset the row.
    Restart(day * kDay);
  }
  EXPECT_TRUE(GameHelper::IsPlantOpen(GameDataMgr::Require<ItemCfg>(Row(7).Reward[0]).HeroID));

  EXPECT_FALSE(Shows(kDot));
  Open();
  EXPECT_EQ(Driver::TextOf("UISign/root/m_btnSign/complete"), "All claimed");
  // A copy, so the comparison after the press shows whether anything was paid.
  const PropsModel bag = ModelOf<PropsModel>();
  Press(kSign);
  EXPECT_EQ(ModelOf<PropsModel>(), bag);
}

// The last day's prize is a plant, which stands in a wreath. A chosen day is framed, as the last one is once
// it has been claimed.
TEST_F(SignIn, TheTickOfASignedDayCoversNothingOnItsCardAtEverySize) {
  for (const DriverOptions& options : EveryWindowSize()) {
    SCOPED_TRACE(fmt::format("{}x{}", options.width, options.height));
    Start(Signed(RoleModel::kSignDays), options);
    Open();
    for (int day = 1; day <= RoleModel::kSignDays; ++day) {
      ASSERT_TRUE(Shows(Day(day, "signed")));
      const Rect tick = Driver::Find(Day(day, "signed"))->worldBounds();
      const Rect card = Driver::Find(fmt::format("UISign/root/m_gList/day{}", day))->worldBounds();
      EXPECT_TRUE(card.Contains(tick.min) && card.Contains(tick.max)) << day;
      Press(Day(day));
      ASSERT_TRUE(Shows(Day(day, "choose")));
      EXPECT_FALSE(CrossesTheBrackets(tick, Day(day, "choose/frame"))) << day;
      // The plant's icon is measured by its figure, and its pz mark is checked as well. For the
      // other days an empty rectangle takes that place and overlaps nothing.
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
  // Day 1 is claimed first, so day 2 is next in the row and only the date holds it back.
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
  // With a single video there would be no unfinished count to carry over a restart.
  ASSERT_GT(videos, 1);
  for (int watched = 0; watched < videos; ++watched) {
    // Restarting before each video shows that the count is saved. With three videos the label
    // reads (0/3), (1/3) and (2/3), and the balance stays the same until the third has been
    // watched.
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
  // Skip and None both have to leave the count at zero and the bag untouched.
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

TEST_F(SignIn, DaysGoOnPast2038) {
  DriverOptions options;
  options.now = kNoonIn2040;
  Start({}, options);
  const int64_t stamp = ModelOf<RoleModel>().LogoutTime;
  EXPECT_NEAR(stamp, MiscHelper::GetCurrentSecond(), 1);
  EXPECT_THAT(stamp, testing::AllOf(testing::Ge(kNoonIn2040), testing::Lt(kNoonIn2040 + 60)));
  // Read from the stored text itself as 64 bits, since 2,209,032,000 is above the 32-bit limit of
  // 2,147,483,647.
  const auto stored = nlohmann::json::parse(Preferences::GetString("RoleModel"))["LogoutTime"].get<int64_t>();
  EXPECT_NEAR(stored, stamp, 1);

  // Leaves a count of one gold offer, which must last through the day and be cleared on the next.
  PropsCtrl::Instance().RequestGetResource(GetResType::Gold);
  Open();
  SignAndExpect(ItemPair::From(Row(1).Reward));
  const auto expectDay = [](int loginDays, bool signedToday, const CountMap& offers) {
    EXPECT_EQ(ModelOf<RoleModel>().LoginDays, loginDays);
    EXPECT_EQ(ModelOf<RoleModel>().SignDay, signedToday);
    EXPECT_EQ(ModelOf<RoleModel>().GetResCount, offers);
    EXPECT_EQ(Shows(kDot), !signedToday);
  };
  const CountMap oneGoldOffer{{static_cast<int>(GetResType::Gold), 1}};
  expectDay(1, true, oneGoldOffer);

  Restart(11 * kHour);  // 23:00 the same day.
  expectDay(1, true, oneGoldOffer);
  Restart(4 * kHour);  // 03:00 the next day.
  expectDay(2, false, {});
}

TEST_F(SignIn, AStampPast2038IsReadAsTheSameDay) {
  DriverOptions options;
  options.now = kNoonIn2040;
  // The stamp is one hour before the start, at 11:00 on the same day. LoginDays is left out of the
  // save and must stay 0, and SignDay must stay true; a stamp read wrongly would look like another
  // day and change both.
  Start({{"RoleModel", fmt::format(R"({{"GuideId":22,"SignCount":1,"SignDay":true,"LogoutTime":{}}})",
                                   kNoonIn2040 - kHour)}},
        options);
  EXPECT_FALSE(Shows(kDot));
  EXPECT_EQ(ModelOf<RoleModel>().LoginDays, 0);
  EXPECT_GE(ModelOf<RoleModel>().LogoutTime, kNoonIn2040);
}

}  // namespace
