/*
 * Plays the animations of a small test figure and checks which callbacks fire, in what order, and
 * where the figure's bounds end up. Time moves only when a test calls Advance, so each one picks
 * its own frame lengths. Callbacks write to a shared list, which is compared as a whole. The world
 * is stepped only where a coroutine waits for a playback.
 */
#include "engine/animation/skeleton.h"

#include "engine/scene/world.h"
#include "tests/support/run_test.h"
#include "tests/support/test_figure.h"

namespace {

using testing::ElementsAre;

class SkeletonTest : public RunTest {
 protected:
  SkeletonTest() { skeleton->SetData(TestFigure()); }

  // A handler that a test sets on the returned playback takes the place of the one set here, while
  // the other stays.
  Playback Attack(bool loop) {
    return skeleton->Play("attack", loop)
        .OnEvent([this](const std::string& name) { fired.push_back(name); })
        .OnComplete([this] { fired.emplace_back("end"); });
  }
  float left() const { return skeleton->Bounds().min.x; }

  // Declared before the skeleton, so it is destroyed after it.
  World world;
  std::unique_ptr<Skeleton> skeleton = std::make_unique<Skeleton>();
  std::vector<std::string> fired;
};

TEST_F(SkeletonTest, FiresEachEventAndCompletionOnceHoweverLongTheFrames) {
  for (const int frames : {1, 3, 135}) {
    for (const bool loop : {false, true}) {
      fired.clear();
      Attack(loop);
      for (int frame = 0; frame < frames; ++frame) skeleton->Advance(2.25F / static_cast<float>(frames));
      std::vector<std::string> expected{"aim", "shoot", "end"};
      // 2.25 s hold two whole passes and reach the "aim" of a third, but not its "shoot".
      if (loop) expected.insert(expected.end(), {"aim", "shoot", "end", "aim"});
      EXPECT_EQ(fired, expected) << frames << " frames";
    }
  }
}

TEST_F(SkeletonTest, FreezingInAnEventHoldsBackTheRestUntilItThaws) {
  const Playback attack = Attack(false).OnEvent([this](const std::string& name) {
    fired.push_back(name);
    skeleton->SetFrozen(name == "aim");
  });
  skeleton->Advance(0.75F);
  // However long, a frame spent frozen fires nothing.
  skeleton->Advance(5);
  EXPECT_THAT(fired, ElementsAre("aim"));
  skeleton->SetFrozen(false);
  skeleton->Advance(0.25F);
  EXPECT_THAT(fired, ElementsAre("aim", "shoot", "end"));
  EXPECT_TRUE(attack.completed());
}

Task<bool> AwaitPlayback(Playback playback) { co_return co_await playback; }

TEST_F(SkeletonTest, WhatReplacesAnAnimationDropsItsCallbacksEvenFromWithinOne) {
  // The last replacement destroys the skeleton inside its own Advance. It must stay last, since
  // the others still need the skeleton.
  const std::vector<Action> replacements{[&] { skeleton->Play("idle", true); },
                                         [&] { skeleton->PlayEmpty(); },
                                         [&] { skeleton->SetData(TestFigure()); }, [&] { skeleton.reset(); }};
  for (const Action& replace : replacements) {
    const Task<bool> wait = AwaitPlayback(Attack(false).OnEvent([&](const std::string&) { replace(); }));
    skeleton->Advance(2);
    // Gives the waiting coroutine its turn to resume.
    world.Step();
    ASSERT_TRUE(wait.done());
    EXPECT_FALSE(wait.await_resume());
  }
  EXPECT_THAT(fired, ElementsAre());
}

TEST_F(SkeletonTest, CountsAsCompletedWhenItsCompletionStartsTheNext) {
  const Task<bool> wait = AwaitPlayback(Attack(false).OnComplete([&] { skeleton->Play("idle", true); }));
  skeleton->Advance(1);
  world.Step();
  ASSERT_TRUE(wait.done());
  // The wait gives true although "idle" has replaced the attack by then, because the completion
  // came first.
  EXPECT_TRUE(wait.await_resume());
}

TEST_F(SkeletonTest, AChildTurnsAboutItsPivotMovesWithItsParentAndShowsOnlyInItsSkin) {
  Attack(false);
  skeleton->Advance(3);
  EXPECT_NEAR(skeleton->Bounds().max.x, 80, 0.01);
  EXPECT_NEAR(skeleton->Bounds().max.y, 110, 0.01);
  skeleton->SetSkin("bare");
  // Without the child of the "armed" skin, the top drops from 110 to 100.
  EXPECT_EQ(skeleton->Bounds(), (Rect{{40, 0}, {80, 100}}));
}

TEST_F(SkeletonTest, TheEmptyAnimationHoldsThePoseAndTheNextFadesOutOfIt) {
  Attack(true);
  skeleton->Advance(0.5F);
  skeleton->PlayEmpty();
  skeleton->Advance(0.25F);
  EXPECT_FLOAT_EQ(left(), 10);
  skeleton->Play("idle", true);
  skeleton->Advance(0.05F);
  // Strictly between the held 10 and the -20 of "idle", so the pose is blended and does not jump.
  EXPECT_THAT(left(), testing::AllOf(testing::Lt(9), testing::Gt(-19)));
  skeleton->Advance(0.2F);
  EXPECT_FLOAT_EQ(left(), -20);
}

TEST_F(SkeletonTest, AnUnknownNameFailsAndChangesNothing) {
  const Playback attack = Attack(false);
  EXPECT_THAT([&] { skeleton->Play("dance", true); }, FailsNaming("dummy has no animation \"dance\""));
  EXPECT_THAT([&] { skeleton->SetSkin("gold"); }, FailsNaming("dummy has no skin \"gold\""));
  EXPECT_FALSE(attack.ended());
  EXPECT_EQ(skeleton->skin(), "armed");
}

}  // namespace
