// Small operations on maps and lists.
#pragma once

#include <algorithm>
#include <vector>

#include "client/namespaces.h"

namespace Assets::Utils {

namespace DictExtensions {

// The entry of `key` becomes newFunc(its value, `value`); an absent entry counts as zero.
template <class Map, class Combine>
void Merge(Map& dict, const typename Map::key_type& key, const typename Map::mapped_type& value,
           Combine newFunc) {
  auto& entry = dict[key];
  entry = newFunc(entry, value);
}

}  // namespace DictExtensions

namespace ListExtensions {

template <class T>
bool IsNullOrEmpty(const std::vector<T>& list) {
  return list.empty();
}

template <class T>
bool IsNullOrEmpty(const std::vector<T>* list) {
  return !list || list->empty();
}

// Ascending by `key`; equal keys keep their order.
template <class T, class Key>
void Sort(std::vector<T>& list, Key key) {
  std::ranges::stable_sort(list, {}, key);
}

}  // namespace ListExtensions

}  // namespace Assets::Utils
