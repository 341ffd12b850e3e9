/*
 * Plays skeleton figures and tween animations on objects built from JSON, and checks where they
 * stand after a given time. The skeleton tests create their view from a template whose figure is
 * supplied by a callback, and compare its bounds with what is drawn. The tween tests find an
 * animation by its id, drive it with Restart, PlayBackward, PlayForward or Pause, and read the
 * value off the object. How far each Run goes matters, as many checks fall in the middle of a
 * motion.
 */
#include <fmt/format.h>

#include "engine/ui/canvas.h"
#include "engine/ui/skeleton_view.h"
#include "engine/ui/tween_animation.h"
#include "tests/engine/ui/ui_test.h"
#include "tests/support/test_figure.h"

namespace {

class SkeletonViewTest : public UiTest {
 protected:
  Ref<SkeletonView> Make(std::string_view json) {
    // The callback hands out the test figure whatever it is asked for, so no asset has to be in a
    // package.
    root = Instantiate(Template::Parse("root", json, [](auto, auto) { return TestFigure(); })->root());
    return At<SkeletonView>(".");
  }
};

TEST_F(SkeletonViewTest, PlaysWhatItsTemplateNamesInItsColour) {
  Make(
      R"({"components": {"SkeletonView": {"figure": "dummy", "skin": "bare", "animation": "attack", "loop": false,
                                           "color": [1.5, 1.5, 1.5, 2]}}})");
  world.Run(1.5);
  const DrawList picture = Picture();
  ASSERT_EQ(picture.vertices().size(), 4);
  EXPECT_EQ(picture.vertices()[0].position, Vec2(40, 100));
  // The alpha of 2 is limited to 1, but the colours may go beyond 1.
  EXPECT_EQ(picture.vertices()[0].color, Color(1.5, 1.5, 1.5, 1));
}

TEST_F(SkeletonViewTest, FitsItsRectangleAroundTheFigureWithoutMovingIt) {
  Make(R"({"position": [100, 0], "size": [5, 5], "components": {"SkeletonView": {"figure": "dummy"}}})")
      ->FitToBounds();
  // The figure reaches from -20 to 50 around its origin at x = 100. The size of 5 by 5 is
  // replaced, and the position stays.
  EXPECT_THAT(BoundsOf("."), Spans(80, 0, 150, 100));
  EXPECT_EQ(root->worldPosition(), Vec2(100, 0));
}

// The figure stands 30 below the origin here, so that shrinking about the origin would lift its feet. In its
// attack it reaches 80 to the right, though only 50 at rest.
TEST_F(SkeletonViewTest, AFittingViewShrinksAFigureTooBigForItsRectangleAboutItsFeet) {
  const std::shared_ptr<SkeletonData> sunk = TestFigure();
  for (SkeletonData::Part& part : sunk->parts) part.rect.min.y -= 30, part.rect.max.y -= 30;
  // The pivot has to sink along with the parts, or the bone would turn them about a point 30 too
  // high.
  sunk->bones[1].pivot.y -= 30;
  const struct {
    std::string_view room;
    std::string_view animation;
    Rect drawn;
  } cases[]{
      {R"("size": [200, 400])", "idle", {{-20, -30}, {50, 70}}},
      {R"("size": [80, 400])", "idle", {{-16, -30}, {40, 50}}},
      {R"("size": [200, 60], "pivot": [0.5, 0])", "idle", {{-18, -30}, {45, 60}}},
      {R"("size": [120, 400])", "attack", {{-15, -30}, {37.5, 45}}},
  };
  for (const auto& [room, animation, drawn] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", room, animation));
    const std::string json = fmt::format(
        R"({{{}, "components": {{"SkeletonView": {{"figure": "dummy", "animation": "{}", "fit": true}}}}}})",
        room, animation);
    root = Instantiate(Template::Parse("root", json, [&](auto, auto) { return sunk; })->root());
    const Ref<SkeletonView> view = At<SkeletonView>(".");
    EXPECT_THAT(view->Bounds(), Spans(drawn.min.x, drawn.min.y, drawn.max.x, drawn.max.y));
    const DrawList list = Picture();
    // Starts inside out, so that the first vertex replaces both corners.
    Rect picture{Vec2(1e9F), Vec2(-1e9F)};
    for (const auto& vertex : list.vertices()) picture = picture.Union({vertex.position, vertex.position});
    EXPECT_THAT(picture, Spans(drawn.min.x, drawn.min.y, drawn.max.x, drawn.max.y));
    Destroy(root);
    // Lets the destroyed view go before the next case draws its own picture.
    world.Step();
  }
}

TEST_F(SkeletonViewTest, MayBeDestroyedInItsOwnEvent) {
  const Playback attack = Make(R"({"components": {"SkeletonView": {"figure": "dummy"}}})")
                              ->Play("attack", false)
                              .OnEvent([&](const std::string&) { Destroy(root); });
  world.Run(2);
  // The playback handle outlives its view: it reports an end, but no completion.
  EXPECT_TRUE(attack.ended());
  EXPECT_FALSE(attack.completed());
}

class TweenAnimationTest : public UiTest {
 protected:
  // Returns an empty Ref when no animation below the root has the id.
  Ref<TweenAnimation> Find(std::string_view id) {
    for (const Ref<TweenAnimation>& animation : root->GetComponentsInChildren<TweenAnimation>()) {
      if (animation->id() == id) return animation;
    }
    return {};
  }
};

TEST_F(TweenAnimationTest, RepeatsWithoutDriftThroughRestartsAndAResize) {
  Build(
      R"({"size": [1000, 500], "children": [{"name": "bar", "anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "position": [-50, 0],
    "components": {"TweenAnimation": {"id": "slide", "value": [200, 0], "relative": true, "from": true, "delay": 0.1}}}]})");
  const auto x = [&] { return root->Child("bar")->worldPosition().x; };
  for (int round = 0; round < 3; ++round) {
    Find("slide")->Restart();
    // The bar rests at 500 - 50 = 450, and "from" makes it start 200 to the right of that. Every
    // round stops partway, so a start reckoned from the current place would drift away from 650.
    EXPECT_EQ(x(), 650);
    world.Run(0.2);
  }
  root->SetSize({1200, 500});
  EXPECT_FALSE(Find("slide")->complete());
  world.Run(0.2);
  EXPECT_TRUE(Find("slide")->complete());
  // The wider root moves the resting place to 600 - 50 = 550 in mid motion, and the animation must
  // end there. Played backward it therefore returns to 750.
  EXPECT_EQ(x(), 550);

  Find("slide")->PlayBackward();
  world.Run(0.1);
  Find("slide")->Pause();
  const float paused = x();
  world.Run(1);
  EXPECT_EQ(x(), paused);
  Find("slide")->PlayBackward();
  world.Run(0.25);
  EXPECT_EQ(x(), 750);
  Find("slide")->PlayForward();
  world.Run(0.35);
  EXPECT_EQ(x(), 550);
}

TEST_F(TweenAnimationTest, SeveralOnOneObjectShareItsRestingValue) {
  Build(R"({"scale": 2, "components": {
    "TweenAnimation#in": {"id": "in", "kind": "scale", "value": 0, "from": true},
    "TweenAnimation#out": {"id": "out", "kind": "scale", "value": 4},
    "TweenAnimation#fade": {"id": "fade", "kind": "fade", "value": 0.5}}})");
  Find("in")->Restart();
  Find("fade")->Restart();
  world.Run(0.1);
  Find("out")->Restart();
  // "in" had grown the scale only partway from 0, yet "out" starts from the resting value of 2 and
  // not from what it finds.
  EXPECT_EQ(root->localScale(), Vec2(2));
  world.Run(1);
  EXPECT_EQ(root->localScale(), Vec2(4));
  // Starting another kind of animation did not stop the fade.
  EXPECT_EQ(At<CanvasGroup>(".")->alpha, 0.5F);
}

TEST_F(TweenAnimationTest, AnEndlessOneGoesOnAfterAnEntrance) {
  Build(R"({"components": {
    "TweenAnimation#in": {"id": "in", "kind": "scale", "value": 0, "from": true, "duration": 0.5},
    "TweenAnimation#pulse": {"kind": "scale", "value": 2, "duration": 1, "loops": -1, "loopType": "yoyo", "autoplay": true}}})");
  world.Run(0.25);
  EXPECT_GT(root->localScale().x, 1.2);
  Find("in")->Restart();
  world.Run(0.25);
  // The entrance takes over the scale from the running pulse: halfway from 0 to 1 it is still
  // below 1.
  EXPECT_LT(root->localScale().x, 1);
  world.Run(1.25);
  // The entrance needs 0.25 more seconds; the remaining second takes the pulse from its beginning
  // at 1 to its peak at 2.
  EXPECT_NEAR(root->localScale().x, 2, 0.01);
}

}  // namespace
