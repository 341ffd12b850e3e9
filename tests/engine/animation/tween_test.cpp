/*
 * Runs tweens on one object in a test world and checks where it stands at chosen times and which
 * callbacks have fired. Tweens are created first and move on only when the world runs or steps.
 * Completion notes go into a shared list, so a callback that is missing, doubled or out of order
 * shows up.
 */
#include "engine/animation/tween.h"

#include <gmock/gmock.h>

#include <glm/geometric.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "tests/support/world_test.h"

namespace {

using testing::ElementsAre;

class TweenTest : public WorldTest {
 protected:
  Action Note(std::string what) {
    return [this, what] { notes.push_back(what); };
  }
  float x() const { return object->localPosition().x; }

  Ref<GameObject> object = GameObject::Create("object");
  std::vector<std::string> notes;
};

TEST(Ease, EveryCurveButTheStepIsUnbroken) {
  constexpr int kSteps = 1000;
  // Stops before Ease::Step, which jumps by design, so every other curve must stand before it in
  // the enum.
  for (int ease = 0; ease < static_cast<int>(Ease::Step); ++ease) {
    for (int i = 0; i < kSteps; ++i) {
      const auto at = [&](int step) {
        return Eased(static_cast<Ease>(ease), static_cast<float>(step) / kSteps);
      };
      ASSERT_NEAR(at(i), at(i + 1), 0.05) << kEaseNames[ease] << " at " << i;
    }
  }
}

TEST_F(TweenTest, EasesOutEndsExactlyAndCompletesOnceEvenWhileInactive) {
  object->SetActive(false);
  const Tween tween = Tweens::LocalMove(object, {100.1F, 0}, 1).OnComplete(Note("done"));
  world.Run(0.5);
  // Without SetEase the tween slows towards its end: at half time it has covered 1 - 0.5 x 0.5 =
  // 0.75 of 100.1.
  EXPECT_NEAR(x(), 75.075, 0.01);
  world.Run(0.5);
  EXPECT_EQ(x(), 100.1F);
  EXPECT_FALSE(tween.active());
  world.Run(0.5);
  EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, ReadsItsStartAfterItsDelay) {
  Tweens::LocalMove(object, {24, 0}, 0.2F).SetRelative().SetDelay(0.5F);
  world.Run(0.25);
  // Moved during the delay, so the tween starts from 100 and ends at 124. A start read at creation
  // would have led to 24.
  object->SetLocalPosition({100, 0});
  world.Run(0.5);
  EXPECT_EQ(x(), 124);
}

TEST_F(TweenTest, YoyoCountsEachWayAsALoop) {
  // Four loops are two trips there and back, 0.8 s in all.
  const Tween tween = Tweens::LocalMove(object, {10, 0}, 0.2F).SetLoops(4, LoopType::Yoyo);
  for (const float expected : {10.0F, 0.0F, 10.0F, 0.0F}) {
    EXPECT_TRUE(tween.active());
    world.Run(0.2);
    EXPECT_NEAR(x(), expected, 0.01);
  }
  EXPECT_FALSE(tween.active());
}

TEST_F(TweenTest, TheLaterOfTwoWinsEvenWhenItEndsFirst) {
  Tweens::LocalMove(object, {100, 0}, 1).OnComplete(Note("earlier"));
  Tweens::Rotate(object, -360, 1);
  world.Run(0.1);
  Tweens::Move(object, {-5, 0}, 0.1F);
  world.Run(1);
  // The earlier tween runs on until 1 s and still completes, but no longer sets the position once
  // the later one has taken over.
  EXPECT_EQ(x(), -5);
  EXPECT_EQ(object->localRotation(), -360);
  EXPECT_THAT(notes, ElementsAre("earlier"));
}

TEST_F(TweenTest, IsPausedPlayedAndKilledThroughItsOwnerAlone) {
  const Ref<GameObject> other = GameObject::Create("other");
  Tweens::LocalMove(object, {60, 0}, 1).SetEase(Ease::Linear).OnComplete(Note("killed"));
  Tweens::Scale(other, 2, 0.9F).OnComplete(Note("other"));
  Tweens::Pause(object);
  world.Run(0.25);
  Tweens::Play(object);
  world.Run(0.5);
  Tweens::Kill(object);
  world.Run(1);
  // The paused quarter second does not count: 60 units a second for 0.5 s make 30, and the kill
  // leaves the object there without completing.
  EXPECT_NEAR(x(), 30, 0.01);
  EXPECT_THAT(notes, ElementsAre("other"));
}

TEST_F(TweenTest, WalksAPathThroughItsPointsAtAnEvenPace) {
  const std::vector<Vec2> points{{20, 0}, {100, 0}, {100, 100}};
  Tweens::LocalPath(object, points, 1).SetEase(Ease::Linear);
  float nearestToCorner = 100;
  for (int frame = 0; frame < 60; ++frame) {
    const Vec2 before = object->localPosition();
    world.Step();
    // The straight lines between the points add up to 200, or 3.33 a frame over 60 frames. The
    // curve through them is a little longer.
    EXPECT_NEAR(glm::distance(before, object->localPosition()), 3.4, 0.2);
    nearestToCorner = std::min(nearestToCorner, glm::distance(object->localPosition(), points[1]));
  }
  EXPECT_LT(nearestToCorner, 2);
  EXPECT_EQ(object->localPosition(), points.back());
}

TEST_F(TweenTest, ASequenceStartsEachStepFromWhereTheLastEnded) {
  // The moves take 0 to 0.2 s and 0.4 to 0.6 s, with the interval between them, while inserted
  // steps go by their own times. So "inserted" at 0.15 s fires before "last", though it is added
  // after it.
  Tweens::Sequence(object)
      .Append(Tweens::LocalMove(object, {100, 0}, 0.2F))
      .Insert(0, Tweens::Scale(object, 2, 0.1F).OnComplete(Note("joined")))
      .AppendInterval(0.2F)
      .Append(Tweens::LocalMove(object, {0, 0}, 0.2F).SetEase(Ease::Linear))
      .InsertCallback(0.6F, Note("last"))
      .InsertCallback(0.15F, Note("inserted"))
      .OnComplete(Note("done"));
  world.Run(0.5);
  // Halfway through the way back from 100. Had the second move read its start when it was created,
  // it would stand at 0.
  EXPECT_NEAR(x(), 50, 0.01);
  EXPECT_THAT(notes, ElementsAre("joined", "inserted"));
  world.Run(0.1);
  EXPECT_EQ(x(), 0);
  EXPECT_THAT(notes, ElementsAre("joined", "inserted", "last", "done"));
}

TEST_F(TweenTest, ALongFrameSkipsNoStepOfALoopingSequence) {
  Tweens::Sequence(object)
      .Append(Tweens::LocalMove(object, {7, 0}, 0.01F))
      .InsertCallback(0.01F, Note("pass"))
      .SetLoops(3);
  // One frame of 0.05 s covers all three passes of 0.01 s, and each must still fire its callback.
  world.Step(0.05F);
  EXPECT_EQ(x(), 7);
  EXPECT_THAT(notes, ElementsAre("pass", "pass", "pass"));
}

TEST_F(TweenTest, MayBeKilledOrLoseItsOwnerInItsOwnCallback) {
  // The kill also drops the second callback, though it is due at the same moment.
  Tweens::Sequence(object)
      .InsertCallback(0, [&] { Tweens::Kill(object); })
      .InsertCallback(0, Note("after the kill"));
  world.Step();
  const Tween tween =
      Tweens::Value(object, 0, 1, 0.1F, [&](float) { Destroy(object); }).OnComplete(Note("after the end"));
  world.Run(0.5);
  EXPECT_FALSE(tween.active());
  EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, OneThatFailsIsLoggedOnceAndHoldsUpNoOther) {
  Tweens::Value(object, 0, 1, 1, [](float) { Fail("broken"); });
  Tweens::LocalMove(object, {5, 0}, 0.1F);
  world.Run(0.1);
  EXPECT_EQ(x(), 5);
  // The failing tween would run for many frames, yet leaves a single entry in the log.
  EXPECT_EQ(log.Take().size(), 1);
}

Task<> AwaitTween(Tween tween) { co_await tween; }

TEST_F(TweenTest, AWaitEndsWithTheTweenHoweverThatEnds) {
  const Tween endless = Tweens::Rotate(object, 90, 1).SetLoops(kLoopForever);
  const Task<> forEndless = AwaitTween(endless);
  const Task<> forShort = AwaitTween(Tweens::Scale(object, 2, 0.1F));
  world.Run(3);
  EXPECT_TRUE(forShort.done());
  EXPECT_FALSE(forEndless.done());
  endless.Kill();
  // A killed tween lets its waiter go on, which happens when the world next steps.
  world.Step();
  EXPECT_TRUE(forEndless.done());
}

}  // namespace
