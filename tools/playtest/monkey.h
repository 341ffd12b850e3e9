// Shakes the game with random taps, drags and waits, mostly on live controls.
#pragma once

#include "tools/playtest/driver.h"

// Fails when a count in the bag turns negative, or when the home screen cannot be reached again. It ends
// there.
void RunMonkey(Driver& driver, int actionCount);
