// The ad-mediation network, and the stand-in that takes its place on a desktop.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/math.h"

enum class AdFormat { Rewarded, Interstitial, Banner };

struct AdInfo {
  std::string adUnitId;
  std::string networkName;
  std::string adFormat;
  double revenue = 0;
};

struct AdEvent {
  enum class Kind {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Clicked,
    RewardReceived,
    RevenuePaid,
    Hidden
  };

  Kind kind = Kind::Loaded;
  AdFormat format = AdFormat::Rewarded;
  AdInfo info;
  std::string error;
};

// Notifications never arrive inside the call that causes them: they wait for Deliver.
class AdNetwork {
 public:
  using Listener = std::function<void(const AdEvent&)>;

  virtual ~AdNetwork() = default;

  virtual void Initialize() { PostInitialized(); }
  virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
  virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
  virtual void Show(AdFormat format, const std::string& adUnitId) = 0;

  // A banner sits at the bottom centre of the screen, on a network that has banners.
  virtual void CreateBanner(const std::string& /*adUnitId*/, Color /*background*/) {}
  virtual void SetBannerVisible(const std::string& /*adUnitId*/, bool /*visible*/) {}

  virtual void Advance(float /*realSeconds*/) {}

  void OnInitialized(std::function<void()> listener);
  void Subscribe(AdFormat format, Listener listener);

  void PostInitialized() { _initializedPending = true; }
  void Post(AdEvent event) { _pending.push_back(std::move(event)); }
  // What a listener causes waits for the next call.
  void Deliver();

 private:
  std::vector<std::function<void()>> _initializedListeners;
  std::vector<std::pair<AdFormat, Listener>> _listeners;
  std::vector<AdEvent> _pending;
  bool _initializedPending = false;
};

// Its ad is a countdown, which the app draws as a placeholder card. Closing it early earns nothing.
class LocalAdNetwork : public AdNetwork {
 public:
  enum class Mode {
    Interactive,  // An ad stays until Close.
    Watch,        // An ad is seen through and closed by the next frame.
    Skip,         // An ad is closed unseen by the next frame.
    None,         // No ad ever loads.
  };

  static constexpr float kAdSeconds = 3;

  void SetMode(Mode mode) { _mode = mode; }

  bool showing() const { return _shown.has_value(); }
  bool showingRewarded() const { return _shown && _shown->format == AdFormat::Rewarded; }
  float secondsLeft() const { return _secondsLeft; }
  void Close();

  void Load(AdFormat format, const std::string& adUnitId) override;
  bool IsReady(AdFormat format, const std::string& adUnitId) const override;
  void Show(AdFormat format, const std::string& adUnitId) override;
  void Advance(float realSeconds) override;

 private:
  struct Placement {
    AdFormat format;
    std::string adUnitId;

    auto operator<=>(const Placement&) const = default;
  };

  void Notify(AdEvent::Kind kind, const Placement& placement, std::string error = {});
  void CountDown(float seconds);

  Mode _mode = Mode::Watch;
  std::set<Placement> _loaded;
  std::optional<Placement> _shown;
  float _secondsLeft = 0;
};

namespace Ads {

// The network in use: the stand-in, unless another was set.
AdNetwork& Network();
LocalAdNetwork& Local();
void SetNetwork(std::shared_ptr<AdNetwork> network);

}  // namespace Ads
