// Which board cell a dragged plant is over.
#pragma once

#include "game/widgets/lists/ui_go_list.h"

namespace HotFix::helper::GameHelper {

// `pos` is a world position; the cell's list gives the frame that the reach is measured in.
bool IsInBoxArea(Ref<GameObject> cell, const UIGoList& goList, Vec2 pos);
inline bool IsInBoxArea2(Vec2 pos, Ref<GameObject> cell, const UIGoList& goList) {
  return IsInBoxArea(cell, goList, pos);
}

// The first cell under `pos`, or -1.
int GetPlantChooseDropIndex(Ref<UIGoList> goList, Vec2 pos);
inline int GetPlantDropIndex(Vec2 pos, Ref<UIGoList> goList) { return GetPlantChooseDropIndex(goList, pos); }

}  // namespace HotFix::helper::GameHelper
