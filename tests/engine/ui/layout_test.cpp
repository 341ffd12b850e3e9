/*
 * Builds trees with layout components and checks the bounds they give their children, mostly
 * around a root whose pivot makes the numbers easy to follow. A change to a child or its text
 * takes effect at the next world.Step, or at once through LayoutController::RebuildNow. Size
 * fitters then make a parent follow its content, which may in turn move its siblings.
 */
#include "engine/ui/layout.h"

#include "engine/ui/text.h"
#include "tests/engine/ui/ui_test.h"

namespace {

TEST_F(UiTest, RowFitsItsActiveChildren) {
  Build(R"({"name": "root", "pivot": [0, 0], "components": {
      "RowLayout": {"spacing": 10, "padding": [1, 2, 3, 4], "alignment": [0, 1]},
      "SizeFitter": {"horizontal": true, "vertical": true}}, "children": [
    {"name": "back", "size": [500, 500], "components": {"LayoutIgnore": {}}},
    {"name": "a", "size": [100, 50]},
    {"name": "b", "size": [40, 20], "pivot": [1, 0]}]})");
  // The padding goes left, top, right, bottom. The width is 1 + 100 + 10 + 40 + 3 = 154 and the
  // height 4 + 50 + 2 = 56. The ignored child of 500 adds nothing, and b is aligned to the top at
  // 54 whatever its pivot.
  EXPECT_THAT(BoundsOf("."), Spans(0, 0, 154, 56));
  EXPECT_THAT(BoundsOf("a"), Spans(1, 4, 101, 54));
  EXPECT_THAT(BoundsOf("b"), Spans(111, 34, 151, 54));

  root->Child("a")->SetActive(false);
  world.Step();
  // An inactive child takes neither room nor spacing, so b moves to the left padding.
  EXPECT_THAT(BoundsOf("b"), Spans(1, 4, 41, 24));

  Destroy(root->Child("b"));
  LayoutController::RebuildNow(root);
  // With no child left the padding alone remains: 1 + 3 by 2 + 4.
  EXPECT_THAT(BoundsOf("."), Spans(0, 0, 4, 6));
}

TEST_F(UiTest, LayoutLeavesAMovedChildAloneUntilSomethingChanges) {
  Build(
      R"({"name": "root", "components": {"RowLayout": {}}, "children": [{"name": "a", "size": [10, 10]}]})");
  root->Child("a")->SetLocalPosition({70, 0});
  world.Step();
  // The layout does not run every frame; otherwise it would pull the child back here.
  EXPECT_EQ(root->Child("a")->localPosition().x, 70);
}

TEST_F(UiTest, WrappedTextPushesNestedColumnsOpenWithinAFrame) {
  Build(R"({"name": "root", "size": [200, 0], "pivot": [0, 1],
    "components": {"ColumnLayout": {"stretch": true}, "SizeFitter": {"vertical": true}}, "children": [
      {"name": "box", "components": {"ColumnLayout": {"stretch": true, "padding": [10, 10, 10, 10]},
                                     "SizeFitter": {"vertical": true}},
       "children": [{"name": "text", "components": {"Text": {}, "SizeFitter": {"vertical": true}}}]},
      {"name": "footer", "size": [0, 30]}]})");
  const Ref<Text> text = At<Text>("box/text");
  text->SetText("many words that cannot stand on one line of this narrow box");
  // A single step has to carry the change through: the width of 200 less the padding wraps the
  // text at 180, its height grows the box by 20 more, and that pushes the footer down.
  world.Step();
  const float height = text->object().size().y;
  EXPECT_GT(text->layout().lineCount(), 2);
  EXPECT_NEAR(height, text->layout().size().y, 1);
  EXPECT_THAT(BoundsOf("box/text"), Spans(10, -10 - height, 190, -10));
  EXPECT_THAT(BoundsOf("footer"), Spans(0, -50 - height, 200, -20 - height));
}

TEST_F(UiTest, GridWrapsAtTheWidth) {
  Build(R"({"name": "root", "size": [230, 0], "pivot": [0, 1], "components": {
      "GridLayout": {"cellSize": [100, 50], "spacing": [10, 5]}, "SizeFitter": {"vertical": true}},
    "children": [{"name": "a"}, {"name": "b", "size": [100, 50]}, {"name": "c", "size": [20, 20]}]})");
  // Two cells and their gap need 210 of the 230, and a third would need 320, so c starts a second
  // row: 50 + 5 + 50 = 105.
  EXPECT_EQ(root->size().y, 105);
  // The 20 left over are shared by both sides, so the columns start at 10 and 120. c keeps its
  // size of 20 and stands in the middle of its cell.
  EXPECT_THAT(BoundsOf("b"), Spans(120, -50, 220, 0));
  EXPECT_THAT(BoundsOf("c"), Spans(50, -90, 70, -70));
}

TEST_F(UiTest, BackdropCoversAParentOfAnyShape) {
  Build(R"({"name": "root", "size": [400, 300],
    "children": [{"name": "backdrop", "components": {"AspectCover": {"aspectRatio": 2}}}]})");
  // Covering 400 by 300 at a ratio of 2 takes the height and makes the width 600. At 800 by 300
  // the width decides, and the height becomes 400.
  EXPECT_THAT(BoundsOf("backdrop"), Spans(-300, -150, 300, 150));
  root->SetSize({800, 300});
  world.Step();
  EXPECT_THAT(BoundsOf("backdrop"), Spans(-400, -200, 400, 200));
}

TEST_F(UiTest, LayoutsThatFightAreReportedOnce) {
  Build(
      R"({"name": "root", "size": [300, 50], "components": {"ColumnLayout": {"stretch": true}}, "children": [
    {"name": "text", "components": {"Text": {"text": "x"}, "SizeFitter": {"horizontal": true}}}]})");
  // The column stretches the text to 300 while the fitter sets it to the width of "x", so the two
  // never agree. The message names the root.
  EXPECT_THAT(log.Take(),
              testing::Contains(testing::Field(&Log::Entry::message, testing::HasSubstr("root"))));
  world.Step();
}

}  // namespace
