/*
 * Keeps decoded assets by name. Find and Add stamp an asset with a rising count, by which Trim
 * ranks the idle ones.
 */
#include "engine/assets/asset_cache.h"

#include <algorithm>
#include <vector>

ResourcePtr AssetCache::Find(std::string_view name) {
  const auto found = _entries.find(name);
  if (found == _entries.end()) return nullptr;
  found->second.lastUse = ++_uses;
  return found->second.asset;
}

void AssetCache::Add(std::string name, ResourcePtr asset, size_t bytes) {
  _entries[std::move(name)] = {std::move(asset), bytes, ++_uses};
  Trim();
}

// Memory grows only when an asset is added, so that is the only time to look.
void AssetCache::Trim() {
  std::vector<decltype(_entries)::iterator> idle;
  for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
    // One use means that the cache alone holds it.
    if (entry->second.asset.use_count() == 1) idle.push_back(entry);
  }
  std::ranges::sort(idle, std::greater(), [](auto entry) { return entry->second.lastUse; });
  size_t bytes = 0;
  for (const auto entry : idle) {
    // Newest first, so with a budget of 10 and sizes 6, 3 and 4, the sums 6, 9 and 13 drop the
    // last.
    bytes += entry->second.bytes;
    if (bytes > _idleBudget) _entries.erase(entry);
  }
}
