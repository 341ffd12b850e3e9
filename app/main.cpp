#include <CLI/CLI.hpp>

#include "app/game.h"
#include "app/options.h"
#include "engine/assets/package.h"
#include "engine/assets/sprite.h"
#include "engine/device/ads.h"
#include "engine/device/application.h"
#include "engine/device/audio.h"
#include "engine/device/data_folder.h"
#include "engine/device/window.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_capture.h"

namespace {

void Play(const Options& options) {
  Window window({.title = "Hedgerow", .width = options.width, .height = options.height});
  Renderer renderer(window);
  Game game(options.dataDir.empty() ? DataFolder::UserDefault("hedgerow") : options.dataDir, window.size());
  ScreenCapture::SetFolder(options.captureDir);
  Audio::Open();
  Ads::Local().SetMode(LocalAdNetwork::Mode::Interactive);
  while (!Application::quitRequested()) {
    const float seconds = window.WaitForNextFrame();
    for (const InputEvent& event : window.PollEvents()) game.Feed(event);
    game.Step(seconds);
    game.Draw(renderer);
    window.Present();
  }
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App command("Hedgerow: cross little vegetables hold the garden against the zombies.");
  Options options;
  options.AddTo(command);
  CLI11_PARSE(command, argc, argv);
  Play(options);
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  Log::Error(failure.what());
  return EXIT_FAILURE;
}
