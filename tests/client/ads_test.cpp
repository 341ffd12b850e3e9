/*
 * Tests AdManager against the local ad network, and against a fake one that counts loads.
 * Callbacks write to Trace, and time is simulated by the world, so waits of minutes cost nothing.
 */
#include <cmath>

#include "client/ads/ad_manager.h"
#include "engine/device/ads.h"
#include "engine/device/data_folder.h"
#include "engine/device/files.h"
#include "engine/scene/time.h"
#include "tests/support/temp_folder.h"
#include "tests/support/world_test.h"

namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using Mode = LocalAdNetwork::Mode;

class AdsTest : public WorldTest {
 protected:
  // Takes the show method as a member pointer, so both ad formats share one path. The run
  // afterwards gives the ad time to finish and the next one time to load.
  void Show(void (AdPlatform::*show)(Action, AdPlatform::FailedFunc), Mode mode) {
    Ads::Local().SetMode(mode);
    (AdManager::Instance().GetAdPlatform().*show)([] { Trace::Add("success"); }, &Trace::Add);
    world.Run(0.2);
  }
};

// The first show comes right after Init, before anything has loaded, and so fails. Of the later
// ones, the skipped reward ad fails while the skipped interstitial still reports success.
TEST_F(AdsTest, OnlyAVideoSeenThroughPaysAndEachAdIsFollowedByAnother) {
  AdManager::Instance().Init();
  Show(&AdPlatform::ShowInterAd, Mode::Watch);
  Show(&AdPlatform::ShowReward, Mode::Watch);
  Show(&AdPlatform::ShowReward, Mode::Skip);
  Show(&AdPlatform::ShowInterAd, Mode::Skip);
  EXPECT_THAT(Trace::Take(),
              ElementsAre("reward ad is not rewady", "success", " is not complete", "success"));
}

TEST_F(AdsTest, APaidImpressionIsReported) {
  const TempFolder folder;
  DataFolder::Set(folder.path());
  AdManager::Instance().Init();
  // Lets the first ad load, so that the show below does not fail as not ready.
  world.Run(0.2);
  Show(&AdPlatform::ShowReward, Mode::Watch);
  EXPECT_THAT(
      Files::Read(folder / "analytics.jsonl"),
      ContainsRegex(
          "^[^\n]*ad_impression.*ad_platform.*ad_source.*ad_unit_name.*ad_format.*value.*USD[^\n]*\n$"));
}

// Fails every rewarded load but one, and notes the seconds between them.
struct FlakyNetwork : AdNetwork {
  void Load(AdFormat format, const std::string& /*adUnitId*/) override {
    if (format != AdFormat::Rewarded) return;
    waits.push_back(std::lround(Time::now() - std::exchange(last, Time::now())));
    // The eighth load posts a success and then a failure: the success resets the delay, and the
    // failure brings on the ninth load.
    if (waits.size() == 8) Post({AdEvent::Kind::Loaded, format});
    Post({AdEvent::Kind::LoadFailed, format});
  }
  bool IsReady(AdFormat /*format*/, const std::string& /*adUnitId*/) const override { return false; }
  void Show(AdFormat /*format*/, const std::string& /*adUnitId*/) override {}

  std::vector<long> waits;
  double last = 0;
};

// The wait doubles from 2 to a ceiling of 64 seconds, and returns to 2 after the success. The
// waits add up to 192 seconds, within the limit of 300 that stops the loop if loads cease.
TEST_F(AdsTest, FailedLoadsBackOffUntilOneSucceeds) {
  const auto network = std::make_shared<FlakyNetwork>();
  Ads::SetNetwork(network);
  AdManager::Instance().Init();
  while (network->waits.size() < 9 && Time::now() < 300) world.Step();
  EXPECT_THAT(network->waits, ElementsAre(0, 2, 4, 8, 16, 32, 64, 64, 2));
}

}  // namespace
