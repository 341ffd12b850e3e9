/*
 * Makes the mediation platform the one in use.
 */
#include "client/ads/ad_manager.h"

#include "client/ads/mediation_ad_platform.h"

AdManager::AdManager() : _current(std::make_unique<MediationAdPlatform>()) {}
