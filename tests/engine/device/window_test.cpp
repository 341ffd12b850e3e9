/*
 * Feeds made-up SDL events to the input translator and checks the pointers and quits that come
 * out, then opens windows with no display at hand. The translator is given the number of the shown
 * window, which is how it knows whose closing counts.
 */
#include "engine/device/window.h"

#include "engine/device/input_translator.h"
#include "tests/support/run_test.h"

namespace {

constexpr Uint32 kShown = 3;

SDL_Event Click(Uint32 mouse) {
  return {
      .button = {.type = SDL_MOUSEBUTTONDOWN, .which = mouse, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}};
}

SDL_Event Finger(Uint32 type, SDL_FingerID finger) {
  return {.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = 0.5F, .y = 0.25F}};
}

TEST(InputTest, PointersArriveOnceAndInPixels) {
  InputTranslator input(kShown);
  // The window measures 400 by 200 with 800 by 400 pixels, so mouse positions double: (10, 20)
  // becomes (20, 40). Fingers come as fractions of the window, so (0.5, 0.25) becomes (400, 100).
  input.SetWindowSize({400, 200}, {800, 400});
  EXPECT_EQ(std::get<PointerInput>(input.Translate(Click(0)).value()).position, Vec2(20, 40));
  EXPECT_EQ(std::get<PointerInput>(input.Translate(Finger(SDL_FINGERDOWN, 7)).value()).position,
            Vec2(400, 100));
  // SDL also reports touches as mouse events under this id; taking them too would count each touch
  // twice.
  EXPECT_FALSE(input.Translate(Click(SDL_TOUCH_MOUSEID)));
}

TEST(InputTest, AFingerKeepsItsNumberUntilItLifts) {
  InputTranslator input(kShown);
  // Finger 80 keeps number 1 after finger 70 lifts, and 90 then takes the 0 that has become free.
  // The lift itself still carries the old number.
  const std::tuple<Uint32, SDL_FingerID, int> steps[]{{SDL_FINGERDOWN, 70, 0},
                                                      {SDL_FINGERDOWN, 80, 1},
                                                      {SDL_FINGERUP, 70, 0},
                                                      {SDL_FINGERMOTION, 80, 1},
                                                      {SDL_FINGERDOWN, 90, 0}};
  for (const auto& [type, finger, number] : steps) {
    EXPECT_EQ(std::get<PointerInput>(input.Translate(Finger(type, finger)).value()).finger, number);
  }
}

// The renderer keeps a window that is never shown, so SDL does not quit of its own accord.
TEST(InputTest, ClosingTheWindowQuits) {
  InputTranslator input(kShown);
  const auto closing = [](Uint32 window) {
    return SDL_Event{.window = {.type = SDL_WINDOWEVENT, .windowID = window, .event = SDL_WINDOWEVENT_CLOSE}};
  };
  EXPECT_TRUE(std::holds_alternative<QuitInput>(input.Translate(closing(kShown)).value()));
  EXPECT_FALSE(input.Translate(closing(kShown + 1))) << "a hidden window closed";
}

TEST(WindowTest, WithNoDisplayOnlyAnOffscreenOneOpens) {
  // These changes last for the rest of the process, as nothing puts the old values back.
  for (const char* variable : {"DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
  // Set to a name that does not exist and not merely unset, because Wayland clients then try a
  // default socket.
  setenv("WAYLAND_DISPLAY", "none of them", true);
  EXPECT_EQ(Window({.width = 64, .height = 48, .offscreen = true}).size(), Vec2(64, 48));
  EXPECT_THAT([] { const Window window(WindowOptions{}); }, testing::Throws<NoDisplay>());
}

}  // namespace
