#include "tools/playtest/tutorial.h"

#include <glm/geometric.hpp>

#include "game/screens/tutorial/ui_guide.h"

namespace Tutorial {
namespace {

constexpr std::string_view kFingertip = "UIGuide/m_goHand/m_goHand1";
constexpr double kSettleSeconds = 1;
// Longer than one round of the hand's mime.
constexpr int kWatchedFrames = 100;
// A hand that moves this far in a frame has jumped back to begin again.
constexpr float kJump = 100;

void FollowHand(Driver& driver) {
  Vec2 point = Driver::CentreOf(kFingertip);
  for (int frame = 0; frame < kWatchedFrames; ++frame) {
    driver.Step();
    const Vec2 before = std::exchange(point, Driver::CentreOf(kFingertip));
    if (glm::distance(before, point) > kJump) return driver.Drag(point, before);
  }
  driver.Tap(point);
}

}  // namespace

int CurrentStep() {
  if (!Driver::IsVisible("UIGuide")) return 0;
  const GuideCfg* step = UIManager::Instance().GetWindow<UIGuide>()->currentGuide();
  return step ? step->id : 0;
}

void FollowStep(Driver& driver) {
  driver.Wait(kSettleSeconds);
  const int step = CurrentStep();
  if (step == 0) return;
  if (Driver::IsVisible(kFingertip)) {
    FollowHand(driver);
  } else {
    driver.Tap("UIGuide/m_goTip");
  }
  if (CurrentStep() == step) Fail("step {} of the tutorial does not end", step);
}

void Follow(Driver& driver) {
  while (CurrentStep() != 0) FollowStep(driver);
}

}  // namespace Tutorial
