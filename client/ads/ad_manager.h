// Holds the ad platform in use.
#pragma once

#include <memory>

#include "client/ads/ad_platform.h"
#include "client/singletons/singleton.h"

// The platform exists from construction on, but nothing is asked of the ad network until Init is
// called.
class AdManager : public Singleton<AdManager> {
 public:
  AdManager();

  void Init() { _current->Init({}); }
  AdPlatform& GetAdPlatform() const { return *_current; }

 private:
  std::unique_ptr<AdPlatform> _current;
};
