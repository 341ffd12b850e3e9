// Shows a price as an icon and a number.
#pragma once

#include "engine/scene/game_object.h"
#include "game/core/namespaces.h"

class AssetLoader;

namespace HotFix::helper::GameHelper {

// Fills the children "icon" and "cost" of `go`. The number is red when the bag holds less.
void SetIconAndCostNum(AssetLoader& loader, Ref<GameObject> go, int id, int count);

}  // namespace HotFix::helper::GameHelper
