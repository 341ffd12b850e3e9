/*
 * Plays at random: each action is a tap, a drag or a wait, aimed mostly at things that would
 * respond. After every action the bag is checked, and at intervals the monkey must find its way
 * home, which shows that no screen has trapped it. A failure is raised again with the action's
 * number and the front screen.
 */
#include "tools/playtest/monkey.h"

#include <algorithm>

#include "engine/device/random.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui.h"
#include "game/core/models/game_mgr.h"
#include "game/core/models/props_model.h"
#include "tools/playtest/navigation.h"

namespace {

constexpr int kActionsBetweenTripsHome = 1000;
constexpr float kLongestWait = 4;
// So few of its taps on a way out count that it gets deep into screens, and sees battles through.
constexpr float kChanceToLeave = 0.1F;
constexpr std::string_view kBoard = "UICombat/battle/node/m_goCombat/plantLayer/m_gListPlantBox";

class Monkey {
 public:
  explicit Monkey(Driver& driver) : _driver(driver) {}

  void Act() {
    // Of 100 rolls, 55 tap a control, 8 tap anywhere, 17 drag and 20 wait.
    const int roll = _random.Range(0, 100);
    if (roll < 55) {
      _driver.Tap(OnAControl());
    } else if (roll < 63) {
      _driver.Tap(Anywhere());
    } else if (roll < 80) {
      // Drawn in a statement of its own, because the order in which arguments are evaluated is
      // unspecified and both points draw from _random.
      const Vec2 from = OnSomethingToDrag();
      _driver.Drag(from, OnACell());
    } else {
      _driver.Wait(_random.Range(0.0F, kLongestWait));
    }
  }

 private:
  // Those that are active, in random order.
  template <class T>
  std::vector<Ref<T>> Shuffled(const GameObject& root) {
    std::vector<Ref<T>> found = root.GetComponentsInChildren<T>();
    std::shuffle(found.begin(), found.end(), _random);
    return found;
  }

  Vec2 Anywhere() {
    const Rect view = Ui::view();
    const float x = _random.Range(view.min.x, view.max.x);
    return {x, _random.Range(view.min.y, view.max.y)};
  }

  Vec2 OnAControl() {
    for (const Ref<Button>& button : Shuffled<Button>(Scene::Get().top())) {
      // Skips the back button about nine times in ten that it comes up.
      if (button->object().name() == "m_btnBack" && _random.Unit() > kChanceToLeave) continue;
      if (const std::optional<Rect> visible = Ui::VisibleRect(button->gameObject())) {
        // A button may be covered by another screen, so it counts only if a tap at this point
        // would reach it. When none qualifies, the tap lands anywhere.
        if (Ui::TapReceiver(visible->center()) == button->gameObject()) return visible->center();
      }
    }
    return Anywhere();
  }

  Vec2 OnSomethingToDrag() {
    for (const Ref<Component>& component : Shuffled<Component>(Scene::Get().top())) {
      // Components are gathered by their base class and narrowed by a cast, as being a DragTarget
      // is a separate trait.
      if (!component->live() || !dynamic_cast<DragTarget*>(component.get())) continue;
      const std::optional<Rect> visible = Ui::VisibleRect(component->gameObject());
      const Ref<GameObject> hit = visible ? Ui::HitTest(visible->center()) : nullptr;
      // The hit may be a child, such as a picture on the draggable object, so anything within it
      // will do.
      if (hit && hit->IsWithin(component->object())) return visible->center();
    }
    return Anywhere();
  }

  Vec2 OnACell() {
    const Ref<GameObject> board = Driver::Find(kBoard);
    if (!board || !board->activeInHierarchy()) return Anywhere();
    // One more than there are cells: now and then it misses.
    const int cell = _random.Range(0, board->childCount() + 1);
    // With 10 cells, 0 to 9 pick a cell and 10 misses.
    return cell < board->childCount() ? board->GetChild(cell)->worldPosition() : Anywhere();
  }

  Driver& _driver;
  RandomGenerator _random;
};

void CheckBag() {
  for (const auto& [item, count] : ModelOf<PropsModel>().PropMap) {
    if (count < 0) Fail("the bag holds {} of item {}", count, item);
  }
}

}  // namespace

void RunMonkey(Driver& driver, int actionCount) {
  driver.WaitFor([] { return !Navigation::FrontScreen().empty(); });
  Monkey monkey(driver);
  for (int action = 1; action <= actionCount; ++action) {
    try {
      monkey.Act();
      CheckBag();
      // With 2500 actions it goes home after 1000, 2000 and 2500, so a run always ends with a
      // trip.
      if (action % kActionsBetweenTripsHome == 0 || action == actionCount) Navigation::ReturnHome(driver);
    } catch (const std::exception& failure) {
      Fail("at action {}, on {}: {}", action, Navigation::FrontScreen(), failure.what());
    }
  }
}
