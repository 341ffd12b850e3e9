// What the game asks of an ad network. Every callback is optional.
#pragma once

#include <functional>
#include <string>

#include "engine/base/log.h"

struct AdPlatformConfig {};

class AdPlatform {
 public:
  using FailedFunc = std::function<void(const std::string& message)>;

  virtual ~AdPlatform() = default;

  virtual void Init(const AdPlatformConfig& config) = 0;
  virtual void LoadReward(const std::string& id) = 0;
  // `succFunc` runs when a video that was watched to its reward is closed.
  virtual void ShowReward(Action succFunc, FailedFunc failedFunc) = 0;
  // `succFunc` runs when the ad is closed.
  virtual void ShowInterAd(Action succFunc, FailedFunc failedFunc) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
};
