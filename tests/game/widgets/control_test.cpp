/*
 * Drives an item drag, a quantity stepper, a long press and a pulse with pointer gestures and
 * passing time. Callbacks write to Trace or to a local list, and the tests compare these records
 * with the expected order of events. The fixture gives each test its own canvas and pointer.
 */
#include "game/widgets/controls/pointer_long_press.h"
#include "game/widgets/controls/scale_big_and_small.h"
#include "game/widgets/controls/syc_num.h"
#include "game/widgets/ui_item_drag.h"
#include "tests/support/test_pointer.h"
#include "tests/support/world_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ControlTest : public WorldTest {
 protected:
  static Ref<GameObject> Box(const std::string& name, Ref<GameObject> parent, float x = 0) {
    const auto box = GameObject::Create(name, parent);
    box->SetPlacement({.anchoredPosition = {x, 0}, .sizeDelta = {80, 80}});
    return box;
  }

  Ref<GameObject> canvas = GameObject::Create("Canvas");
  TestPointer pointer{world};
};

TEST_F(ControlTest, ADragCopyStaysOnlyWhenItsOwnerKeepsIt) {
  const auto card = Box("card", canvas)->AddComponent<UIItemDrag>();
  bool keep = false;
  card->BeginDragDelegate = [](auto&&...) { Trace::Add("begin"); };
  card->EndDragDelegate = [&](auto&&...) {
    Trace::Add("end");
    // The owner switches the component off and on inside its own end callback. The choice made in
    // between must still decide whether the copy stays.
    card->SetEnabled(false);
    card->DestroyCopy = !keep;
    card->SetEnabled(true);
  };
  pointer.Drag(Vec2(0, 0), Vec2(200, 0));
  EXPECT_FALSE(card->ProxyGameObject());

  keep = true;
  pointer.Drag(Vec2(0, 0), Vec2(200, 0));
  // With drag off the gesture still reports a begin, but it has no end and leaves the kept copy at
  // 200.
  card->drag = false;
  pointer.Drag(Vec2(0, 0), Vec2(-200, 0));
  EXPECT_EQ(card->ProxyGameObject()->worldPosition(), Vec2(200, 0));
  EXPECT_THAT(Trace::Take(), ElementsAre("begin", "end", "begin", "end", "begin"));
}

TEST_F(ControlTest, ADragThatIsCutOffLeavesNoCopy) {
  const auto card = Box("card", canvas)->AddComponent<UIItemDrag>();
  pointer.Press(Vec2(0, 0));
  pointer.MoveTo({200, 0});
  // The card and its copy.
  EXPECT_EQ(canvas->childCount(), 2);
  // The pointer is still down when the card goes, so the release finds nothing that could end the
  // drag, and the copy has to vanish without it.
  Destroy(card->gameObject());
  world.Step();
  pointer.Release();
  EXPECT_EQ(canvas->childCount(), 0);
}

TEST_F(ControlTest, AStepperStaysWithinItsLimits) {
  const auto middle = GameObject::Create("ControlSycNum", canvas);
  const std::vector buttons{Box("m_btnReduce10", canvas, -200), Box("m_btnReduce", middle, -100),
                            Box("m_btnAdd", middle, 100), Box("m_btnAdd10", canvas, 200),
                            Box("m_btnMax", canvas, 300)};
  for (const auto& button : buttons) button->AddComponent<Button>();
  std::vector<int> heard;
  canvas->AddComponent<SycNum>()->Init(1, 15, [&](int quantity) { heard.push_back(quantity); });
  // From 2, two taps of m_btnAdd10 give 12 and then 15 instead of 22. The next m_btnAdd, already
  // at the limit, reports nothing, and the two reductions lead to 14 and 4.
  for (const int button : {1, 0, 2, 3, 3, 2, 1, 0, 4}) pointer.Tap(buttons[button]);
  EXPECT_THAT(heard, ElementsAre(1, 1, 2, 12, 15, 14, 4, 15));
}

TEST_F(ControlTest, ALongPressSpeedsUpToItsCapAndIsNoClick) {
  const auto control = PointerLongPress::Get(Box("hold", canvas));
  std::vector<int> values;
  control->onLongPress.AddListener([&](int value) { values.push_back(value); });
  control->onClick.AddListener([] { Trace::Add("click"); });
  pointer.Press(Vec2(0, 0));
  // Too short for a long press: no value arrives, and this release is the single click in the
  // trace at the end.
  world.Run(0.9);
  pointer.Release();
  EXPECT_THAT(values, IsEmpty());

  pointer.Press(Vec2(0, 0));
  world.Run(2.1);
  EXPECT_EQ(values.back(), 4);
  // The first 2.1 seconds reach 4 and the next four reach 25, so the value grows faster the longer
  // the press lasts.
  world.Run(4);
  pointer.Release();
  EXPECT_EQ(values.back(), 25);
  EXPECT_THAT(Trace::Take(), ElementsAre("click"));
}

TEST_F(ControlTest, APulseRepeatsUntilItsObjectIsHidden) {
  canvas->AddComponent<ScaleBigAndSmall>();
  world.Run(1.35);
  EXPECT_GT(canvas->localScale().x, 1.05F);
  canvas->SetActive(false);
  world.Run(2);
  canvas->SetActive(true);
  // Twelve readings over 1.2 seconds catch a resumed pulse that a single reading could miss at its
  // resting size.
  for (int i = 0; i < 12; ++i) {
    world.Run(0.1);
    EXPECT_EQ(canvas->localScale().x, 1);
  }
}

}  // namespace
