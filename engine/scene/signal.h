// A list of listeners, called in the order they were added.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/ref.h"

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Owner owner, Listener listener) {
    std::erase_if(_entries, [](const Entry& entry) { return !entry.owner.alive(); });
    _entries.push_back({owner, std::move(listener)});
  }
  // For a listener that captures nothing shorter-lived than the signal.
  void AddListener(Listener listener) { AddListener(Owner::WholeRun(), std::move(listener)); }
  void RemoveAllListeners() { _entries.clear(); }
  bool empty() const { return _entries.empty(); }

  // A listener may change the list; that takes effect with the next call.
  void Invoke(Args... args) const {
    const std::vector<Entry> entries = _entries;
    for (const Entry& entry : entries) {
      if (entry.owner.alive()) entry.listener(args...);
    }
  }

 private:
  struct Entry {
    Owner owner;
    Listener listener;
  };

  std::vector<Entry> _entries;
};
