/*
 * Tests small helpers one by one: weighted picks, sorting, map merging, text and time formats,
 * tweens, ad pacing and sounds. Whatever unfolds over time is started first, then carried on by
 * world->Run, and judged by what it has reached. Most expected values follow from short sums on
 * the inputs.
 */
#include <climits>
#include <numeric>

#include "client/ads/ad_manager.h"
#include "engine/device/ads.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "game/core/helpers/ad_helper.h"
#include "game/core/helpers/big_chance.h"
#include "game/core/helpers/misc_helper.h"
#include "game/core/helpers/sound_helper.h"
#include "game/core/helpers/tween_extensions.h"
#include "game/core/helpers/tween_helper.h"
#include "game/core/spare/formation_data.h"
#include "game/core/texts/number_text.h"
#include "tests/game/core/core_test.h"

namespace {

using namespace MiscHelper;
using Helpers = GameFixture;

TEST_F(Helpers, PicksFollowTheirWeights) {
  CountMap picks;
  // Each item serves as its own weight, so 0 is never picked and 3 wins three rolls in four, about
  // 3000 of 4000. The standard deviation is near 27, which makes a miss by 100 very rare.
  for (int roll = 0; roll < 4000; ++roll) ++picks[RandomItem(IntList{0, 1, 3}, std::identity())];
  EXPECT_EQ(picks[0], 0);
  EXPECT_NEAR(picks[3], 3000, 100);
  EXPECT_EQ(RandomItem(IntList{}), 0);
  EXPECT_EQ(RandomInt(3, 4), 3);
  EXPECT_ANY_THROW(RandomInt(-1));
  // IsSubsetOf pairs each pick with a different element of the list, so picking the same entry
  // twice would fail.
  EXPECT_THAT(RandomCount(IntList{1, 2, 3, 4}, 3),
              testing::AllOf(SizeIs(3), testing::IsSubsetOf({1, 2, 3, 4})));
  // The bound is 10,000 times 2^80, and the roll comes out as a whole multiple of 2^80. At this
  // size the result moves in coarse steps, and its low 80 bits stay zero.
  EXPECT_EQ(RandomBigInt(BigInt(10'000) << 80) % (BigInt(1) << 80), 0);
}

TEST_F(Helpers, SortingTakesFarKeysAndKeepsEqualOnesInOrder) {
  // Keys compared by subtraction would overflow here, since INT_MAX - INT_MIN does not fit an int.
  IntList far{INT_MAX, INT_MIN, 1};
  SortByFunc(far, std::identity());
  EXPECT_THAT(far, ElementsAre(INT_MIN, 1, INT_MAX));

  // A hundred equal keys are needed because common std::sort implementations finish short ranges
  // by insertion, which would keep a few in order by luck.
  IntList ties(100);
  std::iota(ties.begin(), ties.end(), 0);
  SortByFunc(ties, [](int) { return 0.5F; });
  EXPECT_TRUE(std::ranges::is_sorted(ties));
}

TEST_F(Helpers, MapsMerge) {
  CountMap merged = MergeDict(std::plus(), std::vector<CountMap>{{{1, 2}}, {{1, 3}, {2, 4}}});
  // Key 2 holds 4, so multiplying by 10 makes 40. Key 3 is absent, so 10 is stored as it is.
  Merge(merged, 2, 10, std::multiplies());
  Merge(merged, 3, 10, std::multiplies());
  EXPECT_THAT(Dict2TupleList(merged), ElementsAre(FieldsAre(1, 5), FieldsAre(2, 40), FieldsAre(3, 10)));
}

TEST_F(Helpers, NumbersAndTimesAsText) {
  Localization::Put("English", NumberText::kDecimalMarkTerm, ".");
  const std::pair<std::string, std::string> cases[] = {
      {GetCooldownDesc(3725), "01:02:05"},
      {GetCooldownDescEx(3725), "62:05"},
      {GetTimeStamp(kStartTime), "Friday, 15 January 2027"},
      {GetRateOfWan(1200), "12%"},
      {GetRateOfWan(1230), "12.3%"},
      {GetRateOfWan(1205), "12.05%"},
      {AdHelper::ConvertNumString("1.5E+3"), "1500"},
      {AdHelper::ConvertNumString("2.5"), "2.5"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
  // The size counts characters, not bytes: in UTF-8 "é" takes two bytes and "葱" three. The last
  // piece may be shorter.
  EXPECT_THAT(SpiltString2StringList("aé葱bc", 2), ElementsAre("aé", "葱b", "c"));
}

TEST_F(Helpers, TextsThatLackAMarkTakeEnglishOnes) {
  Localization::SetLanguage("Korean");
  const std::vector<std::string> items{"a", "b"};
  EXPECT_EQ(NumberText::Shown(2.5F), "2.5");
  EXPECT_EQ(NumberText::Listed(items), "a, b");
  EXPECT_EQ(NumberText::Clauses(items), "a, b");
}

TEST_F(Helpers, DaysAreUtcDaysBeforeAndAfter2038) {
  constexpr int64_t kLast32BitSecond = 2'147'483'647;  // 2038-01-19T03:14:07Z
  constexpr int64_t kDayOf2038 = 2'147'472'000;        // 2038-01-19T00:00:00Z
  constexpr int64_t kDayOf2040 = 2'208'988'800;        // 2040-01-01T00:00:00Z
  constexpr int64_t kHour = 3600;
  constexpr int64_t kDay = 24 * kHour;
  constexpr int64_t kNoon = kDayOf2040 + kDay / 2;
  // The pairs lie around midnight, around the last second that 32 bits can hold, and 2^32 seconds
  // apart, where the low 32 bits of both times are equal. The loop below checks each pair both
  // ways round.
  const struct {
    int64_t time1, time2;
    bool sameDay;
  } days[] = {
      {kLast32BitSecond, kLast32BitSecond + 1, true},
      {kDayOf2038, kDayOf2038 + kDay - 1, true},
      {kDayOf2038 + kDay - 1, kDayOf2038 + kDay, false},
      {kDayOf2040 - 1, kDayOf2040, false},
      {kDayOf2040, kNoon, true},
      {kNoon, kDayOf2040 + kDay - 1, true},
      // A clock of 32 bits, wrapped, would put both in one day that begins at 06:28:16.
      {kNoon, kDayOf2040 + kDay + 3 * kHour, false},
      {kNoon, kNoon - (int64_t{1} << 32), false},
  };
  for (const auto& [time1, time2, sameDay] : days) {
    EXPECT_EQ(IsSameDay(time1, time2), sameDay) << time1 << " " << time2;
    EXPECT_EQ(IsSameDay(time2, time1), sameDay) << time2 << " " << time1;
  }

  const std::pair<int64_t, int64_t> lastSeconds[] = {
      {kLast32BitSecond, kDayOf2038 + kDay - 1},
      {kDayOf2038 + kDay, kDayOf2038 + 2 * kDay - 1},
      {kNoon, kDayOf2040 + kDay - 1},
      {kDayOf2040 - 1, kDayOf2040 - 1},
  };
  for (const auto& [time, last] : lastSeconds) EXPECT_EQ(LastSecondOfDay(time), last) << time;

  Clock::Set(Clock::TimePoint(std::chrono::milliseconds(kNoon * 1000 + 999)));
  EXPECT_EQ(GetCurrentSecond(), kNoon);
  EXPECT_EQ(GetTimeStamp(kNoon), "Sunday, 01 January 2040");
}

TEST_F(Helpers, AThrowArcsToItsEndAndCompletesOnce) {
  const Ref<GameObject> shell = GameObject::Create("shell");
  int landings = 0;
  TweenExtensions::DoBezierTo(shell, 1, {0, 0}, {50, 200}, {100, 0}, 10, [&] { ++landings; });
  world->Run(0.85);
  // A quadratic curve through these points peaks at 100, half the height of its control point, so
  // above 90 means close to the top.
  EXPECT_GT(shell->localPosition().y, 90);
  world->Run(1);
  EXPECT_EQ(shell->localPosition(), Vec2(100, 0));
  EXPECT_EQ(landings, 1);
}

TEST_F(Helpers, ANumberCountsInWholeStepsToItsLatestTarget) {
  const Ref<Text> text = GameObject::Create("gold")->AddComponent<Text>();
  text->SetText("120");
  TweenExtensions::DoNumberTo(text, 150, 5);
  world->Run(1);
  EXPECT_THAT(text->text(), testing::MatchesRegex("13[0-9]"));
  // The new target replaces the one given before. A float cannot hold 123456789, its nearest value
  // being 123456792, so the exact ending shows that the target is not rounded on the way.
  TweenExtensions::DoNumberTo(text, 123'456'789, 1, "x{0}");
  world->Run(5);
  EXPECT_EQ(text->text(), "x123456789");

  // The text is now "x123456789", no longer a bare number, and a further count leaves it
  // untouched.
  TweenExtensions::DoNumberTo(text, 1, 1);
  world->Run(2);
  EXPECT_EQ(text->text(), "x123456789");
}

TEST_F(Helpers, APulseGoesOn) {
  const Ref<GameObject> object = GameObject::Create("pulse");
  TweenHelper::ScaleSmallAndBig(object, true);
  // The checks fall at 1, 1.5 and 2.5 seconds; the last one, small again, shows that a second
  // round has begun.
  for (const auto& [seconds, scale] : {std::pair(1.0, 0.5), {0.5, 1.0}, {1.0, 0.5}}) {
    world->Run(seconds);
    EXPECT_NEAR(object->localScale().x, scale, 0.02);
  }
}

TEST_F(Helpers, InterstitialsAreThreeMinutesOfPlayApart) {
  Start();
  AdManager::Instance().Init();
  int shown = 0;
  // With the half seconds added, the requests come at 170.5, 181.5, 352.5 and 365.5 seconds. The
  // first is too early even though no ad has been shown; the third comes 171 seconds after the ad
  // at 181.5 and the fourth 184, on either side of 180.
  for (const auto& [wait, expected] : {std::pair(170, 0), {10, 1}, {170, 1}, {12, 2}}) {
    world->Run(wait + 0.5);
    AdHelper::ShowInterAd([&] { ++shown; });
    world->Run(0.5);
    EXPECT_EQ(shown, expected);
  }
}

// A sound id without a row is only a warning; a sound name of the tables that names nothing is a mistake.
TEST_F(Helpers, AnUnknownSoundIdIsAWarningAndAnUnknownNameAnError) {
  Start();
  SoundHelper::PlayNamed("NULL");
  SoundHelper::PlayNamed("BulletSound2");
  SoundHelper::Play(77);
  EXPECT_THAT(log.Take(), ElementsAre(FieldsAre(Log::Level::Warning, "sound is not found id is 77")));
  EXPECT_THAT([] { SoundHelper::PlayNamed("Bang"); }, ThrowsMessage<std::exception>(HasSubstr("Bang")));
}

TEST(FormationData, GoesToTextAndBack) {
  strut::FormationData team;
  // This id needs more than 32 bits, and a slot holding 0 counts as empty. There are six slots, so
  // a seventh number in the text is refused.
  team.SetHero(0, 5'000'000'000);
  team.OnBeforeSerialize();
  EXPECT_EQ(team.heroListStr, "5000000000,0,0,0,0,0");
  EXPECT_EQ(team.FindEmptyIndex(), 1);

  team.heroListStr = "1,2,3,4,5,6";
  team.OnAfterDeserialize();
  EXPECT_EQ(team.HeroCount(), 6);
  EXPECT_EQ(team.FindEmptyIndex(), -1);
  team.heroListStr += ",7";
  EXPECT_ANY_THROW(team.OnAfterDeserialize());
}

}  // namespace
