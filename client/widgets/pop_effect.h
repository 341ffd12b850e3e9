// The pop with which a panel or a tip appears.
#pragma once

#include "engine/scene/game_object.h"

// Swells `go` and settles it at scale 1. `callback`, if any, runs while it is still growing.
void Pop(Ref<GameObject> go, Action callback = {});
