/*
 * Turns the text of a member list into pairs of name and number, which both lookups search from
 * the front, so the first match wins.
 */
#include "game/core/data/name_list.h"

#include <algorithm>

#include "game/core/data/fields.h"

NameList::NameList(std::string_view source) {
  int number = 0;
  for (const std::string_view member : Fields(source).Texts()) {
    const Fields sides(member, '=');
    // A written number restarts the count: "A, B = 7, C" gives 0, 7 and 8.
    if (sides.size() > 1) number = sides.Int(1);
    _entries.push_back({sides.Text(0), number++});
  }
}

std::string_view NameList::NameOf(int number) const {
  const auto entry = std::ranges::find(_entries, number, &Entry::number);
  return entry == _entries.end() ? std::string_view() : entry->name;
}

std::optional<int> NameList::NumberOf(std::string_view name) const {
  const auto entry = std::ranges::find(_entries, name, &Entry::name);
  return entry == _entries.end() ? std::nullopt : std::optional(entry->number);
}
