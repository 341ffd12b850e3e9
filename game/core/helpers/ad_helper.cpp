/*
 * Passes ad requests on to the platform that AdManager holds, and spaces out interstitials by a
 * count of seconds. GameMgr raises that count once a second through InterAdTime, and ShowInterAd
 * sets it back; rewarded ads and banners ignore it.
 */
#include "game/core/helpers/ad_helper.h"

#include "client/ads/ad_manager.h"
#include "client/util/format.h"
#include "game/core/constants/game_const.h"

namespace HotFix::helper::AdHelper {
namespace {

struct Cooldown {
  float interAdTime = 0;
};

AdPlatform& Platform() { return AdManager::Instance().GetAdPlatform(); }

}  // namespace

float& InterAdTime() { return RunLocal<Cooldown>().interAdTime; }

void ShowRewardAd(Action successCallback, AdPlatform::FailedFunc failedCallback) {
  Platform().ShowReward(std::move(successCallback), std::move(failedCallback));
}

void ShowInterAd(Action successCallback, AdPlatform::FailedFunc failedCallback) {
  if (InterAdTime() < GameConst::InterAdCd) return;
  // Set back before the platform answers, so an ad that fails starts the wait again too.
  InterAdTime() = 0;
  Platform().ShowInterAd(std::move(successCallback), std::move(failedCallback));
}

void ShowBannerAd(std::string_view /*bannerId*/) { Platform().ShowBanner(); }

void HiderBannerAd() { Platform().HideBanner(); }

std::string ConvertNumString(std::string_view input) {
  constexpr std::string_view kExponentMark = "E+";
  const size_t mark = input.find(kExponentMark);
  std::string digits(input.substr(0, mark));
  if (mark == std::string_view::npos) return digits;
  int zeros = ParseInt(input.substr(mark + kExponentMark.size()));
  if (const size_t point = digits.find('.'); point != std::string::npos) {
    // For "1.5E+3" the point at index 1 goes, leaving "15"; its one decimal uses up one of the
    // three zeros, giving "1500".
    digits.erase(point, 1);
    zeros -= static_cast<int>(digits.size() - point);
  }
  return digits.append(std::max(zeros, 0), '0');
}

}  // namespace HotFix::helper::AdHelper
