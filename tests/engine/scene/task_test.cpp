/*
 * Steps coroutine tasks and timers through simulated frames and compares what they leave behind:
 * entries in the shared Trace, messages in the log, or local counters. Worker supplies tasks that
 * belong to a component, and the free coroutines await a task, fail, or catch a failure.
 * Trace::Take hands over the entries gathered since the last call, so the order of Run, Step and
 * Take is part of what is tested.
 */
#include "engine/scene/time.h"
#include "engine/scene/timer.h"
#include "tests/support/world_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Worker : public Component {
 public:
  Task<int> Answer(float seconds) {
    co_await Delay(seconds);
    co_return 42;
  }

  Task<> Tick(std::string name, Action then) {
    for (;;) {
      co_await NextFrame();
      Trace::Add(name);
      if (then) then();
    }
  }
};

Task<> Report(Task<int> awaited) {
  const int value = co_await awaited;
  Trace::Add(std::to_string(value));
}

Task<> Break(bool later) {
  if (later) co_await NextFrame();
  Fail("broken");
}

Task<> Survive(bool later) {
  try {
    co_await Break(later);
  } catch (const std::exception& failure) {
    Trace::Add(failure.what());
  }
}

class TaskTest : public WorldTest {
 protected:
  Ref<Worker> worker = GameObject::Create("worker")->AddComponent<Worker>();
};

TEST_F(TaskTest, AResultReachesItsWaiterOnTime) {
  Report(worker->Answer(0.5F));
  // Stops one frame short of the half second, so that the next Step is the very frame in which the
  // value must arrive.
  world.Run(0.5 - World::kFrameTime);
  EXPECT_THAT(Trace::Take(), IsEmpty());
  world.Step();
  EXPECT_THAT(Trace::Take(), ElementsAre("42"));
}

TEST_F(TaskTest, AFailureGoesToTheWaiterOrElseToTheLog) {
  for (const bool later : {false, true}) {
    Survive(later);
    world.Step();
    EXPECT_THAT(Trace::Take(), ElementsAre("broken"));
    EXPECT_THAT(Logged(), IsEmpty());
    Break(later);
    // Nobody awaits these two failures, one called directly and one started as a routine, hence
    // two log entries. The one inside Survive is caught and leaves the log empty.
    worker->StartRoutine(Break(later));
    world.Step();
    EXPECT_THAT(Logged(), ElementsAre("broken", "broken"));
  }
}

TEST_F(TaskTest, WorkEndsWithItsObjectEvenWhenItIsWhatDestroysIt) {
  const Task<> waiter = Report(worker->Answer(0.1F));
  worker->Tick("task", [this] { Destroy(worker->gameObject()); });
  // With interval 0 this fires in the first frame, in which the task runs too. Both destroy the
  // same worker, yet each gets to act once. The 0.1 second answer is cut off, so "42" is never
  // traced, but its waiter still counts as done.
  Timer::Every(worker, 0, [this] {
    Trace::Add("timer");
    Destroy(worker->gameObject());
  });
  world.Run(1);
  EXPECT_THAT(Trace::Take(), ElementsAre("timer", "task"));
  EXPECT_TRUE(waiter.done());
}

TEST_F(TaskTest, OnlyRoutinesStopWhenTheObjectIsHidden) {
  // The routine hides its own object in the first frame and does not resume when the object is
  // shown again; the plain task runs in both frames.
  worker->StartRoutine(worker->Tick("routine", [this] { worker->gameObject()->SetActive(false); }));
  worker->Tick("task", {});
  world.Step();
  worker->gameObject()->SetActive(true);
  world.Step();
  EXPECT_THAT(Trace::Take(), ElementsAre("routine", "task", "task"));
}

TEST_F(TaskTest, ALoopingTimerKeepsItsBeatAndStandsStillWhilePaused) {
  int ticks = 0;
  const Timer timer = Timer::Every(worker, 0.04, [&] { ++ticks; });
  world.Run(1);
  // 1 / 0.04 gives 25 ticks. The paused second adds none, and 0.2 / 0.04 adds 5 more, which makes
  // 30.
  EXPECT_EQ(ticks, 25);
  timer.Pause();
  world.Run(1);
  timer.Resume();
  world.Run(0.2);
  timer.Cancel();
  world.Run(1);
  EXPECT_EQ(ticks, 30);
}

TEST_F(TaskTest, ALongFrameIsCutShortForTimers) {
  std::vector<float> updates;
  const Timer timer =
      Timer::After(worker, 0.08, {}).OnUpdate([&](float elapsed) { updates.push_back(elapsed); });
  // A 10 second step moves the timer by 0.05 at most: the updates are 0.05, then 0.08, where it
  // ends, and the third step brings none. Real time still counts the full 30 seconds.
  for (int i = 0; i < 3; ++i) world.Step(10);
  EXPECT_THAT(updates, ElementsAre(0.05F, 0.08F));
  EXPECT_FALSE(timer.active());
  EXPECT_EQ(Time::real(), 30);
}

}  // namespace
