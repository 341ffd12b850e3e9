/*
 * Checks the local versions of ads, analytics and the activity that the engine uses without the
 * real services. Ad events do not reach listeners at once: they wait for Device::Poll, which also
 * moves the countdown of an interactive ad. The fixture therefore shows an ad first and then
 * collects the events that each poll delivers.
 */
#include "engine/device/activity.h"
#include "engine/device/ads.h"
#include "engine/device/analytics.h"
#include "engine/device/clock.h"
#include "engine/device/data_folder.h"
#include "engine/device/device.h"
#include "engine/device/files.h"
#include "tests/support/run_test.h"
#include "tests/support/temp_folder.h"

namespace {

using enum AdEvent::Kind;
using Kinds = std::vector<AdEvent::Kind>;
using Mode = LocalAdNetwork::Mode;

class StandInsTest : public RunTest {
 protected:
  void ShowRewardedAd(Mode mode) {
    Ads::Local().SetMode(mode);
    Ads::Network().Subscribe(AdFormat::Rewarded,
                             [this](const AdEvent& event) { _heard.push_back(event.kind); });
    Ads::Network().Subscribe(AdFormat::Interstitial,
                             [](const AdEvent&) { ADD_FAILURE() << "another format"; });
    // Show follows Load without waiting for the Loaded event, and nothing may be heard before the
    // first poll.
    Ads::Network().Load(AdFormat::Rewarded, "unit");
    Ads::Network().Show(AdFormat::Rewarded, "unit");
    EXPECT_TRUE(_heard.empty());
  }

  // Hands over the events of this poll and clears the list, so each expectation covers just the
  // time since the last call.
  Kinds HeardAfter(float seconds) {
    Device::Poll(seconds);
    return std::exchange(_heard, {});
  }

 private:
  Kinds _heard;
};

TEST_F(StandInsTest, AnUnattendedAdEndsByTheNextFrame) {
  const std::pair<Mode, Kinds> cases[]{
      {Mode::Watch, {Loaded, Displayed, RevenuePaid, RewardReceived, Hidden}},
      {Mode::Skip, {Loaded, Displayed, RevenuePaid, Hidden}},
      {Mode::None, {LoadFailed, DisplayFailed}}};
  for (const auto& [mode, expected] : cases) {
    ShowRewardedAd(mode);
    EXPECT_EQ(HeardAfter(0), expected);
    EXPECT_FALSE(Ads::Network().IsReady(AdFormat::Rewarded, "unit"));
    // Without this, the listeners of this round would still hear the next ad, and its events would
    // be counted twice.
    EndRun();
  }
}

// The reward falls between 2.5 and 3.5 seconds. Nine more seconds bring neither a second reward
// nor an end to the ad.
TEST_F(StandInsTest, AnInteractiveAdPaysOnceAtTheEndOfItsCountdownAndStaysUntilClosed) {
  ShowRewardedAd(Mode::Interactive);
  EXPECT_EQ(HeardAfter(2.5F), (Kinds{Loaded, Displayed, RevenuePaid}));
  EXPECT_EQ(HeardAfter(1), Kinds{RewardReceived});
  EXPECT_EQ(HeardAfter(9), Kinds{});
  EXPECT_TRUE(Ads::Local().showing());
  Ads::Local().Close();
  EXPECT_EQ(HeardAfter(0), Kinds{Hidden});
}

TEST_F(StandInsTest, AnAdClosedEarlyEarnsNothing) {
  ShowRewardedAd(Mode::Interactive);
  HeardAfter(2.5F);
  Ads::Local().Close();
  // Closed at 2.5 seconds, the ad gives no reward even though the poll runs far past its
  // countdown.
  EXPECT_EQ(HeardAfter(9), Kinds{Hidden});
}

TEST_F(StandInsTest, AnalyticsAppendsALinePerEventOnceThereIsADataFolder) {
  const TempFolder folder;
  Clock::Set(Clock::TimePoint(std::chrono::seconds(100)));
  // There is no data folder yet, so this event is dropped and not kept for later.
  Analytics::LogEvent("lost", {});
  DataFolder::Set(folder / "new");
  Analytics::LogEvent("first", {{"z", "a\nb"}, {"a", 0.5}});
  Clock::Advance(2);
  Analytics::LogEvent("second", {});
  // The text is raw, so \n here is a backslash and an n: the line break in the value is escaped
  // and the event stays on one line. The folder "new" is made on the way, and "z" stays ahead of
  // "a", as given.
  EXPECT_EQ(Files::Read(folder / "new/analytics.jsonl"),
            R"({"event":"first","time":100,"parameters":{"z":"a\nb","a":0.5}}
{"event":"second","time":102,"parameters":{}}
)");
}

TEST_F(StandInsTest, TheActivityNamesAMethodThatItLacks) {
  Activity::Define("echo", [](const std::string& argument) { return argument; });
  EXPECT_EQ(Activity::Call("echo", "{}"), "{}");
  EXPECT_THAT([] { Activity::Call("share", "{}"); }, FailsNaming("share"));
}

}  // namespace
