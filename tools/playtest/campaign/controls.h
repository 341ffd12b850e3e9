// Getting a finger onto a control that is still sliding in, or lies somewhere along a list.
#pragma once

#include <functional>
#include <string_view>

#include "tools/playtest/driver.h"

namespace Campaign {

// Looks for a row. Empty while its list has not made it.
using Finder = std::function<Ref<GameObject>()>;

// Waits until the control is at rest and uncovered, and taps it.
void Press(Driver& driver, Ref<GameObject> control);
void Press(Driver& driver, std::string_view path);
// Swipes the scroll view at `listPath` until the row is well inside it.
Ref<GameObject> ScrollTo(Driver& driver, std::string_view listPath, const Finder& find);
// The same for a list that keeps all its rows, of which `rowPath` is one.
Ref<GameObject> ScrollTo(Driver& driver, std::string_view listPath, std::string_view rowPath);

}  // namespace Campaign
