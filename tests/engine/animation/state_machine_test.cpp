/*
 * Collects the calls of bound actions in one string, so that both their number and their order are
 * checked.
 */
#include "engine/animation/state_machine.h"

#include <gtest/gtest.h>

namespace {

enum class Gait { Rise, Walk, Rest };

TEST(StateMachine, EntersEachNewStateOnceAndUpdatesOnlyThePresentOne) {
  StateMachine<Gait> machine;
  std::string steps;
  machine.Bind(
      Gait::Rise, [&] { machine.ChangeState(Gait::Walk); }, [&] { steps += "rising "; });
  machine.Bind(
      Gait::Walk, [&] { steps += "walk "; }, [&] { steps += "walking "; });

  // Runs nothing, as no state is entered yet. Next, Rise moves on to Walk while being entered, so
  // asking for Walk again changes nothing.
  machine.Update();
  machine.ChangeState(Gait::Rise);
  machine.ChangeState(Gait::Walk);
  EXPECT_EQ(machine.lastState(), Gait::Rise);
  machine.Update();
  machine.ChangeState(Gait::Rest);
  machine.Update();

  EXPECT_EQ(steps, "walk walking ");
  EXPECT_EQ(machine.state(), Gait::Rest);
}

}  // namespace
