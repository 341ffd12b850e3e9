/*
 * Finds the front screen, a point where a control can really be tapped, and the way back to the
 * home screen. ReturnHome repeats one round: wait, follow any tutorial, then leave whatever is in
 * front by a known button, until the home screen is in front or the rounds run out.
 */
#include "tools/playtest/navigation.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/ui/button.h"
#include "engine/ui/ui.h"
#include "tools/playtest/tutorial.h"

namespace Navigation {
namespace {

constexpr std::array<std::string_view, 3> kOverlays{"UIGuide", "UITop", "UITool"};
// In order of preference: a result is collected, not dismissed.
constexpr std::array<std::string_view, 4> kWaysOut{"m_btnGet", "m_btnBattle", "m_btnBack", "m_btnMask"};
// Where across a control to try, the middle first.
constexpr std::array kSpots{0.5F, 0.25F, 0.75F, 0.03F, 0.97F};
constexpr int kMostSteps = 100;
constexpr double kPauseSeconds = 0.4;

}  // namespace

std::string FrontScreen() {
  std::vector<std::string> screens = Driver::Screens();
  std::erase_if(screens, [](const std::string& name) { return std::ranges::count(kOverlays, name) > 0; });
  return screens.empty() ? "" : screens.back();
}

std::optional<Vec2> TapPoint(Ref<GameObject> control) {
  const std::optional<Rect> visible = Ui::VisibleRect(control);
  if (!visible) return std::nullopt;
  // Tries up to 25 points, since the middle may be covered while an edge is free.
  for (const float x : kSpots) {
    for (const float y : kSpots) {
      const Vec2 point = glm::mix(visible->min, visible->max, Vec2(x, y));
      if (Ui::TapReceiver(point) == control) return point;
    }
  }
  return std::nullopt;
}

bool LeaveFrontScreen(Driver& driver) {
  // There must be a front screen, since the result of Find is used unchecked; ReturnHome tests for
  // one first.
  const std::vector<Ref<Button>> buttons = Driver::Find(FrontScreen())->GetComponentsInChildren<Button>();
  // Names are the outer loop, so preference outranks the order of buttons in the tree.
  for (const std::string_view name : kWaysOut) {
    for (const Ref<Button>& button : buttons) {
      if (const auto point =
              button->object().name() == name ? TapPoint(button->gameObject()) : std::nullopt) {
        driver.Tap(*point);
        return true;
      }
    }
  }
  return false;
}

void ReturnHome(Driver& driver) {
  for (int step = 0; step < kMostSteps; ++step) {
    driver.Wait(kPauseSeconds);
    Tutorial::Follow(driver);
    if (FrontScreen() == "UIHome") return;
    // Finding nothing to tap is no failure here: the next round waits and tries again.
    if (!FrontScreen().empty()) LeaveFrontScreen(driver);
  }
  Fail("there is no way home from {}", fmt::join(Driver::Screens(), " "));
}

}  // namespace Navigation
