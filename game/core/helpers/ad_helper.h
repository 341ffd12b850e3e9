// Asks the ad platform for ads. Every callback is optional.
#pragma once

#include <string>

#include "client/ads/ad_platform.h"
#include "game/core/namespaces.h"

namespace HotFix::helper::AdHelper {

// Seconds of play since the last interstitial was asked for.
float& InterAdTime();

// The reward belongs in `successCallback`.
void ShowRewardAd(Action successCallback, AdPlatform::FailedFunc failedCallback = {});
// Within GameConst::InterAdCd of the last one it does nothing, and calls neither callback.
void ShowInterAd(Action successCallback = {}, AdPlatform::FailedFunc failedCallback = {});
void ShowBannerAd(std::string_view bannerId);
void HiderBannerAd();

// Writes a positive exponent out: "1.5E+3" is "1500".
std::string ConvertNumString(std::string_view input);

}  // namespace HotFix::helper::AdHelper
