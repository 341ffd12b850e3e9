/*
 * Looks through a list's cells in order for one whose position is within reach of a world
 * position; where reaches overlap, the lower index wins.
 */
#include "game/widgets/drop_index.h"

namespace HotFix::helper::GameHelper {
namespace {

// Half sizes: a cell catches points in a box of 120 by 150 around its position, edges excluded.
constexpr Vec2 kReach{60, 75};

}  // namespace

bool IsInBoxArea(Ref<GameObject> cell, const UIGoList& goList, Vec2 pos) {
  // Both points must be in the list's space, so the cell has to be a direct child of the list's
  // object.
  const Vec2 distance = glm::abs(goList.object().ToLocal(pos) - cell->localPosition());
  return distance.x < kReach.x && distance.y < kReach.y;
}

int GetPlantChooseDropIndex(Ref<UIGoList> goList, Vec2 pos) {
  for (int i = 0; i < goList->count(); ++i) {
    if (IsInBoxArea(goList->At(i), *goList, pos)) return i;
  }
  return -1;
}

}  // namespace HotFix::helper::GameHelper
