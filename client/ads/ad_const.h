// The operator's ad account. The values are build settings; see client/CMakeLists.txt.
#pragma once

#include <string>

namespace AdConst {

inline const std::string InterstitialAdUnitId = HEDGEROW_INTERSTITIAL_AD_UNIT;
inline const std::string RewardedAdUnitId = HEDGEROW_REWARDED_AD_UNIT;
inline const std::string NetworkName = HEDGEROW_AD_NETWORK;

// No such placements are set up.
inline const std::string RewardedInterstitialAdUnitId;
inline const std::string BannerAdUnitId;
inline const std::string MRecAdUnitId;

}  // namespace AdConst
