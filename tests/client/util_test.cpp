/*
 * Checks helpers that need no window: formatting, typed arguments, bytes and hashes, versions,
 * times, component singletons and object pools. The tests share a world fixture whose clock, trace
 * and log they read or drive by hand. Trace::Take() and Logged() hand over what has gathered so
 * far, and FailsNaming expects a call to fail with the given text in its message.
 */
#include "client/util/util.h"

#include "client/pool/game_object_helper.h"
#include "client/util/arguments.h"
#include "client/util/date_util.h"
#include "client/util/format.h"
#include "client/util/game_tick_watcher.h"
#include "engine/device/clock.h"
#include "engine/device/files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/world_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using UtilTest = WorldTest;

TEST_F(UtilTest, FormatsNumbersGenerallyAndSurvivesAMissingValue) {
  // As a float, 0.15F * 100 is 15.000001, so printing 15 shows that the digits beyond float
  // precision are dropped. The doubled braces are literal ones around the value of {3}.
  EXPECT_EQ(Format("{1} {0} {2} {{{3}}} {4}", 5.0F, 0.15F * 100, 0.1, true, int64_t{1} << 40),
            "15 5 0.1 {True} 1099511627776");
  EXPECT_EQ(Format("{0} of {1}", "one"), "one of {1}");
  EXPECT_THAT(Logged(), ElementsAre(HasSubstr("no value for {1}")));
  EXPECT_EQ(TryParseFloat(" 1.5 "), 1.5F);
  // The whole text has to be one integer; the last one has the right form but exceeds 32 bits.
  for (const char* text : {"", "1.5", "12x", "99999999999"}) EXPECT_FALSE(TryParseInt(text)) << text;
}

TEST_F(UtilTest, ArgumentsKeepTheirExactTypes) {
  const Arguments args = Arguments::Of(
      7, "leek", [] { Trace::Add("called"); }, nullptr);
  EXPECT_EQ(args.Get<int>(0), 7);
  EXPECT_EQ(args.Get<std::string>(1), "leek");
  args.Get<Action>(2)();
  EXPECT_THAT(Trace::Take(), ElementsAre("called"));
  // A null argument reads as an empty Action, while asking for it as an int fails.
  EXPECT_FALSE(args.Get<Action>(3));
  EXPECT_THAT([&] { args.Get<bool>(0); }, FailsNaming("argument 0 is no bool"));
  EXPECT_THAT([&] { args.Get<int>(3); }, FailsNaming("argument 3 is no int"));
  EXPECT_THAT([&] { args.Get<int>(4); }, FailsNaming("only 4"));
}

TEST_F(UtilTest, WordsAndBytesRoundTripAndALyingLengthIsRefused) {
  // With true, a length word follows the data. Bytes 01 02 03 ff pack low byte first into
  // 0xff030201, 05 is padded with zeros to 5, and the last 5 is the byte count.
  std::vector<uint32_t> words = Util::ToUInt32Array("\x01\x02\x03\xff\x05", true);
  EXPECT_THAT(words, ElementsAre(0xff030201, 5, 5));
  EXPECT_EQ(Util::ToByteArray(words, true), "\x01\x02\x03\xff\x05");
  // Two data words hold at most 8 bytes, so a length of 9 can't be true.
  words.back() = 9;
  EXPECT_THAT([&] { Util::ToByteArray(words, true); }, FailsNaming("length word"));
  EXPECT_THAT([] { Util::ToByteArray({}, true); }, FailsNaming("length word"));
}

TEST_F(UtilTest, HashesVersionsAndByteShuffles) {
  EXPECT_EQ(Util::GetStrMd5("abc"), "900150983CD24FB0D6963F7D28E17F72");
  const TempFolder folder;
  Files::Write(folder / "abc", "abc");
  EXPECT_EQ(Util::md5file(folder / "abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_THAT([] { Util::md5file("/no/such/file"); }, FailsNaming("md5file() fail, error:"));

  // Parts compare as numbers, 10 above 9, and equal versions don't count as newer.
  EXPECT_TRUE(Util::CompareVersion("1.10", "1.9.7"));
  EXPECT_FALSE(Util::CompareVersion("1.2", "1.2"));
  EXPECT_FALSE(Util::CompareVersion("2.0", "10.0"));
  EXPECT_THAT([] { Util::ParseVersionNum("3"); }, FailsNaming("no second number"));

  std::string bytes = "abcdefgh-+ABCDEFGH";
  Util::EncryptBytes(bytes);
  EXPECT_EQ(bytes, "HGFEDCBA-+hgfedcba");
  // Zero bytes let the key show through: 20 of them take the key once and then its first four
  // bytes again.
  bytes.assign(20, '\0');
  Util::EncryptAndDecryptBytes(bytes);
  EXPECT_EQ(bytes, fmt::format("{0}{0:.4}", Util::exorKeys));
}

TEST_F(UtilTest, TimesOfDayCountInWholeMinutes) {
  for (const auto& [minutes, inside] :
       std::map<int, bool>{{540, false}, {541, true}, {1080, true}, {1081, false}}) {
    // mktime carries the minutes into hours, so 540 is 9:00 and 1080 is 18:00. The expected values
    // leave out the opening minute and include the closing one.
    std::tm local{.tm_min = minutes, .tm_mday = 15, .tm_year = 127, .tm_isdst = -1};
    Clock::Set(std::chrono::system_clock::from_time_t(std::mktime(&local)));
    EXPECT_EQ(Assets::Util::DateUtil::IsInTime(9, 0, 18, 0), inside) << minutes;
  }
  const GameTickWatcher watcher;
  Clock::Advance(0.1234567);
  EXPECT_EQ(watcher.ElapseTime(false), 0.123F);
}

TEST_F(UtilTest, WeekendsGoOnPast2038) {
  // Noon UTC is the same local day from UTC-12 to UTC+11, and no later than 02:00 the next day beyond.
  constexpr int64_t kSaturdayNoon = 2'209'550'400;   // 2040-01-07
  constexpr int64_t kWednesdayNoon = 2'209'291'200;  // 2040-01-04
  // Both stamps lie above 2147483647, so narrowing them to 32 bits would give another date.
  EXPECT_TRUE(Assets::Util::DateUtil::IsWeekend(kSaturdayNoon));
  EXPECT_FALSE(Assets::Util::DateUtil::IsWeekend(kWednesdayNoon));
}

struct Gardener : ComponentSingleton<Gardener> {
  void Init() override { Trace::Add("init"); }
};

TEST_F(UtilTest, ASecondCopyOfAComponentSingletonRemovesItself) {
  EXPECT_FALSE(Gardener::IsValid());
  const Gardener* first = &Gardener::Instance();
  const auto second = GameObject::Create("second");
  second->AddComponent<Gardener>();
  // The second copy is gone after this step, and it never ran Init: the trace holds one "init".
  world.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(&Gardener::Instance(), first);
  EXPECT_EQ(first->object().name(), "Gardener");
  EXPECT_THAT(Trace::Take(), ElementsAre("init"));
}

TEST_F(UtilTest, APoolHandsBackItsNewestObjectAndRefusesThe102nd) {
  GameObjectHelper& pools = GameObjectHelper::Instance();
  Ref<GameObject> newest;
  // The pool takes 101 objects of one name; newest ends up as the last of them.
  for (int i = 0; i < 101; ++i) pools.Push(newest = GameObject::Create("row"));
  const auto extra = GameObject::Create("row");
  EXPECT_THAT([&] { pools.Push(extra); }, FailsNaming("Kestrin Pool:row Over Max Count:101"));
  EXPECT_TRUE(extra->activeSelf());

  EXPECT_FALSE(newest->activeSelf());
  EXPECT_EQ(pools.Get("row"), newest);
  EXPECT_TRUE(newest->activeInHierarchy() && !newest->parent());
  // Once the pool is emptied, Get needs a template of that name, and there is none.
  pools.Release("row");
  EXPECT_THAT([&] { pools.Get("row"); }, FailsNaming("missing template row"));
}

}  // namespace
