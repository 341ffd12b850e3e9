// Rolls the rewards and chances that the tables describe.
#pragma once

#include <optional>
#include <string_view>

#include "game/core/data/item_pair.h"
#include "game/core/namespaces.h"

namespace HotFix::helper::GameHelper {

// Rolls "item,count,percent;...", opening packs.
ItemList GetRewardByString(std::string_view reward);
// The same, but a pack stays a pack: what a zombie drops.
ItemList RandomReward(std::string_view str);
// Opens `count` packs of item `id`, each for one item. Nothing when the item is no pack.
std::optional<ItemList> GetDropReward(int id, int count);
// 0 when there is nothing to pick.
int RandomItemIdByDropId(int dropId);
// One entry of one of these draw libraries.
std::optional<ItemPair> GetFirstBoxReward(const std::vector<int>& firstBox);
// How many of the tries of "percent,tries" succeed, but at least 1.
int RandomAttackTimes(std::string_view data);

}  // namespace HotFix::helper::GameHelper
