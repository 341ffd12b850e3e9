/*
 * Queues ad notifications and hands them to listeners in Deliver, and plays a simulated ad. Load,
 * Show, Advance and Close on the local network only change its state and post events. An ad goes
 * from loaded to shown to hidden, with the reward posted when its countdown reaches zero.
 */
#include "engine/device/ads.h"

#include "engine/base/run_local.h"

namespace {

using Kind = AdEvent::Kind;

// `local` exists even while another network is in use, so Ads::Local can still reach it.
struct Networks {
  LocalAdNetwork local;
  std::shared_ptr<AdNetwork> other;
};

const char* NameOf(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded: return "REWARDED";
    case AdFormat::Interstitial: return "INTERSTITIAL";
    case AdFormat::Banner: return "BANNER";
  }
  return "";
}

}  // namespace

void AdNetwork::OnInitialized(std::function<void()> listener) {
  _initializedListeners.push_back(std::move(listener));
}

void AdNetwork::Subscribe(AdFormat format, Listener listener) {
  _listeners.emplace_back(format, std::move(listener));
}

// Listeners subscribe others, so each loop runs over a copy.
void AdNetwork::Deliver() {
  // Emptied before any listener runs, so events that listeners post land in the next batch.
  const std::vector<AdEvent> events = std::exchange(_pending, {});
  if (std::exchange(_initializedPending, false)) {
    for (const auto& listener : std::vector(_initializedListeners)) Guarded(listener);
  }
  for (const AdEvent& event : events) {
    // Copied anew for each event: a listener added during one event already hears the next.
    for (const auto& subscription : std::vector(_listeners)) {
      if (subscription.first == event.format) Guarded([&] { subscription.second(event); });
    }
  }
}

void LocalAdNetwork::Load(AdFormat format, const std::string& adUnitId) {
  if (_mode == Mode::None) return Notify(Kind::LoadFailed, {format, adUnitId}, "NoFill");
  _loaded.insert({format, adUnitId});
  Notify(Kind::Loaded, {format, adUnitId});
}

bool LocalAdNetwork::IsReady(AdFormat format, const std::string& adUnitId) const {
  // One ad shows at a time, so nothing is ready while another is up.
  return _mode != Mode::None && !showing() && _loaded.contains({format, adUnitId});
}

void LocalAdNetwork::Show(AdFormat format, const std::string& adUnitId) {
  if (!IsReady(format, adUnitId)) return Notify(Kind::DisplayFailed, {format, adUnitId}, "NotReady");
  _shown = {format, adUnitId};
  // A load is good for one showing; the next needs another Load.
  _loaded.erase(*_shown);
  _secondsLeft = kAdSeconds;
  Notify(Kind::Displayed, *_shown);
  Notify(Kind::RevenuePaid, *_shown);
}

void LocalAdNetwork::Advance(float realSeconds) {
  if (_mode == Mode::Interactive) return CountDown(realSeconds);
  // Takes off the whole countdown at once, so the reward is posted before Hidden. Skip goes
  // straight to Close and earns none.
  if (_mode == Mode::Watch) CountDown(kAdSeconds);
  Close();
}

void LocalAdNetwork::Close() {
  if (!_shown) return;
  // Must precede the reset, which destroys the placement it reads.
  Notify(Kind::Hidden, *_shown);
  _shown.reset();
  _secondsLeft = 0;
}

void LocalAdNetwork::CountDown(float seconds) {
  // Stops a finished countdown from paying twice. With 3 seconds left, two steps of 2 leave 1,
  // then 0, and the reward is posted once.
  if (_secondsLeft <= 0) return;
  _secondsLeft = std::max(0.0F, _secondsLeft - seconds);
  if (_secondsLeft == 0 && showingRewarded()) Notify(Kind::RewardReceived, *_shown);
}

void LocalAdNetwork::Notify(Kind kind, const Placement& placement, std::string error) {
  Post({kind,
        placement.format,
        {placement.adUnitId, "placeholder", NameOf(placement.format)},
        std::move(error)});
}

AdNetwork& Ads::Network() {
  auto& networks = RunLocal<Networks>();
  return networks.other ? *networks.other : networks.local;
}

LocalAdNetwork& Ads::Local() { return RunLocal<Networks>().local; }

void Ads::SetNetwork(std::shared_ptr<AdNetwork> network) { RunLocal<Networks>().other = std::move(network); }
