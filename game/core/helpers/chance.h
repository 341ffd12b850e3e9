// Random numbers and picks. Every call has a generator of its own.
#pragma once

#include <iterator>
#include <vector>

#include "engine/base/log.h"
#include "engine/device/random.h"
#include "game/core/namespaces.h"

namespace HotFix::helper::MiscHelper {

// From 0 to num - 1; 0 when `num` is 0, and a failure when it is less.
int RandomInt(int num);
// From `begin` to end - 1.
inline int RandomInt(int begin, int end) { return begin + RandomInt(end - begin); }
inline bool RollPercent(int percent) { return RandomInt(100) < percent; }

// A pick by weight. A default T (0, null) when nothing has any.
template <class T, class Weight>
T RandomItem(const std::vector<T>& list, Weight weight) {
  int total = 0;
  for (const T& element : list) total += weight(element);
  int roll = RandomInt(total);
  for (const T& element : list) {
    roll -= weight(element);
    if (roll < 0) return element;
  }
  return T{};
}

template <class T>
T RandomItem(const std::vector<T>& list) {
  return RandomItem(list, [](const T&) { return 1; });
}

// `count` of the elements in random order, or the whole list as it is when it has no more.
template <class T>
std::vector<T> RandomCount(std::vector<T> inList, int count) {
  if (count >= std::ssize(inList)) return inList;
  RandomGenerator generator;
  std::vector<T> picked;
  while (std::ssize(picked) < count) {
    const auto pick = inList.begin() + generator.Range(0, static_cast<int>(inList.size()));
    picked.push_back(std::move(*pick));
    inList.erase(pick);
  }
  return picked;
}

}  // namespace HotFix::helper::MiscHelper
