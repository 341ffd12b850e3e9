/*
 * Turns reward texts and drop tables into concrete items by rolling chances. RandomReward rolls a
 * text entry by entry, and GetRewardByString then passes each item won through Opened, where a
 * pack is replaced by what its drop table yields. GetFirstBoxReward joins at that same opening
 * step. Nothing is kept here between calls.
 */
#include "game/core/rules/rewards.h"

#include "game/core/config/game_data_mgr.h"
#include "game/core/data/fields.h"
#include "game/core/data/lookup.h"
#include "game/core/helpers/chance.h"
#include "game/core/rules/draws.h"

namespace HotFix::helper::GameHelper {
namespace {

// What the item comes to in the bag: itself, or what its packs hold.
ItemList Opened(ItemPair item) { return GetDropReward(item.id, item.count).value_or(ItemList{item}); }

}  // namespace

ItemList GetRewardByString(std::string_view reward) {
  ItemList rewards;
  for (const ItemPair item : RandomReward(reward))
    std::ranges::copy(Opened(item), std::back_inserter(rewards));
  return rewards;
}

ItemList RandomReward(std::string_view str) {
  ItemList rewards;
  for (const Fields& entry : Entries(str)) {
    if (MiscHelper::RollPercent(entry.Int(2))) rewards.push_back({entry.Int(0), entry.Int(1)});
  }
  return rewards;
}

std::optional<ItemList> GetDropReward(int id, int count) {
  const auto* item = GameDataMgr::GetDataById<ItemCfg>(id);
  // nullopt means "no pack", and Opened then keeps the item itself. An empty list means a pack
  // whose picks all came to 0, and the item is gone.
  if (!item || item->DropID == 0) return std::nullopt;
  ItemList picks;
  for (int pack = 0; pack < count; ++pack) {
    if (const int pick = RandomItemIdByDropId(item->DropID); pick != 0) picks.push_back({pick, 1});
  }
  return picks;
}

int RandomItemIdByDropId(int dropId) {
  const auto* drop = GameDataMgr::GetDataById<Drop>(dropId);
  if (!drop) return 0;
  std::vector<std::pair<int, int>> weighted;
  // Ids and weights pair up by position: the size before the append is the index of the id being
  // added.
  for (const int id : drop->Reward)
    weighted.emplace_back(id, ValueAt(drop->Weight, static_cast<int>(weighted.size())));
  return MiscHelper::RandomItem(weighted, [](const auto& candidate) { return candidate.second; }).first;
}

std::optional<ItemPair> GetFirstBoxReward(const std::vector<int>& firstBox) {
  if (firstBox.empty()) return std::nullopt;
  const ItemList content = Opened(RandomRewardOfLibrary(MiscHelper::RandomItem(firstBox)));
  return content.empty() ? std::nullopt : std::optional(content.front());
}

int RandomAttackTimes(std::string_view data) {
  const Fields chance(data);
  const int percent = chance.Int(0);
  int hits = 0;
  for (int tries = chance.Int(1); tries > 0; --tries) hits += MiscHelper::RollPercent(percent) ? 1 : 0;
  // "50,3" rolls three times at 50 percent; with no success the result is still 1.
  return std::max(hits, 1);
}

}  // namespace HotFix::helper::GameHelper
