// Plant levels, talents and merges.
#pragma once

#include "engine/base/math.h"
#include "game/core/config/unit_rows.h"
#include "game/core/constants/enums.h"
#include "game/core/data/item_pair.h"
#include "game/core/namespaces.h"

namespace HotFix::helper::GameHelper {

// HeroCfg::Type of the plants that are listed and dealt as cards.
inline constexpr int kOrdinaryPlant = 1;

// 0 when not owned. A stored level beyond the highest, or below 0, is put right.
int GetPlantLevel(int id);
bool IsPlantOpen(int id);
// The unlock's price at level 0, else gold and then fragments. Empty when the tables name no price.
ItemList GetPlantUpNeed(int plantId);
// It is below the highest level and its price is in the bag.
bool IsPlantCanLevelUp(int id);
inline bool IsPlantCanLevelUp(const HeroCfg& heroCfg) { return IsPlantCanLevelUp(heroCfg.id); }

// The sum of the active talents of that kind, with their multipliers.
int GetInBornAddAttributeValue(InBornType type);

// What `srcId` on a cell and `targetId` dropped onto it merge into, or 0.
int GetComposeTarget(int targetId, int srcId);
// The ordinary plants that merge when dropped onto `targetId`.
IntList GetAllCanComposeHeroInBaseType(int targetId);

// The plant's muzzles, or null.
const std::vector<Vec2>* GetBulletPosition(int plantId);

}  // namespace HotFix::helper::GameHelper
