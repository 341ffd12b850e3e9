/*
 * Reads the command line, opens the window and runs the game loop until a quit is requested.
 * Errors thrown on the way reach the handlers around main, which log them and return a failing
 * exit code.
 */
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

// Cuts the sprite out of its page and undoes the premultiplication.
void SetIcon(Window& window, const Sprite& sprite) {
  const Texture& page = *sprite.texture;
  const Pixels pixels = page.Decode();
  // The uv corners are fractions of the page, so 0.25 of a page 256 wide is column 64. Rounding
  // absorbs float error, and max is exclusive.
  const glm::ivec2 min = glm::round(sprite.uv.min * page.size());
  const glm::ivec2 max = glm::round(sprite.uv.max * page.size());
  Pixels icon;
  for (int y = min.y; y < max.y; ++y) {
    for (int x = min.x; x < max.x; ++x) {
      // A stored channel of 64 under alpha 128 becomes 64 * 255 / 128 = 127. Fully transparent
      // pixels become 0, which avoids dividing by zero.
      const uint8_t* pixel = &pixels[static_cast<size_t>(y * page.width() + x) * 4];
      for (int channel = 0; channel < 3; ++channel)
        icon.push_back(pixel[3] ? pixel[channel] * 255 / pixel[3] : 0);
      icon.push_back(pixel[3]);
    }
  }
  window.SetIcon(max.x - min.x, std::move(icon));
}

void Play(const Options& options) {
  // Locals are destroyed in reverse, so the game goes first, then the renderer, and the window
  // they were built on last.
  Window window({.title = "Hedgerow", .width = options.width, .height = options.height});
  Renderer renderer(window);
  Game game(options.dataDir.empty() ? DataFolder::UserDefault("hedgerow") : options.dataDir, window.size());
  ScreenCapture::SetFolder(options.captureDir);
  // The game's constructor has by now verified the built-in package that holds the icon.
  SetIcon(window, *AssetCast<Sprite>(Packages::BuiltIn().Resolve(Sprite::kKind, "common/app_icon")));
  Audio::Open();
  Ads::Local().SetMode(LocalAdNetwork::Mode::Interactive);
  while (!Application::quitRequested()) {
    const float seconds = window.WaitForNextFrame();
    // Input is fed before the step, so a frame already acts on the events that arrived ahead of
    // it.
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
  // On a bad option, and on a request for help, this macro returns from main itself, so Play is
  // not reached.
  CLI11_PARSE(command, argc, argv);
  Play(options);
  return EXIT_SUCCESS;
} catch (const NoDisplay& failure) {
  Log::Error(
      fmt::format("{}. Hedgerow plays in a window, so it needs a desktop session. Without one, "
                  "./run build makes build/playtest, which plays it by a script: see docs/playtest.md",
                  failure.what()));
  return EXIT_FAILURE;
} catch (const std::exception& failure) {
  Log::Error(failure.what());
  return EXIT_FAILURE;
}
