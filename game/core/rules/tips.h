// Speaks to the player through the overlay.
#pragma once

#include <string>

#include "game/core/namespaces.h"

namespace HotFix::helper::GameHelper {

void ShowTipMessage(const std::string& message);
void ShowMask(bool show);

}  // namespace HotFix::helper::GameHelper
