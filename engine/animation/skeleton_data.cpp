/*
 * Samples a track between its keys, and finds animations and skins by exact name.
 */
#include "engine/animation/skeleton_data.h"

#include <algorithm>

float SkeletonData::Track::ValueAt(float time) const {
  // The first key that is strictly later, so the two times below differ and the division is not by
  // zero.
  const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  // With linear keys of 10 at 1 s and 30 at 3 s, time 2 gives 10 + 20 * 0.5 = 20.
  return last.value +
         (next->value - last.value) * Eased(next->ease, (time - last.time) / (next->time - last.time));
}

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view animation) const {
  const auto found = std::ranges::find(animations, animation, &Animation::name);
  return found == animations.end() ? nullptr : &*found;
}

bool SkeletonData::HasSkin(std::string_view skin) const {
  return std::ranges::find(skins, skin) != skins.end();
}
