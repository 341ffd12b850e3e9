// Ads through the mediation network. It keeps one ad of each placement loaded and reports what they earn.
#pragma once

#include "client/ads/ad_platform.h"
#include "engine/device/ads.h"
#include "engine/scene/ref.h"

// Being an Object lets the network's callbacks hold a Ref to it and test that before use.
class MediationAdPlatform : public AdPlatform, public Object {
 public:
  void Init(const AdPlatformConfig& config) override;
  void LoadReward(const std::string& id) override;
  void LoadInterstitial(const std::string& id);
  void ShowReward(Action succFunc, FailedFunc failedFunc) override;
  void ShowInterAd(Action succFunc, FailedFunc failedFunc) override;
  void ShowBanner() override;
  void HideBanner() override;

  static void TrackAdRevenue(const AdInfo& info);

 private:
  void OnSdkInitialized();
  // A null handler is allowed and leaves only the revenue reports.
  void Subscribe(AdFormat format, void (MediationAdPlatform::*handler)(const AdEvent&));
  void OnRewardedEvent(const AdEvent& event);
  void OnRewardedHidden();
  void OnInterstitialEvent(const AdEvent& event);
  void RetryLater(int failures, Action load);

  // Failed loads in a row, counted separately for each format, so trouble with one does not slow
  // the other.
  int rewardedRetryAttempt = 0;
  int retryAttempt = 0;
  Action _rewardSuccessFunc;
  FailedFunc _rewardFailedFunc;
  // Set when the reward is received, and cleared when the video closes or fails to display.
  bool _rewardComplete = false;
  Action _InterCloseFunc;
  FailedFunc _InterFailedFunc;
};
