// What kind of thing an item id names.
#pragma once

#include "game/core/namespaces.h"

namespace HotFix::helper::GameHelper {

bool IsPlant(int id);
bool IsRandomFragItem(int id);
bool IsEquip(int id);
bool IsGoldOrDiamond(int id);
// A plant item whose plant is owned, so that it would turn into fragments.
bool IsChangeHero2Frag(int id);

}  // namespace HotFix::helper::GameHelper
