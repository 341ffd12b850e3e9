#include "tools/playtest/campaign/controls.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>

#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"
#include "tools/playtest/navigation.h"

namespace Campaign {
namespace {

// In units a frame; a control that only bobs is slower.
constexpr float kRestingSpeed = 1;
constexpr float kLongestSwipe = 500;
constexpr int kMostSwipes = 100;
// A row is well inside when its centre is within this share of the list's length from the middle.
constexpr float kWellInside = 0.3F;
// Where up a list to try for a grip, the middle first.
constexpr std::array kGripHeights{0.5F, 0.3F, 0.15F, 0.08F};

void AwaitRest(Driver& driver, Ref<GameObject> object) {
  Vec2 before;
  do {
    before = object->worldPosition();
    driver.Step();
  } while (glm::distance(before, object->worldPosition()) > kRestingSpeed);
}

bool TakesDrags(const GameObject& object) {
  return std::ranges::any_of(object.components(), [](const auto& component) {
    return dynamic_cast<const DragTarget*>(component.get()) != nullptr;
  });
}

Ref<GameObject> DraggedBy(Vec2 point) {
  Ref<GameObject> object = Ui::HitTest(point);
  while (object && !TakesDrags(*object)) object = object->parent();
  return object;
}

// A point from which a drag moves the list, and not a card on it.
std::optional<Vec2> GripOn(Ref<GameObject> list) {
  const Rect bounds = list->worldBounds();
  for (const float height : kGripHeights) {
    const Vec2 point = glm::mix(bounds.min, bounds.max, Vec2(0.5F, height));
    if (DraggedBy(point) == list) return point;
  }
  return std::nullopt;
}

// The way that the list scrolls, as a unit vector.
Vec2 AxisOf(const ScrollView& list) {
  const Vec2 overhang = list.content()->size() - list.content()->parent()->size();
  return overhang.x > overhang.y ? Vec2(1, 0) : Vec2(0, 1);
}

// False when the list was at that end already.
bool Swipe(Driver& driver, const ScrollView& list, float distance) {
  std::optional<Vec2> grip;
  if (!driver.WaitFor([&] { return (grip = GripOn(list.gameObject())).has_value(); }))
    Fail("{} cannot be dragged", list.object().path());
  const float reach = std::min(kLongestSwipe, glm::dot(Ui::view().size(), AxisOf(list)) / 3);
  const Vec2 before = list.content()->localPosition();
  driver.Drag(*grip, *grip + AxisOf(list) * std::clamp(distance, -reach, reach));
  AwaitRest(driver, list.content());
  return glm::distance(before, list.content()->localPosition()) > kLongestSwipe / 20;
}

}  // namespace

void Press(Driver& driver, Ref<GameObject> control) {
  AwaitRest(driver, control);
  std::optional<Vec2> point;
  if (!driver.WaitFor([&] { return (point = Navigation::TapPoint(control)).has_value(); }))
    Fail("{} cannot be tapped", control->path());
  driver.Tap(*point);
}

void Press(Driver& driver, std::string_view path) {
  driver.Until(path);
  Press(driver, Driver::Find(path));
}

Ref<GameObject> ScrollTo(Driver& driver, std::string_view listPath, const Finder& find) {
  driver.Until(listPath);
  const Ref<ScrollView> list = Driver::Find(listPath)->GetComponent<ScrollView>();
  AwaitRest(driver, list->content());
  const Rect bounds = list->object().worldBounds();
  // A row that is nowhere to be seen is sought towards one end, and then towards the other.
  float search = -kLongestSwipe;
  for (int swipes = 0; swipes < kMostSwipes; ++swipes) {
    if (const Ref<GameObject> row = find()) {
      const float way = glm::dot(bounds.center() - row->worldBounds().center(), AxisOf(*list));
      const bool inside = std::abs(way) < kWellInside * glm::dot(bounds.size(), AxisOf(*list));
      if (inside || !Swipe(driver, *list, way)) return row;
    } else if (!Swipe(driver, *list, search)) {
      search = -search;
    }
  }
  Fail("the row that is wanted is not in {}", listPath);
}

Ref<GameObject> ScrollTo(Driver& driver, std::string_view listPath, std::string_view rowPath) {
  return ScrollTo(driver, listPath, [rowPath] { return Driver::Find(rowPath); });
}

}  // namespace Campaign
