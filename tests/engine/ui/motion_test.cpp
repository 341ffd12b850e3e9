#include "engine/ui/canvas.h"
#include "engine/ui/skeleton_view.h"
#include "engine/ui/tween_animation.h"
#include "tests/engine/ui/ui_test.h"
#include "tests/support/test_figure.h"

namespace {

class SkeletonViewTest : public UiTest {
 protected:
  Ref<SkeletonView> Make(std::string_view json) {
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
  EXPECT_EQ(picture.vertices()[0].color, Color(1.5, 1.5, 1.5, 1));
}

TEST_F(SkeletonViewTest, FitsItsRectangleAroundTheFigureWithoutMovingIt) {
  Make(R"({"position": [100, 0], "size": [5, 5], "components": {"SkeletonView": {"figure": "dummy"}}})")
      ->FitToBounds();
  EXPECT_THAT(BoundsOf("."), Spans(80, 0, 150, 100));
  EXPECT_EQ(root->worldPosition(), Vec2(100, 0));
}

TEST_F(SkeletonViewTest, MayBeDestroyedInItsOwnEvent) {
  const Playback attack = Make(R"({"components": {"SkeletonView": {"figure": "dummy"}}})")
                              ->Play("attack", false)
                              .OnEvent([&](const std::string&) { Destroy(root); });
  world.Run(2);
  EXPECT_TRUE(attack.ended());
  EXPECT_FALSE(attack.completed());
}

class TweenAnimationTest : public UiTest {
 protected:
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
    EXPECT_EQ(x(), 650);
    world.Run(0.2);
  }
  root->SetSize({1200, 500});
  EXPECT_FALSE(Find("slide")->complete());
  world.Run(0.2);
  EXPECT_TRUE(Find("slide")->complete());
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
  EXPECT_EQ(root->localScale(), Vec2(2));
  world.Run(1);
  EXPECT_EQ(root->localScale(), Vec2(4));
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
  EXPECT_LT(root->localScale().x, 1);
  world.Run(1.25);
  EXPECT_NEAR(root->localScale().x, 2, 0.01);
}

}  // namespace
