// Between two battles: collecting what is due, and spending it. No video is watched.
#pragma once

#include "tools/playtest/campaign/line_up.h"
#include "tools/playtest/driver.h"

namespace Campaign {

// From the home screen and back to it. The plants of `favourites` are the first to be levelled.
void GoShopping(Driver& driver, const LineUp& favourites);

}  // namespace Campaign
