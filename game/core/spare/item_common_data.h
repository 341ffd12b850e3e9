// What it takes to show an item of any kind.
#pragma once

#include <string>

#include "game/core/texts/color_const.h"

namespace HotFix::conf {

struct ItemCommonData {
  int id = 0;
  std::string atlas;
  std::string sprite;
  ItemQuality quality{};
  std::string name;
  std::string desc;
};

}  // namespace HotFix::conf
