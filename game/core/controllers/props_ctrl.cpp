/*
 * Keeps the item counts of PropsModel and builds the resource offers and draws on top of them.
 * Additions and payments change the same map through RequestAddItem and RequestReduceItem, which
 * also announce gold and diamonds. Plant items take another way: they become a level in PlantCtrl
 * or fragments in the bag. Init must run before the counts are used.
 */
#include "game/core/controllers/props_ctrl.h"

#include <algorithm>
#include <limits>

#include "client/windows/ui_manager.h"
#include "game/core/config/game_data_mgr.h"
#include "game/core/controllers/plant_ctrl.h"
#include "game/core/game_event_id.h"
#include "game/core/models/game_mgr.h"
#include "game/core/rules/draws.h"
#include "game/core/rules/equipment.h"
#include "game/core/rules/items.h"
#include "game/core/screens.h"

namespace Assets::mgr::ctrl {
namespace {

constexpr int kGoldOfferRow = 1;
constexpr int kDiamondOfferRow = 2;
constexpr int kOffersPerDay = 5;
constexpr int kSunPerOffer = 100;

// A count stops at the end of its range: wrapping round would turn a fortune into a debt.
int64_t AddWithinRange(int64_t& count, int64_t change) {
  using Limits = std::numeric_limits<int64_t>;
  // The count is limited before the change is added, so the sum itself cannot overflow. With a
  // count of max - 5 and a change of 10, the count is first lowered to max - 10 and ends at max.
  return count = change > 0 ? std::min(count, Limits::max() - change) + change
                            : std::max(count, Limits::min() - change) + change;
}

int ClaimsToday(GetResType type) { return ValueOf(ModelOf<RoleModel>().GetResCount, static_cast<int>(type)); }

}  // namespace

void PropsCtrl::Init() { _model = &ModelOf<PropsModel>(); }

void PropsCtrl::RequestAddItem(int id, int64_t count, bool fly) {
  // A plant is unlocked or exchanged once, whatever the count, and `fly` has no effect on it.
  if (GameHelper::IsPlant(id)) return RequestAddPlant(id);
  AddWithinRange(_model->PropMap[id], count);
  if (fly && GameHelper::IsGoldOrDiamond(id)) GameEvent::Send(GameEventId::MoneyChange, id, count);
}

void PropsCtrl::RequestAddPlant(int id) {
  if (!GameHelper::IsChangeHero2Frag(id)) return PlantCtrl::Instance().RequestAddHero(id);
  const auto& plant = GameDataMgr::Require<HeroCfg>(GameDataMgr::Require<ItemCfg>(id).HeroID);
  // Goes back through RequestAddItem, so the fragments are counted like other items, but without a
  // MoneyChange event.
  RequestAddItem(ItemPair::From(plant.ChangeFragment), false);
}

void PropsCtrl::RequestReduceItem(int id, int64_t count) {
  // An item that reaches exactly 0 leaves the map, so that the bag lists do not show it.
  if (AddWithinRange(_model->PropMap[id], -count) == 0) _model->PropMap.erase(id);
  // The amount is negative here, which lets listeners tell spending from income.
  if (GameHelper::IsGoldOrDiamond(id)) GameEvent::Send(GameEventId::MoneyChange, id, -count);
}

void PropsCtrl::RequestGetResource(GetResType type) {
  if (type == GetResType::Gold || type == GetResType::Diamond) {
    ClaimCurrency(type);
  } else if (type == GetResType::Sun) {
    ModelOf<BattleModel>().RemainSun += kSunPerOffer;
    GameEvent::Send(GameEventId::BattleSunChange);
  } else {
    GameEvent::Send(GameEventId::TornadoUse);
  }
}

std::optional<ItemPair> PropsCtrl::NextResourceOffer(GetResType type) {
  const int amount = ResourceOfferAmount(type);
  // The amount alone cannot show that the day is used up, because it stays at the last offer's
  // value; the claims are tested as well.
  if (amount == 0 || ClaimsToday(type) >= kOffersPerDay) return std::nullopt;
  return ItemPair{type == GetResType::Gold ? PropsId::Gold : PropsId::Diamond, amount};
}

int PropsCtrl::ResourceOfferAmount(GetResType type) {
  const auto* row =
      GameDataMgr::GetDataById<ParamsCfg>(type == GetResType::Gold ? kGoldOfferRow : kDiamondOfferRow);
  // The claims so far are the index of the next offer: after 2 claims it is value[2], the third.
  // After 5 the index stays at 4, the last offer.
  return row ? ValueAt(row->value, std::min(ClaimsToday(type), kOffersPerDay - 1)) : 0;
}

void PropsCtrl::ClaimCurrency(GetResType type) {
  const std::optional<ItemPair> offer = NextResourceOffer(type);
  if (!offer) return;
  // Counted only after the offer is fixed, since the count selects the amount, and before the
  // event of RequestAddItem, so that its listeners already see the next offer.
  ++ModelOf<RoleModel>().GetResCount[static_cast<int>(type)];
  RequestAddItem(*offer, true);
}

void PropsCtrl::RequestDraw(int id) {
  const int cost = GameHelper::GetDrawCostById(id);
  // A draw that costs 0 skips both this test and the payment below.
  if (cost != 0 && !CheckItemEnough(PropsId::Diamond, cost)) {
    UIManager::Instance().ShowWindow<UIGetResource>(true, GetResType::Diamond);
    return;
  }
  // The pick comes first: should the tables fail it, nothing has been paid.
  const ItemPair reward = GameHelper::RandomRewardByDrawId(id, GameHelper::GetDrawProtectRemain(id) == 1);
  if (cost != 0) RequestReduceItem(PropsId::Diamond, cost);
  // Follows the choice of cost and reward, because it changes the counters and free flags of the
  // draws. Listeners of DrawSuccess find them updated.
  CountDraw(id);
  // The event carries the reward; this method does not put it in the bag itself.
  GameEvent::Send(GameEventId::DrawSuccess, reward);
}

void PropsCtrl::CountDraw(int id) {
  ++_model->LotteryCount[id];
  switch (id) {
    case DrawConstant::GoldPlantId: ++_model->KingPlantCount; break;
    // Both parts of the progress start again from 0 for the next king draw.
    case DrawConstant::KingPlantId: _model->KingPlantCount = _model->KingProcessCount = 0; break;
    case DrawConstant::NormalEquip: _model->LotteryEquipFree = false; break;
    case DrawConstant::NormalPlantId:
    // The tutorial's draw uses up the same free plant draw as the normal one.
    case DrawConstant::GuidePlantId: _model->LotteryPlantFree = false; break;
    default: break;
  }
}

bool PropsCtrl::CheckItemEnough(const ItemList& pairs) const {
  // Each pair is compared with the full count on its own, so an item should appear once in the
  // list: with 5 held, two pairs of 3 would both pass.
  return std::ranges::all_of(pairs, [this](ItemPair pair) { return CheckItemEnough(pair); });
}

ItemList PropsCtrl::GetAllEquip(bool sort) const {
  ItemList pieces;
  for (const auto& [id, count] : _model->PropMap) {
    if (count != 0 && GameHelper::IsEquip(id)) pieces.push_back({id, static_cast<int>(count)});
  }
  if (sort) GameHelper::SortEquipBestFirst(pieces);
  return pieces;
}

ItemList PropsCtrl::GetAllEquipByPos(int pos) const {
  ItemList pieces;
  for (const auto& [id, count] : _model->PropMap) {
    // The lookup does two jobs: an item without an EquipCfg row is no equipment and is skipped,
    // and the row gives the type to compare, counted from 1.
    const auto* row = GameDataMgr::GetDataById<EquipCfg>(id);
    if (row && row->Type == pos) pieces.push_back({id, static_cast<int>(count)});
  }
  return pieces;
}

}  // namespace Assets::mgr::ctrl
