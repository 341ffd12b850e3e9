// So many of one item: a reward, a price or an entry of the bag.
#pragma once

#include <vector>

struct ItemPair {
  int id = 0;
  int count = 0;

  // A table's [id, count] column. What a short list lacks is 0.
  static ItemPair From(const std::vector<int>& column) {
    return {column.empty() ? 0 : column[0], column.size() < 2 ? 0 : column[1]};
  }

  bool operator==(const ItemPair&) const = default;
};

using ItemList = std::vector<ItemPair>;
