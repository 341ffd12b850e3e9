// Plays a script, a command to a line; see docs/playtest.md.
#pragma once

#include <iosfwd>

#include "tools/playtest/driver.h"

// What the script prints goes to `out`, and the game's warnings to `log`. A failure names the line.
void RunScript(Driver& driver, std::istream& script, std::ostream& out, std::ostream& log);
