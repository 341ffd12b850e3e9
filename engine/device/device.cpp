/*
 * Advances the ad network's time first, then delivers its notifications, and those of analytics
 * last.
 */
#include "engine/device/device.h"

#include "engine/device/ads.h"
#include "engine/device/analytics.h"

void Device::Poll(float realSeconds) {
  Ads::Network().Advance(realSeconds);
  Ads::Network().Deliver();
  Analytics::Deliver();
}
