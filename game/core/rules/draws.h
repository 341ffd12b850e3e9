// What a draw costs and yields. Ids are those of DrawConstant.
#pragma once

#include <string>

#include "game/core/data/item_pair.h"
#include "game/core/namespaces.h"

namespace HotFix::helper::GameHelper {

// Every so many draws of one id, the reward comes from the protected library.
inline constexpr int kDrawProtectPeriod = 5;

// In diamonds. Draws that are paid in videos cost none.
int GetDrawCostById(int id);
// The draws up to and including the next protected one.
int GetDrawProtectRemain(int drawId);
std::string GetDrawProtectRemainDesc(int drawId);
// These fail when the tables leave nothing to pick.
ItemPair RandomRewardByDrawId(int id, bool special);
ItemPair RandomRewardOfLibrary(int libraryId);
bool IsKingPlantOpen();

}  // namespace HotFix::helper::GameHelper
