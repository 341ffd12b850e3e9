// A player who does what the tutorial shows, going by nothing but its hand.
#pragma once

#include "tools/playtest/driver.h"

namespace Tutorial {

// The step that is waiting for the player, or 0.
int CurrentStep();
// Fails when the step does not end.
void FollowStep(Driver& driver);
// Until no step is waiting.
void Follow(Driver& driver);

}  // namespace Tutorial
