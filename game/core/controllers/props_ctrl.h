// The bag, the two currencies and the draws. Every change of an item's count passes through here.
#pragma once

#include <optional>

#include "client/singletons/singleton.h"
#include "game/core/constants/enums.h"
#include "game/core/data/item_pair.h"
#include "game/core/models/props_model.h"
#include "game/core/namespaces.h"

namespace Assets::mgr::ctrl {

class PropsCtrl : public Singleton<PropsCtrl> {
 public:
  void Init();

  // A plant item counts once: it unlocks its plant, or turns into fragments when that is owned. With `fly`,
  // gold and diamonds send MoneyChange.
  void RequestAddItem(int id, int64_t count, bool fly);
  void RequestAddItem(ItemPair pair, bool fly) { RequestAddItem(pair.id, pair.count, fly); }
  // The caller has checked that there is enough. Gold and diamonds always send MoneyChange.
  void RequestReduceItem(int id, int64_t count);
  void RequestReduceItem(ItemPair pair) { RequestReduceItem(pair.id, pair.count); }

  // Grants a resource offer whose video has been watched.
  void RequestGetResource(GetResType type);
  // What the next gold or diamond offer grants; nothing once the day's claims are used up.
  static std::optional<ItemPair> NextResourceOffer(GetResType type);
  // Its amount, or then that of the day's last claim.
  static int ResourceOfferAmount(GetResType type);

  // Pays, counts and picks. The listener of DrawSuccess puts the reward into the bag. Short of diamonds, it
  // opens the offer of them instead.
  void RequestDraw(int id);

  int64_t GetPropsCount(int id) const { return _model->GetPropCount(id); }
  bool CheckItemEnough(int id, int count) const { return GetPropsCount(id) >= count; }
  bool CheckItemEnough(ItemPair pair) const { return CheckItemEnough(pair.id, pair.count); }
  bool CheckItemEnough(const ItemList& pairs) const;

  // The equipment in the bag; with `sort`, the best first.
  ItemList GetAllEquip(bool sort) const;
  // `pos` is an EquipCfg::Type, from 1.
  ItemList GetAllEquipByPos(int pos) const;

 private:
  void RequestAddPlant(int id);
  void ClaimCurrency(GetResType type);
  void CountDraw(int id);

  PropsModel* _model = nullptr;
};

}  // namespace Assets::mgr::ctrl
