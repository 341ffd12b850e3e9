// The decoded assets of a package. Those that nothing else holds stay within a budget; the one unused for
// longest goes first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "engine/scene/resource.h"

class AssetCache {
 public:
  explicit AssetCache(size_t idleBudget) : _idleBudget(idleBudget) {}

  ResourcePtr Find(std::string_view name);
  void Add(std::string name, ResourcePtr asset, size_t bytes);
  void Clear() { _entries.clear(); }

 private:
  struct Entry {
    ResourcePtr asset;
    size_t bytes;
    uint64_t lastUse;
  };

  void Trim();

  size_t _idleBudget;
  uint64_t _uses = 0;
  std::map<std::string, Entry, std::less<>> _entries;
};
