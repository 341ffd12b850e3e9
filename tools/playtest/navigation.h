// Finding one's way about the screens.
#pragma once

#include <optional>
#include <string>

#include "tools/playtest/driver.h"

namespace Navigation {

// The topmost screen but for the tutorial, the top bar and the tips; empty before there is one.
std::string FrontScreen();
// A point at which a tap reaches the control, if anything of it is uncovered.
std::optional<Vec2> TapPoint(Ref<GameObject> control);
// Leaves the front screen by its own way out. False when none can be tapped yet.
bool LeaveFrontScreen(Driver& driver);
// Leaves screen after screen, and sits through any lesson. Fails when that does not lead home.
void ReturnHome(Driver& driver);

}  // namespace Navigation
