/*
 * Sends simulated mouse and finger input into a small interface and checks which objects hear of
 * it. The fixture gathers clicks by name in one string, and DragRecorder notes the drag and drop
 * calls that reach its object, so that the tests can compare their order. Several tests destroy,
 * hide or disable objects in mid gesture, or block input, to see that the gesture ends without
 * reaching the wrong object.
 */
#include "engine/ui/pointer.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_test.h"

namespace {

using testing::ElementsAre;

// Notes the calls of a gesture in `heard`, and can destroy its own object from within any of them.
struct DragRecorder : Component, DragTarget, DropTarget {
  void OnBeginDrag(const PointerEvent& /*event*/) override { Hear("begin"); }
  void OnDrag(const PointerEvent& event) override {
    position = event.position;
    Hear("drag");
  }
  void OnEndDrag(const PointerEvent& event) override { Hear(event.cancelled ? "cancel" : "end"); }
  void OnDrop(const PointerEvent& event) override { Hear("drop:" + event.dragSource->name()); }

  // A call named `fatalCall` destroys the object, and is traced.
  void Hear(const std::string& call) {
    // The number of drag calls depends on the steps of the movement, so they are left out of the
    // record; `position` keeps the latest one.
    if (call != "drag") heard += call + " ";
    if (call != fatalCall) return;
    // The trace is written before Destroy, and outside the object, so that a test can read it when
    // the recorder is gone.
    Trace::Add(object().name() + " " + call);
    Destroy(gameObject());
  }

  std::string heard;
  std::string fatalCall;
  Vec2 position{0};
};

// A dimmer's button under a panel that holds a card, and a bin beside the panel.
class PointerTest : public UiTest {
 protected:
  PointerTest() {
    // The dimmer fills the view, the panel reaches to 200 on each side, the card to 50 and the
    // icon to 25. The bin spans 450 to 550.
    Build(R"({"name": "root", "children": [
      {"name": "dimmer", "size": [1334, 750], "components": {"Button": {}}},
      {"name": "panel", "size": [400, 400], "components": {"Image": {"raycastTarget": true}}, "children": [
        {"name": "card", "size": [100, 100], "components": {"Button": {}}, "children": [
          {"name": "icon", "size": [50, 50], "components": {"Image": {}}}]}]},
      {"name": "bin", "position": [500, 0], "size": [100, 100], "components": {"Image": {}}}]})");
    for (const Ref<Button>& button : root->GetComponentsInChildren<Button>()) {
      button->onClick.AddListener([this, button] { clicks += button->object().name() + " "; });
    }
  }

  std::string TakeClicks() { return std::exchange(clicks, {}); }
  Ref<DragRecorder> Record(std::string_view path) { return root->Child(path)->AddComponent<DragRecorder>(); }

  std::string clicks;
};

TEST_F(PointerTest, TapGoesToTheTopmostRectangleThatTakesPresses) {
  // At 0 the icon takes no press, so the card gets it. At 150 the panel takes the press and has
  // nothing to click. At 500 the bin's image is no raycast target, so the dimmer behind it is
  // clicked.
  const std::pair<Vec2, std::string> cases[] = {
      {{0, 0}, "card "}, {{150, 0}, ""}, {{300, 0}, "dimmer "}, {{500, 0}, "dimmer "}};
  for (const auto& [point, expected] : cases) {
    mouse.Tap(point);
    EXPECT_EQ(TakeClicks(), expected) << point.x;
  }
}

TEST_F(PointerTest, ClickNeedsThePrimaryButtonReleasedOnAnInteractableControl) {
  mouse.Drag({0, 0}, {300, 0});
  TestPointer(world, kMouseFinger, PointerButton::Right).Tap({0, 0});
  At<Button>("panel/card")->interactable = false;
  // A button that is not interactable still stops the press: the dimmer behind it gets no click
  // either.
  mouse.Tap({0, 0});
  EXPECT_EQ(TakeClicks(), "");

  At<Button>("panel/card")->interactable = true;
  mouse.Press({0, 0});
  mouse.MoveTo({300, 0});
  mouse.MoveTo({40, 0});
  mouse.Release();
  EXPECT_EQ(TakeClicks(), "card ") << "nothing takes a drag here, so a wandering press is still a tap";
}

TEST_F(PointerTest, PressBecomesADragAfterAFewUnitsAndIsThenNoClick) {
  const Ref<DragRecorder> icon = Record("panel/card/icon");
  const Ref<DragRecorder> bin = Record("bin");
  // A movement of 4 is still a tap, while 30 makes a drag even though it is released over the same
  // card.
  mouse.Drag({0, 0}, {4, 0});
  EXPECT_EQ(TakeClicks(), "card ");
  mouse.Drag({0, 0}, {30, 0});
  mouse.Drag({0, 0}, {500, 10});
  EXPECT_EQ(TakeClicks(), "");
  EXPECT_EQ(icon->heard, "begin end begin end ");
  EXPECT_EQ(icon->position, Vec2(500, 10));
  EXPECT_EQ(bin->heard, "drop:icon ");
}

TEST_F(PointerTest, DisabledHandlerLetsTheDragGoUpTheTree) {
  const Ref<DragRecorder> icon = Record("panel/card/icon");
  const Ref<DragRecorder> panel = Record("panel");
  icon->SetEnabled(false);
  // The press starts on the icon, but the drag goes to the nearest enabled handler above it, the
  // panel's.
  mouse.Drag({0, 0}, {300, 0});
  EXPECT_EQ(icon->heard, "");
  EXPECT_EQ(panel->heard, "begin end ");
}

TEST_F(PointerTest, ObjectsMayGoInMidGesture) {
  const Ref<DragRecorder> bin = Record("bin");
  Record("panel/card/icon");
  mouse.Press({0, 0});
  mouse.MoveTo({100, 0});
  // The source goes away while it is being dragged, so the release over the bin must not count as
  // a drop.
  Destroy(root->Child("panel/card/icon"));
  mouse.MoveTo({500, 0}, 3);
  mouse.Release();
  EXPECT_EQ(bin->heard, "");

  mouse.Press({0, 0});
  // With the panel hidden, the dimmer lies under the pointer at the release. It was not pressed
  // there, so it must not click.
  root->Child("panel")->SetActive(false);
  mouse.Release();
  EXPECT_EQ(TakeClicks(), "");

  At<Button>("dimmer")->onClick.AddListener([this] { Destroy(root); });
  // The first tap is noted and then destroys the whole tree; the second finds nothing.
  mouse.Tap({0, 0});
  mouse.Tap({0, 0});
  EXPECT_EQ(TakeClicks(), "dimmer ");
}

TEST_F(PointerTest, AHandlerMayDestroyItsObjectInItsOwnCall) {
  Record("panel/card/icon")->fatalCall = "drag";
  const Ref<DragRecorder> bin = Record("bin");
  mouse.Drag({0, 0}, {500, 0});
  EXPECT_EQ(bin->heard, "") << "what is gone drops nothing";

  // With the icon gone, the panel takes the drag.
  Record("panel")->fatalCall = "end";
  bin->fatalCall = "drop:panel";
  mouse.Drag({0, 0}, {500, 0});
  mouse.Drag({0, 0}, {500, 0});
  // The drop comes before the end of the drag. The bin destroys itself in the drop, and the panel
  // still hears its end. The second drag finds neither of them, so nothing is traced twice.
  EXPECT_THAT(Trace::Take(), ElementsAre("icon drag", "bin drop:panel", "panel end"));
  EXPECT_FALSE(root->Find("panel"));
  EXPECT_FALSE(root->Find("bin"));
}

TEST_F(PointerTest, SecondFingerPressesNothingWhileTheFirstIsDown) {
  TestPointer first(world, 0);
  TestPointer second(world, 1);
  first.Press({0, 0});
  second.Press({300, 0});
  // The second finger counts as a touch, though it presses nothing: the dimmer at 300 is not
  // clicked.
  EXPECT_EQ(Input::touches().size(), 2U);
  second.Release();
  first.Release();
  EXPECT_EQ(TakeClicks(), "card ");
  EXPECT_TRUE(Input::touches().empty());
}

TEST_F(PointerTest, FocusLossAndBlockingCancelTheGesture) {
  const Ref<DragRecorder> icon = Record("panel/card/icon");
  mouse.Press({0, 0});
  mouse.MoveTo({100, 0});
  Ui::Feed(FocusInput{false});
  // The gesture was cancelled when the focus went, so this release adds no "end".
  mouse.Release();
  EXPECT_EQ(icon->heard, "begin cancel ");

  mouse.Press({0, 0});
  Ui::SetInputBlocked(true);
  mouse.Tap({300, 0});
  Ui::SetInputBlocked(false);
  // Blocking has dropped the press, so a release after the block is lifted does not complete the
  // click. The next full tap works again.
  mouse.Release();
  EXPECT_EQ(TakeClicks(), "");
  mouse.Tap({0, 0});
  EXPECT_EQ(TakeClicks(), "card ");
}

TEST_F(PointerTest, GroupsMasksAndSortingShapeTheHitTest) {
  const Ref<CanvasGroup> group = root->Child("panel")->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  // The group lets presses through for everything below it, so the card is passed over along with
  // the panel.
  EXPECT_EQ(Ui::HitTest({0, 0}), root->Child("dimmer"));
  group->blocksRaycasts = true;

  const Ref<GameObject> card = root->Child("panel/card");
  card->SetLocalPosition({200, 0});
  root->Child("panel")->AddComponent<RectMask>();
  // The card now spans 150 to 250 and the mask ends at 200, so the two points lie on either side
  // of the cut.
  EXPECT_EQ(Ui::HitTest({190, 0}), card);
  EXPECT_EQ(Ui::HitTest({210, 0}), root->Child("dimmer"));

  const Ref<Canvas> canvas = card->AddComponent<Canvas>();
  canvas->overrideSorting = true;
  // Its own sorting frees the card from the mask. With order -1 it lies beneath the panel, which
  // then takes the press where they overlap.
  EXPECT_EQ(Ui::HitTest({210, 0}), card);
  canvas->sortingOrder = -1;
  EXPECT_EQ(Ui::HitTest({190, 0}), root->Child("panel"));
}

TEST_F(UiTest, KeyIsPressedForOneFrame) {
  Ui::Feed(KeyInput{Key::F1});
  world.Step();
  // A key that was fed counts as pressed in the following frame and is gone in the one after.
  EXPECT_TRUE(Input::KeyPressed(Key::F1));
  EXPECT_FALSE(Input::KeyPressed(Key::Escape));
  world.Step();
  EXPECT_FALSE(Input::KeyPressed(Key::F1));
}

TEST_F(UiTest, ToggleGroupKeepsOneOn) {
  Build(R"({"name": "root", "components": {"ToggleGroup": {}}, "children": [
    {"name": "a", "size": [50, 50], "components": {"Toggle": {"isOn": true, "checkmark": "tick"}},
     "children": [{"name": "tick", "active": false}]},
    {"name": "b", "size": [50, 50], "position": [100, 0], "components": {"Toggle": {}}}]})");
  std::vector<std::string> changes;
  for (const std::string name : {"a", "b"}) {
    At<Toggle>(name)->onValueChanged.AddListener(
        [&, name](bool on) { changes.push_back(name + (on ? "+" : "-")); });
  }
  // The toggle that starts on shows its checkmark, although the template has it inactive.
  EXPECT_TRUE(root->Child("a/tick")->activeSelf());
  mouse.Tap(root->Child("b"));
  mouse.Tap(root->Child("b"));
  // The old toggle goes off before the new one goes on. The second tap on b changes nothing, as
  // the group does not let its last one go off until allowSwitchOff is set.
  EXPECT_THAT(changes, ElementsAre("a-", "b+"));
  EXPECT_FALSE(root->Child("a/tick")->activeSelf());

  At<ToggleGroup>(".")->allowSwitchOff = true;
  mouse.Tap(root->Child("b"));
  EXPECT_FALSE(At<Toggle>("b")->isOn());
}

}  // namespace
