// The lessons of the tutorial.
#pragma once

#include "game/core/namespaces.h"

namespace HotFix::helper::GuideHelper {

// The lesson that a step belongs to; 0 for no step.
int GetGroup(int id);

}  // namespace HotFix::helper::GuideHelper
