/*
 * Builds small interface trees from JSON, draws them with Picture, and checks the quads, clips and
 * colours in the resulting draw list. QuadCount and Extent turn its flat list of vertices back
 * into rectangles. Other tests read world bounds, visibility or text layout directly after a
 * change of window, language or size. The view is 1334 by 750 units around the origin, which
 * explains many of the expected numbers.
 */
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_test.h"

namespace {

using testing::Optional;

constexpr size_t kCorners = 4;

size_t QuadCount(const DrawList& list) { return list.vertices().size() / kCorners; }

Rect Extent(const DrawList& list, size_t quad,
            Vec2 DrawList::Vertex::*coordinate = &DrawList::Vertex::position) {
  // Corners 0 and 2 of a quad lie opposite each other. Taking the minimum and maximum gives a
  // proper rectangle even where a coordinate runs the other way, as v does against y. The last
  // parameter picks uv instead of the position.
  const Vec2 corner = list.vertices().at(quad * kCorners).*coordinate;
  const Vec2 opposite = list.vertices().at(quad * kCorners + 2).*coordinate;
  return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

// Fixture with one image of 200 by 100 whose pivot is its lower left corner, so that its rectangle
// runs from (0, 0) to (200, 100) until a test moves or resizes it.
class ImageTest : public UiTest {
 protected:
  ImageTest() {
    Build(R"({"name": "root", "size": [200, 100], "pivot": [0, 0], "components": {"Image": {}}})");
    image = At<Image>(".");
  }

  void GiveSprite(SliceBorders borders = {}) {
    auto sprite = std::make_shared<Sprite>();
    sprite->size = {50, 50};
    sprite->borders = borders;
    image->sprite = sprite;
  }

  Ref<Image> image;
};

TEST_F(ImageTest, DrawsOnlyASpriteThatIsOnScreen) {
  // Without a sprite the image draws nothing at all.
  EXPECT_TRUE(Picture().empty());
  GiveSprite();
  image->material = std::make_shared<Material>(true);
  image->preserveAspect = true;
  // A square sprite that keeps its shape in 200 by 100 becomes 100 by 100, centred from x = 50 to
  // 150.
  EXPECT_THAT(Extent(Picture(), 0), Spans(50, 0, 150, 100));
  EXPECT_TRUE(Picture().batches().at(0).grey);
  // The right edge of the view is at 667, so a rectangle that begins at 700 is left out of the
  // list.
  root->SetLocalPosition({700, 0});
  EXPECT_TRUE(Picture().empty());
}

TEST_F(ImageTest, FillCutsAPlainSprite) {
  GiveSprite();
  image->fillAmount = 0.25F;
  image->fillOrigin = Image::FillOrigin::Right;
  // A quarter of the width of 200 is 50, kept at the right. The uv is cut in the same proportion,
  // so the sprite is cropped and not squeezed. From the bottom, v runs from 0.75 to 1, since v
  // grows downward.
  EXPECT_THAT(Extent(Picture(), 0), Spans(150, 0, 200, 100));
  EXPECT_THAT(Extent(Picture(), 0, &DrawList::Vertex::uv), Spans(0.75, 0, 1, 1));
  image->fillOrigin = Image::FillOrigin::Bottom;
  EXPECT_THAT(Extent(Picture(), 0), Spans(0, 0, 200, 25));
  EXPECT_THAT(Extent(Picture(), 0, &DrawList::Vertex::uv), Spans(0, 0.75, 1, 1));
}

TEST_F(ImageTest, SlicedSpriteKeepsItsCapsUnlessTheRectangleIsTooSmall) {
  GiveSprite({.left = 10, .top = 5, .right = 30, .bottom = 15});
  // The last quad is the top right cap, in which the right and top borders both show.
  const auto topRight = [] { return Extent(Picture(), QuadCount(Picture()) - 1); };
  EXPECT_EQ(QuadCount(Picture()), 9U);
  EXPECT_THAT(topRight(), Spans(170, 95, 200, 100));
  // The right border of 30 in a sprite 50 wide starts at 1 - 30 / 50 = 0.4, and the top border of
  // 5 ends at 5 / 50 = 0.1.
  EXPECT_THAT(Extent(Picture(), 8, &DrawList::Vertex::uv), Spans(0.4, 0, 1, 0.1));
  image->fillAmount = 0.5F;
  // A sliced sprite is filled by narrowing the whole shape to 100, not by cropping, so the right
  // cap moves in at full size.
  EXPECT_THAT(topRight(), Spans(70, 95, 100, 100));
  image->fillAmount = 0.01F;
  // 1% would be 2 wide, but the shape never gets narrower than its caps, 10 + 30 = 40.
  EXPECT_THAT(topRight(), Spans(10, 95, 40, 100));
  image->fillAmount = 1;
  root->SetSize({20, 100});
  // Now the rectangle itself has just 20 for caps of 40, so they are halved: 5 and 15 wide. The
  // top cap shrinks by the same factor, from 5 to 2.5.
  EXPECT_THAT(topRight(), Spans(5, 97.5, 20, 100));
}

TEST_F(ImageTest, SpotlightCoversAllButItsRectangle) {
  image->mode = Image::Mode::Spotlight;
  const auto darkArea = [] {
    const DrawList list = Picture();
    // The sum equals the covered area as long as the quads do not overlap, so an overlap would
    // fail the test as well.
    float area = 0;
    for (size_t quad = 0; quad < QuadCount(list); ++quad)
      area += Extent(list, quad).width() * Extent(list, quad).height();
    return area;
  };
  root->SetLocalScale({2, 3});
  // The hole follows the scale: 200 * 2 by 100 * 3. With an empty rectangle the whole view is
  // dark.
  EXPECT_FLOAT_EQ(darkArea(), 1334 * 750 - 400 * 300);
  root->SetSize({0, 0});
  EXPECT_FLOAT_EQ(darkArea(), 1334 * 750);
}

TEST_F(UiTest, SortingOverrideLiftsASubtreeOutOfOrderAndMasksButNotOutOfAFade) {
  Build(R"({"name": "root", "size": [100, 100], "components": {"RectMask": {}, "CanvasGroup": {"alpha": 0.5}},
    "children": [
      {"name": "lifted", "size": [20, 20],
       "components": {"Image": {"mode": "solid"}, "Canvas": {"overrideSorting": true, "sortingOrder": 1}}},
      {"name": "plain", "size": [200, 200], "components": {"Image": {"mode": "solid"}}}]})");
  const DrawList list = Picture();
  ASSERT_EQ(QuadCount(list), 2U);
  // The lifted child comes first in the tree but is drawn last. It is clipped by the view instead
  // of its parent's mask, and still takes the parent's alpha of 0.5.
  EXPECT_THAT(Extent(list, 1), Spans(-10, -10, 10, 10));
  EXPECT_THAT(list.batches().at(0).clip, Spans(-50, -50, 50, 50));
  EXPECT_EQ(list.batches().at(1).clip, Ui::view());
  EXPECT_EQ(list.vertices().back().color.a, 0.5F);
}

TEST_F(UiTest, PressedLookIsOnlyDrawn) {
  Build(R"({"name": "root", "size": [100, 100], "components": {"Image": {"mode": "solid"}, "Button": {}}})");
  mouse.Press({0, 0});
  EXPECT_LT(Extent(Picture(), 0).width(), 100);
  EXPECT_LT(Picture().vertices().front().color.r, 1);
  // The pressed button shrinks and darkens in the draw list alone; its bounds, which layout and
  // hit tests can rely on, stay as they were.
  EXPECT_THAT(root->worldBounds(), Spans(-50, -50, 50, 50));
  mouse.MoveTo({200, 0});
  world.Run(0.5);
  EXPECT_THAT(Extent(Picture(), 0), Spans(-50, -50, 50, 50));
}

TEST_F(UiTest, RootCanvasFollowsTheWindow) {
  Build(R"({"name": "root", "components": {"Canvas": {}, "CanvasScaler": {}}, "children": [
    {"name": "corner", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "size": [10, 10],
     "components": {"Button": {}}}]})");
  EXPECT_THAT(root->worldBounds(), Spans(-667, -375, 667, 375));
  Ui::Feed(ResizeInput{{2668, 2000}});
  // The width matches first: 2668 / 1334 is a scale of 2, so 2000 pixels become 1000 units of
  // height.
  EXPECT_THAT(root->worldBounds(), Spans(-667, -500, 667, 500));
  Ui::windowResized().AddListener([this] { At<CanvasScaler>(".")->SetMatchWidthOrHeight(1); });
  Ui::Feed(ResizeInput{{4000, 1500}});
  // The listener switches to matching the height during the same Feed: 1500 / 750 = 2, and 4000
  // pixels become 2000 units.
  EXPECT_THAT(root->worldBounds(), Spans(-1000, -375, 1000, 375));
  // Pixels count from the top left, so (3990, 10) is (995, 370) in the world, inside the 10 by 10
  // corner.
  EXPECT_EQ(Ui::HitTest(Ui::PixelToWorld({3990, 10})), root->Child("corner"));
}

TEST_F(UiTest, VisibleMeansActiveUnfadedAndUnclipped) {
  Build(R"({"name": "root", "size": [100, 100], "components": {"RectMask": {}, "CanvasGroup": {}},
    "children": [{"name": "item", "position": [50, 0], "size": [40, 40], "components": {"Image": {}}}]})");
  // The item spans 30 to 70, and the mask cuts it at 50.
  EXPECT_THAT(Ui::VisibleRect(root->Child("item")), Optional(Spans(30, -20, 50, 20)));
  const std::function<void(GameObject&)> ways[] = {
      [](GameObject& mask) { mask.SetActive(false); },
      [](GameObject& mask) { mask.SetLocalScale(0); },
      [](GameObject& mask) {
        // The item now starts at 680, beyond the view's edge at 667, though part of it is still
        // inside the mask.
        mask.SetLocalPosition({650, 0});
      },
      [](GameObject& mask) { mask.GetComponent<CanvasGroup>()->alpha = 0; },
      [](GameObject& mask) {
        // One unit past the mask: the left edge is at 71 - 20 = 51.
        mask.Child("item")->SetLocalPosition({71, 0});
      },
      [](GameObject& mask) { mask.Child("item")->GetComponent<Image>()->color.a = 0; },
  };
  for (const auto& hide : ways) {
    // A fresh copy for each way keeps one change from hiding the item in the next round. The
    // failure message gives the index of the way.
    const Ref<GameObject> copy = Instantiate(root);
    hide(*copy);
    EXPECT_FALSE(Ui::IsVisible(copy->Child("item"))) << &hide - ways;
  }
}

TEST_F(UiTest, TermFollowsTheLanguageUntilATextIsSet) {
  Localization::Put("English", "Play", "Play");
  Localization::Put("Spanish", "Play", "A jugar ahora");
  Build(R"({"name": "root", "components": {"Text": {"term": "Play"}, "SizeFitter": {"horizontal": true}}})");
  const float englishWidth = root->size().x;
  Localization::SetLanguage("Spanish");
  // The fitter resizes the root to the longer text by the next frame, so it still stands on one
  // line.
  world.Step();
  EXPECT_EQ(At<Text>(".")->text(), "A jugar ahora");
  EXPECT_GT(root->size().x, englishWidth);
  EXPECT_EQ(At<Text>(".")->layout().lineCount(), 1);

  At<Text>(".")->SetText("12");
  // SetText has cut the tie to the term, so a change of language no longer touches the text.
  Localization::SetLanguage("English");
  EXPECT_EQ(At<Text>(".")->text(), "12");
  EXPECT_EQ(At<Text>(".")->layout().glyphs().size(), 2U);
}

TEST_F(UiTest, TextShrinksAgainWhenItsBoxChanges) {
  Build(R"({"name": "root", "size": [900, 40],
    "components": {"Text": {"text": "a rather long caption", "fontSize": 30, "minSize": 10}}})");
  EXPECT_EQ(At<Text>(".")->layout().fontSize(), 30);
  root->SetSize({150, 40});
  EXPECT_LT(At<Text>(".")->layout().fontSize(), 30);
}

}  // namespace
