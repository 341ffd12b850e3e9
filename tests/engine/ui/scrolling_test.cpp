/*
 * Drives a horizontal scroll view and a recycling list with a simulated mouse, the wheel and
 * direct calls, and checks where their content ends up. The first fixture builds one fixed strip
 * and measures its shift from rest; the second takes the JSON fields under test, and its list has
 * no cells to show until GiveSource attaches a source. Positions are in world units, with the view
 * centred on 0.
 */
#include <fmt/core.h>

#include "engine/ui/recycling_list.h"
#include "tests/engine/ui/ui_test.h"

namespace {

// A view 400 wide onto a strip 2400 long, whose left end rests at x = -200.
class ScrollViewTest : public UiTest {
 protected:
  ScrollViewTest() {
    Build(R"({"name": "root", "size": [400, 100],
      "components": {"ScrollView": {"content": "strip", "direction": "horizontal"}},
      "children": [{"name": "strip", "size": [2400, 100], "pivot": [0, 0.5], "position": [-200, 0],
                    "components": {"Image": {"raycastTarget": true}}}]})");
    view = At<ScrollView>(".");
  }

  // Grows as the strip moves left: 0 at rest, 2000 at the far end (2400 less the view's 400),
  // negative when it is pulled past its start.
  float scrolled() { return -200 - BoundsOf("strip").min.x; }
  // Past the threshold, with the content not yet moved.
  void BeginDrag() {
    mouse.Press({20, 0});
    mouse.MoveTo({0, 0});
  }

  Ref<ScrollView> view;
};

TEST_F(ScrollViewTest, FollowsTheDragAndStaysWhenReleasedAtRest) {
  Vec2 reported{-1};
  view->onValueChanged.AddListener([&](Vec2 position) { reported = position; });
  BeginDrag();
  mouse.MoveTo({-500, 40}, 5);
  // Holding still lets the drag's speed die away; a release straight after the move would fling
  // the strip. The 40 upwards must not count, and 500 of the possible 2000 is reported as 0.25.
  world.Run(0.5);
  mouse.Release();
  world.Run(1);
  EXPECT_NEAR(scrolled(), 500, 0.5);
  EXPECT_EQ(BoundsOf("strip").center().y, 0);
  EXPECT_NEAR(reported.x, 0.25, 0.001);
}

TEST_F(ScrollViewTest, FlingCoastsUntilItIsCaught) {
  BeginDrag();
  mouse.MoveTo({-100, 0}, 5);
  mouse.Release();
  world.Run(0.2);
  mouse.Press({0, 0});
  const float caught = scrolled();
  // The drag itself covered 100, so anything beyond 200 comes from coasting.
  EXPECT_GT(caught, 200);
  world.Run(0.5);
  EXPECT_EQ(scrolled(), caught);
}

TEST_F(ScrollViewTest, EndGivesWayAndSpringsBack) {
  BeginDrag();
  mouse.MoveTo({200, 0}, 5);
  EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
  mouse.Release();
  world.Run(1);
  EXPECT_EQ(scrolled(), 0);
}

TEST_F(ScrollViewTest, WheelMovesARowButNotPastItsEnds) {
  const auto roll = [this](float notches) {
    Ui::Feed(WheelInput{Ui::WorldToPixel({0, 0}), {0, notches}});
    world.Run(1);
  };
  roll(-2);
  EXPECT_NEAR(scrolled(), 240, 0.1);
  // At 120 a notch, nine notches ask for 1080 back, but only 240 are left.
  roll(9);
  EXPECT_NEAR(scrolled(), 0, 0.1);
}

TEST_F(ScrollViewTest, ContentThatShrinksIsPulledBackIntoView) {
  view->SetHorizontalNormalizedPosition(1);
  EXPECT_EQ(scrolled(), 2000);
  root->Child("strip")->SetSize({100, 100});
  world.Step();
  EXPECT_EQ(scrolled(), 0);
}

// Cells of 100 x 100, named after their indexes.
struct NumberedCells : CellSource {
  Ref<GameObject> GetObject(int /*index*/) override {
    const Ref<GameObject> cell = GameObject::Create("");
    cell->SetSize({100, 100});
    return cell;
  }
  // Nothing is pooled, so finding the same object again under an index means that the list never
  // gave it back.
  void ReturnObject(Ref<GameObject> cell) override { Destroy(cell); }
  void ProvideData(Ref<GameObject> cell, int index) override { cell->SetName(std::to_string(index)); }
};

class RecyclingListTest : public UiTest {
 protected:
  void BuildList(std::string_view fields) {
    Build(fmt::format(R"({{"name": "root", "size": [250, 250], "children": [{{"name": "cells"}}],
      "components": {{"RecyclingList": {{"content": "cells", "spacing": 10, {}}}}}}})",
                      fields));
    list = At<RecyclingList>(".");
    list->SetTotalCount(20);
  }
  void GiveSource() { list->SetSource(root->AddComponent<NumberedCells>()); }

  std::string Cells() {
    world.Step();
    std::string names;
    for (const auto& cell : root->Child("cells")->children()) names += cell->name() + " ";
    return names;
  }

  Ref<RecyclingList> list;
};

TEST_F(RecyclingListTest, JumpAskedBeforeTheSourceCameStartsAtThatCellInEveryDirection) {
  const std::pair<std::string_view, Vec2> cases[] = {
      {R"("direction": "horizontal")", {-75, 0}},
      {R"("direction": "horizontal", "reversed": true)", {75, 0}},
      {R"("direction": "vertical")", {0, 75}},
      {R"("direction": "vertical", "reversed": true)", {0, -75}},
  };
  for (const auto& [fields, firstCenter] : cases) {
    BuildList(fields);
    list->ScrollToCell(5);
    GiveSource();
    // The view spans -125 to 125, which shows two cells and part of a third. A first cell flush
    // with the edge has its centre 125 - 50 = 75 from the middle.
    EXPECT_EQ(Cells(), "5 6 7 ") << fields;
    EXPECT_EQ(BoundsOf("cells/5").center(), firstCenter) << fields;
  }
}

TEST_F(RecyclingListTest, ScrollingBackKeepsTheCellsInOrder) {
  BuildList(R"("direction": "vertical")");
  GiveSource();
  list->ScrollToCell(5);
  const Ref<GameObject> kept = root->Child("cells/5");
  mouse.Press({0, 20});
  mouse.MoveTo({0, 0});
  mouse.MoveTo({0, -150});
  // Cell 5 had its top at 125 and moves down 150, to span -25 to -125. That pushes 6 out, while 4
  // spans 85 to -15 and 3 starts at 95, still in view.
  EXPECT_EQ(Cells(), "3 4 5 ");
  EXPECT_EQ(root->Child("cells/5"), kept);
}

TEST_F(RecyclingListTest, KeepsWithinItsCount) {
  BuildList(R"("direction": "horizontal", "paddingEnd": 5)");
  GiveSource();
  EXPECT_EQ(Cells(), "0 1 2 ");
  list->ScrollToCell(19);
  // Indexes outside 0 to 19 must leave the list where it was.
  list->ScrollToCell(20);
  list->ScrollToCell(-1);
  EXPECT_EQ(Cells(), "17 18 19 ");
  EXPECT_EQ(BoundsOf("cells/19").max.x, 120);
  list->SetTotalCount(2);
  list->RefillCells();
  EXPECT_EQ(Cells(), "0 1 ");
  list->SetTotalCount(0);
  EXPECT_EQ(Cells(), "");
}

}  // namespace
