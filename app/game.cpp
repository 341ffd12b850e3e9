#include "app/game.h"

#include "client/assets/asset_mgr.h"
#include "engine/assets/audio_source.h"
#include "engine/assets/package.h"
#include "engine/device/data_folder.h"
#include "engine/device/preferences.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_capture.h"
#include "engine/scene/scene.h"
#include "engine/ui/engine.h"
#include "engine/ui/ui.h"
#include "game/module.h"

namespace {

// Without its tables or templates the game would wait for ever behind an empty screen. It can do without a
// sound or a page of pictures, so those, which are most of the bytes, are left until they are used.
void VerifyPackage(std::string_view name) {
  const BundleStore store(fmt::format("{}/{}", Packages::Root(), name), "", nullptr);
  for (const auto& [assetName, asset] : store.manifest().assets) {
    if (asset.kind != AudioClip::kKind) store.Verify(asset.bundle);
  }
}

}  // namespace

Game::Game(const std::string& dataFolder, Vec2 windowSize) {
  for (const std::string_view name : {Packages::kBuiltInName, AssetMgr::kPackageName}) VerifyPackage(name);
  DataFolder::Set(dataFolder);
  Preferences::Open(fmt::format("{}/{}", DataFolder::Get(), Preferences::kFileName));
  RegisterEngine();
  RegisterGameModule();
  Ui::SetWindowSize(windowSize);
  Scene::Get().Load(AssetCast<GameObject>(Packages::BuiltIn().Resolve(Template::kKind, "start_scene")));
}

void Game::Feed(const InputEvent& event) {
  _adCard.Feed(event);
  Ui::Feed(event);
}

void Game::Step(float seconds) {
  if (_adCard.shown()) {
    _world.StepDevice(seconds);
  } else {
    _world.Step(seconds);
  }
  Guarded([this] { _adCard.Refresh(); });
}

void Game::Draw(Renderer& renderer) {
  Guarded([&] {
    Ui::BuildDrawList(_drawList);
    renderer.Draw(_drawList);
    for (const std::string& file : ScreenCapture::TakeRequests()) renderer.Capture(file);
  });
}
