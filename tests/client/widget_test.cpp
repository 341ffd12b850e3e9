/*
 * Exercises the widgets and scene helpers on a small canvas of boxes at known places. A test puts
 * its boxes down with Box, acts through the simulated pointer or calls a helper, and then reads
 * positions, texts, the trace or the log. Where loading or a material is involved, the world has
 * to be stepped before the result is there.
 */
#include "client/widgets/canvas_adapter.h"
#include "client/widgets/drag_handler.h"
#include "client/widgets/scene_util.h"
#include "client/widgets/ui_for_drag.h"
#include "client/widgets/ui_tab.h"
#include "engine/assets/material.h"
#include "engine/assets/package.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "tests/support/test_pointer.h"
#include "tests/support/world_test.h"

namespace {

using testing::ElementsAre;

class WidgetTest : public WorldTest {
 protected:
  // Each box is 100 by 100 about its position, so one at x = 400 reaches from 350 to 450. The
  // drags and rays below count on that.
  template <class T>
  Ref<T> Box(const std::string& name, Vec2 position) {
    const auto box = GameObject::Create(name, canvas);
    box->SetPlacement({.anchoredPosition = position, .sizeDelta = {100, 100}});
    return box->AddComponent<T>();
  }

  Ref<GameObject> canvas = GameObject::Create("Canvas");
  TestPointer pointer{world};
};

TEST_F(WidgetTest, TextsAreTranslatedUnlessTheyAreFormats) {
  Localization::Put("English", "{0}/{1}", "a term");
  const auto text = Box<Text>("text", {0, 0});
  // Without values the text is looked up as a term, even though it looks like a format; with
  // values it is filled in instead.
  SceneUtil::SetChildText(canvas, "text", "{0}/{1}");
  EXPECT_EQ(text->text(), "a term");
  SceneUtil::SetText(text, "{0}/{1}", 3, 5);
  EXPECT_EQ(text->text(), "3/5");
  // A child that doesn't exist must not make the call fail.
  SceneUtil::SetChildText(canvas, "missing", 12);
}

TEST_F(WidgetTest, ADraggedObjectKeepsItsOffsetOrJumpsToThePointer) {
  const auto handler = Box<DragHandler>("box", {0, 0});
  std::vector<Vec2> ends;
  handler->onEndDrag.AddListener([&](Vec2 position, const PointerEvent&) { ends.push_back(position); });
  const auto carry = [&](Vec2 from, Vec2 to) {
    pointer.Press(from);
    // The first move goes along y alone, so the offset in x is 30 wherever the drag is taken to
    // begin. The box therefore ends at 230 - 30 = 200.
    pointer.MoveTo(from + Vec2(0, 20));
    pointer.MoveTo(to);
    pointer.Release();
  };
  carry({30, 0}, {230, 20});
  EXPECT_EQ(handler->object().worldPosition().x, 200);
  handler->isOffset = false;
  carry({230, 0}, {-100, 0});
  EXPECT_EQ(handler->object().worldPosition(), Vec2(-100, 0));
  // Listeners get the pointer's position, not the box's: 230 where the box stands at 200.
  EXPECT_THAT(ends, ElementsAre(Vec2(230, 20), Vec2(-100, 0)));
}

TEST_F(WidgetTest, ADropNeedsTheSameKeyAndLeavesNoCopy) {
  const auto source = Box<UIForDrag>("source", {-200, 0});
  const auto target = Box<UIForDrag>("target", {200, 0});
  target->DropOkAction = [](Ref<GameObject> dropped) { Trace::Add(dropped->name()); };
  // The target keeps its initial key, which the first pass matches and the second doesn't. Both
  // drags start at -200, so the source has to be back there, or never have left, after the first
  // drop.
  for (const char* key : {"", "other"}) {
    source->matching = key;
    pointer.Drag(Vec2(-200, 0), Vec2(200, 0));
  }
  EXPECT_THAT(Trace::Take(), ElementsAre("source"));
  EXPECT_THAT(Logged(), ElementsAre("信息匹配失败"));
  EXPECT_EQ(canvas->childCount(), 2);
}

TEST_F(WidgetTest, ATabShowsItsPageUnlessItIsRefused) {
  const auto bar = GameObject::Create("bar");
  // The bar stays inactive until its lists, first index and condition are set, because the tab
  // shows its first page when it starts.
  bar->SetActive(false);
  const auto tab = bar->AddComponent<UITab>();
  for (const float x : {-200.0F, 0.0F, 200.0F}) {
    tab->tabButtons.push_back(Box<Button>("tab", {x, 0})->gameObject());
    tab->RegisterTabAction(
        [](Ref<GameObject> page, int index) { Trace::Add(Format("{0} {1}", index, bool(page))); });
  }
  tab->tabObjs = {GameObject::Create("first"), GameObject::Create("second")};
  tab->beginIndex = 1;
  tab->CheckTabCondition = [](int index) { return index != 0; };
  bar->SetActive(true);

  // Index 0 is refused both by a direct call and by a tap, so neither leaves a trace and page 1
  // stays.
  tab->Show(0);
  pointer.Tap(tab->tabButtons[0]);
  EXPECT_TRUE(tab->tabObjs[1]->activeSelf() && !tab->tabObjs[0]->activeSelf());
  // The third button has no page, yet its action still runs, with a null page.
  pointer.Tap(tab->tabButtons[2]);
  EXPECT_THAT(Trace::Take(), ElementsAre("1 True", "2 False"));
}

TEST_F(WidgetTest, TheReferenceResolutionStaysInViewInAnyWindow) {
  canvas->AddComponent<CanvasScaler>();
  canvas->AddComponent<CanvasAdapter>();
  Ui::SetWindowSize({2400, 1080});
  // The wide window keeps the height of 750 and gains width; the squarer one keeps the width of
  // 1334 and gains height.
  EXPECT_FLOAT_EQ(Ui::view().height(), 750);
  Ui::SetWindowSize({1024, 768});
  EXPECT_FLOAT_EQ(Ui::view().width(), 1334);
}

TEST_F(WidgetTest, ARayHitsTheNearestActiveRectangleOnItsLayers) {
  // The nearest box that counts, at 400, is added last, so order can't decide. The ray starts
  // inside the box at 0, which therefore isn't hit.
  for (const float x : {0.0F, 600.0F, 400.0F}) Box<Image>("box", {x, 0})->object().SetLayer(3);
  Box<Image>("other layer", {200, 0});
  const auto hidden = Box<Image>("hidden", {100, 0})->gameObject();
  hidden->SetLayer(3);
  hidden->SetActive(false);

  RaycastHit hit;
  ASSERT_TRUE(SceneUtil::Raycast({{0, 10}, {5, 0}}, hit, 1000, 1 << 3));
  EXPECT_EQ(hit.object->worldPosition().x, 400);
  EXPECT_EQ(hit.point, Vec2(350, 10));
  // The edge lies 350 away. The limit is in world units, not in lengths of the direction, of which
  // 70 would do.
  EXPECT_FALSE(SceneUtil::Raycast({{0, 10}, {5, 0}}, hit, 349, 1 << 3));
  // In turn: above the boxes, away from them, past their corners, and in no direction at all.
  for (const Ray& miss :
       {Ray{{0, 60}, {1, 0}}, Ray{{0, 0}, {-1, 0}}, Ray{{0, 0}, {1, 1}}, Ray{{0, 0}, {0, 0}}}) {
    EXPECT_FALSE(SceneUtil::Raycast(miss, hit, 1000, ~0));
  }
}

TEST_F(WidgetTest, ACopyGoesToItsParentsOriginUnlessItKeepsItsPlaceInTheWorld) {
  const auto original = Box<Image>("original", {10, 0})->gameObject();
  const auto parent = Box<Image>("parent", {300, 0})->gameObject();
  // The original's 10 is dropped for the parent's origin, kept as a local offset (300 + 10), or
  // kept as a place in the world.
  EXPECT_EQ(SceneUtil::CreateGameObject(original, parent)->worldPosition().x, 300);
  EXPECT_EQ(SceneUtil::CopyGameObject(original, parent)->worldPosition().x, 310);
  EXPECT_EQ(SceneUtil::CreateGameObjectDontInitPositionAndScale(original, parent)->worldPosition().x, 10);
}

TEST_F(WidgetTest, AnImageTakesTheGreyMaterialAndGivesItUp) {
  const auto grey = std::make_shared<Material>(true);
  // The three numbers are stored as a four-part vector with a last part of 0. They also identify
  // the material when it is read back from the image.
  SceneUtil::SetMaterialVector3(*grey, 7, {1, 2, 3});
  Packages::Default().Put("mat_gray", grey);
  const auto image = Box<Image>("image", {0, 0});
  SceneUtil::SetImageGray(image, true);
  world.Step();
  ASSERT_TRUE(image->material);
  EXPECT_EQ(image->material->GetVector(7), glm::vec4(1, 2, 3, 0));
  SceneUtil::SetImageGray(image, false);
  world.Step();
  EXPECT_FALSE(image->material);
}

}  // namespace
