// Sorting lists and merging maps.
#pragma once

#include <utility>
#include <vector>

#include "client/util/collections.h"
#include "game/core/namespaces.h"

namespace HotFix::helper::MiscHelper {

// Ascending by `key`; equal keys keep their order.
template <class T, class Key>
void SortByFunc(std::vector<T>& list, Key key) {
  ListExtensions::Sort(list, key);
}

// Folds every entry of the maps, in order, into a new map whose entries start at zero.
template <class Combine, class Maps>
typename Maps::value_type MergeDict(Combine newValueFunc, const Maps& dicts) {
  typename Maps::value_type merged;
  for (const auto& dict : dicts) {
    for (const auto& [key, value] : dict) DictExtensions::Merge(merged, key, value, newValueFunc);
  }
  return merged;
}

// A new key takes `value` itself. It serves a message's map field as well as a standard map.
template <class Map, class Combine>
void Merge(Map& dict, const typename Map::key_type& key, const typename Map::mapped_type& value,
           Combine newValueFunc) {
  const auto [entry, added] = dict.insert({key, value});
  if (!added) entry->second = newValueFunc(entry->second, value);
}

template <class Map>
std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> Dict2TupleList(const Map& map) {
  return {map.begin(), map.end()};
}

template <class Array>
void SwitchPosition(Array& array, int src, int target) {
  std::swap(array.at(src), array.at(target));
}

}  // namespace HotFix::helper::MiscHelper
