/*
 * Runs the engine in a real window with clicks and wheel turns from xdotool, so that input goes
 * all the way from the window system to a button and a list. The fixture builds its scene from a
 * JSON template; Frame then feeds the waiting events, steps the world and draws, and RunUntil
 * repeats it until a condition holds.
 */
#include "client/assets/game_asset_decrypt.h"
#include "engine/assets/package.h"
#include "engine/device/files.h"
#include "engine/device/window.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/engine.h"
#include "engine/ui/ui.h"
#include "tests/support/world_test.h"

namespace {

// The engine alone, in a real window, under a real pointer.
class ShowcaseTest : public WorldTest {
 protected:
  ShowcaseTest() {
    RegisterEngine();
    Package& package = Packages::Create("GameAsset");
    Packages::SetDefault(package);
    package.Initialize({.decryption = std::make_shared<GameAssetDecrypt>()});
    const auto resolve = std::bind_front(&Package::Resolve, &package);
    scene = Instantiate(Template::Parse("showcase", Files::Read(SHOWCASE_JSON), resolve)->root());
  }

  void Frame() {
    const float seconds = window.WaitForNextFrame();
    for (const InputEvent& event : window.PollEvents()) Ui::Feed(event);
    world.Step(seconds);
    Ui::BuildDrawList(list);
    renderer.Draw(list);
  }

  bool RunUntil(const std::function<bool()>& condition) {
    // The limit of 600 frames ends a wait for input that never arrives; the last check tells
    // success from running out.
    for (int frame = 0; frame < 600 && !condition(); ++frame) Frame();
    return condition();
  }

  void Click(std::string_view path, int button) const {
    const glm::ivec2 pixel = Ui::WorldToPixel(scene->Child(path)->worldPosition());
    const std::string command =
        fmt::format("xdotool search --sync --name Showcase mousemove --window %1 {} {} click {}", pixel.x,
                    pixel.y, button);
    ASSERT_EQ(std::system(command.c_str()), 0);
  }

  Window window{{.title = "Showcase"}};
  // Built from the window, so it has to be declared after it.
  Renderer renderer{window};
  DrawList list;
  Ref<GameObject> scene;
};

TEST_F(ShowcaseTest, AnswersAClickAndTheWheel) {
  constexpr int kLeftButton = 1;
  constexpr int kWheelDown = 5;
  Frame();
  renderer.Capture(SHOWCASE_PNG);

  bool clicked = false;
  scene->Child("button")->GetComponent<Button>()->onClick.AddListener([&] { clicked = true; });
  Click("button", kLeftButton);
  EXPECT_TRUE(RunUntil([&] { return clicked; }));

  const Ref<GameObject> rows = scene->Child("panel/list/view/content");
  const float top = rows->localPosition().y;
  Click("panel/list", kWheelDown);
  EXPECT_TRUE(RunUntil([&] { return rows->localPosition().y > top; }));
}

}  // namespace
