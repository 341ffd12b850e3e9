// The arguments of a dialog that trades one item for another, built by chained calls.
#pragma once

#include "engine/base/log.h"
#include "game/core/data/item_pair.h"

struct CommonBuy {
  static CommonBuy Create() { return {}; }

  CommonBuy& SetSure(Action action) { return Set(SureAction, std::move(action)); }
  CommonBuy& SetCancel(Action action) { return Set(CancelAction, std::move(action)); }
  CommonBuy& SetItem1(ItemPair pair) { return Set(Item1, pair); }
  CommonBuy& SetItem2(ItemPair pair) { return Set(Item2, pair); }

  Action SureAction;
  Action CancelAction;
  ItemPair Item1;
  ItemPair Item2;

 private:
  template <class T>
  CommonBuy& Set(T& field, T value) {
    field = std::move(value);
    return *this;
  }
};
