// The kinds of red dot, and what the check of one dot is told.
#pragma once

#include "client/util/arguments.h"
#include "game/core/namespaces.h"

namespace Assets::mgr::hot {

// Not an enum class: screens and rows pass the kind on as an int.
enum HotType {
  Home_PlantUp,
  Home_Flair,
  Home_Shop,
  Home_Equip,
  Home_Summer,
  Home_Sign,
  PlantLevel_Item,
  PlantLevel_UP,
  Lottery_Plant,
  Lottery_Equip
};

class HotParam {
 public:
  static HotParam Create() { return {}; }

  HotParam& Type(int type) {
    HotType = type;
    return *this;
  }
  HotParam& Args(Arguments args) {
    _args = std::move(args);
    return *this;
  }

  // A default T beyond the last argument.
  template <class T>
  T GetArgs(int index) const {
    return index < _args.size() ? _args.Get<T>(index) : T{};
  }

  int HotType = 0;
  float OffSetX = 0;
  float OffSetY = 0;

 private:
  Arguments _args;
};

}  // namespace Assets::mgr::hot
