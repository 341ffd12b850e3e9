// A team of up to six heroes, and its form as text.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace HotFix::helper::strut {

struct FormationData {
  int HeroCount() const;
  // The first such place, or -1.
  int FindEmptyIndex() const { return FindHero(0); }
  int FindHero(int64_t heroId) const;
  void SetHero(int index, int64_t id) { HeroList.at(index) = id; }

  // From HeroList to heroListStr and back. A text that is not six ids at most is a failure and changes
  // nothing.
  void OnBeforeSerialize();
  void OnAfterDeserialize();

  int FormationType = 1;
  std::array<int64_t, 6> HeroList{};  // 0 is an empty place.
  std::string heroListStr;
};

}  // namespace HotFix::helper::strut
