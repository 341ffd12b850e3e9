/*
 * Runs the game's start-up and passes named calls on to the game-logic module. Init sets up the
 * device and the ads, waits for the asset package, looks the module up and calls its Enter method
 * last. The module pointer is kept per run, and CallHotMethod fails until it is set.
 */
#include "client/startup/client_proxy.h"

#include "client/ads/ad_manager.h"
#include "client/assets/asset_mgr.h"
#include "client/assets/game_asset_decrypt.h"
#include "client/audio/audio_mgr.h"
#include "client/events/game_event.h"
#include "client/util/game_tick_watcher.h"
#include "engine/device/application.h"

namespace {

constexpr int kFrameRate = 60;

struct Hooks {
  std::vector<ClientProxy::PanelLayerDelegate> panelLayer;
  // Not owned: it points into CodeModule's own map.
  const CodeModule* gameModule = nullptr;
};

}  // namespace

std::vector<ClientProxy::PanelLayerDelegate>& ClientProxy::panelLayerDelegate() {
  return RunLocal<Hooks>().panelLayer;
}

const CodeModule*& ClientProxy::GameAss() { return RunLocal<Hooks>().gameModule; }

void ClientProxy::Started() {
  // Not awaited, so Started can return while the package is still loading.
  Init();
  GameEvent::AddEventListener(StringId::StringToHash("CallHotFacadeMethod"), &ClientProxy::CallHotMethod);
}

Task<> ClientProxy::Init() {
  const GameTickWatcher watcher;
  Application::SetSleepTimeout(Application::kNeverSleep);
  Application::SetTargetFrameRate(kFrameRate);
  CheckAnalytics();
  AdManager::Instance().Init();
  co_await InitializationOperation();
  // Find makes nothing, so CodeModule::Load must have put the module in place by now.
  GameAss() = CodeModule::Find(kModuleName);
  if (!GameAss()) Fail("the game-logic module {} is missing", kModuleName);
  watcher.ElapseTime(true);
  AudioMgr::Instance();
  CallHotMethod("Enter", {});
}

void ClientProxy::CheckAnalytics() {
  // The reference is tested before use, because the answer may come after the component is gone.
  Analytics::CheckAndFixDependencies([self = Ref<ClientProxy>(this)](Analytics::DependencyStatus status) {
    if (status != Analytics::DependencyStatus::Available) {
      Log::Error(fmt::format("the analytics service cannot work: {}", Analytics::NameOf(status)));
    } else if (self) {
      self->_app = &Analytics::DefaultApp();
    }
  });
}

// The outcome is not looked at: the package logs its own failure, and the loads that follow find nothing.
Task<> ClientProxy::InitializationOperation() {
  Package& package = Packages::Create(std::string(AssetMgr::kPackageName));
  Packages::SetDefault(package);
  const PackageParameters offline{.decryption = std::make_shared<GameAssetDecrypt>()};
  const Task<bool> initialization = package.Initialize(offline);
  co_await initialization;
}

void ClientProxy::CallHotMethod(const std::string& method, const Arguments& objs) {
  if (!GameAss()) Fail("{} was called before the game-logic module was found", method);
  // Only an unknown method is passed over; a module without the facade type makes FindMethod fail.
  if (const CodeModule::Method* found = GameAss()->FindMethod(kFacadeName, method)) (*found)(objs);
}
