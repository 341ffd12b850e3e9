/*
 * Counts and finds heroes in a formation's places, and writes those places as comma-separated text
 * and reads them back.
 */
#include "game/core/spare/formation_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/base/log.h"
#include "game/core/data/fields.h"

namespace HotFix::helper::strut {

int FormationData::HeroCount() const {
  return static_cast<int>(std::ranges::count_if(HeroList, [](int64_t id) { return id != 0; }));
}

int FormationData::FindHero(int64_t heroId) const {
  const auto* place = std::ranges::find(HeroList, heroId);
  return place == HeroList.end() ? -1 : static_cast<int>(place - HeroList.begin());
}

void FormationData::OnBeforeSerialize() { heroListStr = fmt::format("{}", fmt::join(HeroList, ",")); }

void FormationData::OnAfterDeserialize() {
  // Ids are read into a copy, and HeroList is replaced only after the last one has passed, so a
  // bad text leaves the team as it was.
  auto heroes = HeroList;
  size_t place = 0;
  for (const std::string_view id : Fields(heroListStr).Texts()) {
    if (place == heroes.size()) Fail("the formation \"{}\" has too many heroes", heroListStr);
    const auto [end, error] = std::from_chars(id.begin(), id.end(), heroes[place++]);
    // from_chars stops at the first foreign character without an error; the check of end is what
    // rejects "12x".
    if (error != std::errc() || end != id.end()) Fail("\"{}\" is no hero id", id);
  }
  HeroList = heroes;
}

}  // namespace HotFix::helper::strut
