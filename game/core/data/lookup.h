// Reading maps and lists whose keys come from a table or a save, and so may name nothing.
#pragma once

#include <algorithm>
#include <cstddef>

// The entry of `key`, or null.
template <class Map>
const typename Map::mapped_type* FindIn(const Map& map, const typename Map::key_type& key) {
  const auto entry = map.find(key);
  return entry == map.end() ? nullptr : &entry->second;
}

// The entry of `key`, or 0. Unlike [], it adds no entry to a model that would then be saved.
template <class Map>
typename Map::mapped_type ValueOf(const Map& map, const typename Map::key_type& key) {
  const auto* value = FindIn(map, key);
  return value ? *value : typename Map::mapped_type{};
}

template <class List>
bool HasIndex(const List& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size();
}

// The element at `index`, or 0.
template <class List>
typename List::value_type ValueAt(const List& list, int index) {
  return HasIndex(list, index) ? list[index] : typename List::value_type{};
}

template <class List>
bool Contains(const List& list, const typename List::value_type& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}
