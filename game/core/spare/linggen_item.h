// Three numbers whose meaning depends on a type.
#pragma once

#include <array>

namespace HotFix::helper::strut {

struct LinggenItem {
  explicit LinggenItem(std::array<int, 3> item1) : Item1(item1) {}

  int GetId() const { return Type == 1 ? Item1[0] : 0; }

  int Type = 1;
  std::array<int, 3> Item1;
};

}  // namespace HotFix::helper::strut
