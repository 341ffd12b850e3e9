/*
 * Runs rewarded, interstitial and banner ads through the ad network. Init waits for the network to
 * report itself ready, and then each placement with a unit id is subscribed to and its first ad
 * requested. Showing an ad stores the caller's callbacks, and the events that follow decide which
 * of them runs. A closed ad or a failed display requests the next one, while a failed load is
 * tried again after a growing delay.
 */
#include "client/ads/mediation_ad_platform.h"

#include <algorithm>

#include "client/ads/ad_const.h"
#include "engine/device/analytics.h"
#include "engine/scene/timer.h"

namespace {

using Kind = AdEvent::Kind;

constexpr int kMostDoublings = 6;
constexpr Color kBannerBackground{0, 0, 0, 1};

// A refusal calls failedFunc before this returns, so callers of the show methods may hear of it
// while still inside their own call.
void ShowOrRefuse(AdFormat format, const std::string& adUnitId, const AdPlatform::FailedFunc& failedFunc) {
  if (Ads::Network().IsReady(format, adUnitId)) {
    Ads::Network().Show(format, adUnitId);
  } else if (failedFunc) {
    failedFunc("reward ad is not rewady");
  }
}

}  // namespace

void MediationAdPlatform::Init(const AdPlatformConfig& /*config*/) {
  // Registered before Initialize, so a notification sent during that call is not missed. The Ref
  // is tested when the notification arrives, since the platform may be gone by then.
  Ads::Network().OnInitialized([self = Ref<MediationAdPlatform>(this)] {
    if (self) self->OnSdkInitialized();
  });
  Ads::Network().Initialize();
}

void MediationAdPlatform::OnSdkInitialized() {
  if (!AdConst::InterstitialAdUnitId.empty()) {
    // Subscribing comes before loading, so that the outcome of the first load is heard.
    Subscribe(AdFormat::Interstitial, &MediationAdPlatform::OnInterstitialEvent);
    LoadInterstitial(AdConst::InterstitialAdUnitId);
  }
  if (!AdConst::RewardedAdUnitId.empty()) {
    Subscribe(AdFormat::Rewarded, &MediationAdPlatform::OnRewardedEvent);
    LoadReward(AdConst::RewardedAdUnitId);
  }
  if (!AdConst::BannerAdUnitId.empty()) {
    // With no handler, a banner only has its revenue reported, and its other events are dropped.
    Subscribe(AdFormat::Banner, nullptr);
    Ads::Network().CreateBanner(AdConst::BannerAdUnitId, kBannerBackground);
  }
}

// Revenue is reported for every placement; the other notifications go to `handler`, if there is one.
void MediationAdPlatform::Subscribe(AdFormat format, void (MediationAdPlatform::*handler)(const AdEvent&)) {
  Ads::Network().Subscribe(format, [self = Ref<MediationAdPlatform>(this), handler](const AdEvent& event) {
    if (!self) return;
    if (event.kind == Kind::RevenuePaid) {
      TrackAdRevenue(event.info);
    } else if (handler) {
      std::invoke(handler, *self, event);
    }
  });
}

void MediationAdPlatform::LoadReward(const std::string& id) { Ads::Network().Load(AdFormat::Rewarded, id); }

void MediationAdPlatform::LoadInterstitial(const std::string& id) {
  Ads::Network().Load(AdFormat::Interstitial, id);
}

void MediationAdPlatform::ShowReward(Action succFunc, FailedFunc failedFunc) {
  _rewardSuccessFunc = std::move(succFunc);
  // Copied rather than moved, because the refusal below still needs it. Both callbacks are stored
  // before the ad is shown, so they are in place for any event that showing brings.
  _rewardFailedFunc = failedFunc;
  ShowOrRefuse(AdFormat::Rewarded, AdConst::RewardedAdUnitId, failedFunc);
}

void MediationAdPlatform::ShowInterAd(Action succFunc, FailedFunc failedFunc) {
  _InterCloseFunc = std::move(succFunc);
  _InterFailedFunc = failedFunc;
  ShowOrRefuse(AdFormat::Interstitial, AdConst::InterstitialAdUnitId, failedFunc);
}

void MediationAdPlatform::ShowBanner() { Ads::Network().SetBannerVisible(AdConst::BannerAdUnitId, true); }

void MediationAdPlatform::HideBanner() { Ads::Network().SetBannerVisible(AdConst::BannerAdUnitId, false); }

void MediationAdPlatform::OnRewardedEvent(const AdEvent& event) {
  switch (event.kind) {
    // A success resets the count, so the next failure starts again from the shortest delay.
    case Kind::Loaded: rewardedRetryAttempt = 0; break;
    case Kind::LoadFailed:
      RetryLater(++rewardedRetryAttempt, [this] { LoadReward(AdConst::RewardedAdUnitId); });
      break;
    // Only noted here. OnRewardedHidden reads it to choose between the two callbacks, so the
    // success callback waits until the video is closed.
    case Kind::RewardReceived: _rewardComplete = true; break;
    case Kind::Hidden: OnRewardedHidden(); break;
    case Kind::DisplayFailed:
      _rewardComplete = false;
      LoadReward(event.info.adUnitId);
      break;
    default: break;
  }
}

// The callbacks are taken out first, since one may ask for the next video. One that fails must not keep that
// video from loading.
void MediationAdPlatform::OnRewardedHidden() {
  const Action succFunc = std::exchange(_rewardSuccessFunc, nullptr);
  const FailedFunc failedFunc = std::exchange(_rewardFailedFunc, nullptr);
  // Reading the mark also clears it, so the next video starts unearned.
  if (std::exchange(_rewardComplete, false)) {
    if (succFunc) Guarded(succFunc);
  } else if (failedFunc) {
    Guarded([&] { failedFunc(" is not complete"); });
  }
  LoadReward(AdConst::RewardedAdUnitId);
}

void MediationAdPlatform::OnInterstitialEvent(const AdEvent& event) {
  switch (event.kind) {
    case Kind::Loaded: retryAttempt = 0; break;
    case Kind::LoadFailed:
      RetryLater(++retryAttempt, [this] { LoadInterstitial(AdConst::InterstitialAdUnitId); });
      break;
    case Kind::DisplayFailed: LoadInterstitial(event.info.adUnitId); break;
    case Kind::Hidden:
      // The next ad is requested before the callback runs, so an exception from the callback
      // cannot prevent it. The callback is taken out of its field first, which lets it ask for
      // another ad and store a new callback without replacing the one that is running.
      LoadInterstitial(event.info.adUnitId);
      if (const Action closeFunc = std::exchange(_InterCloseFunc, nullptr)) closeFunc();
      break;
    default: break;
  }
}

void MediationAdPlatform::RetryLater(int failures, Action load) {
  // The delay doubles with each failure in a row: 2, 4, 8 and so on up to 64, where it stays. The
  // cap also keeps the shift within the range of an int.
  Timer::After(this, 1 << std::min(failures, kMostDoublings), std::move(load));
}

void MediationAdPlatform::TrackAdRevenue(const AdInfo& info) {
  Analytics::LogEvent("ad_impression", {{"ad_platform", AdConst::NetworkName},
                                        {"ad_source", info.networkName},
                                        {"ad_unit_name", info.adUnitId},
                                        {"ad_format", info.adFormat},
                                        {"value", info.revenue},
                                        {"currency", "USD"}});
}
