// Hands the C library's freed pages back to the system, on a thread of its own. Copies smaller than the
// renderer's own mappings leave holes in the heap, which it keeps unless asked; asking takes milliseconds,
// which no frame can spare.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

class HeapTrimmer {
 public:
  HeapTrimmer();
  HeapTrimmer(const HeapTrimmer&) = delete;
  HeapTrimmer& operator=(const HeapTrimmer&) = delete;

  // Asked during a trim, it trims once more after it.
  void Request();

  uint64_t trims() const;
  double longestTrimMs() const;

 private:
  void Work(const std::stop_token& stop);

  mutable std::mutex _mutex;
  std::condition_variable_any _wake;
  bool _wanted = false;
  uint64_t _trims = 0;
  double _longestTrimMs = 0;
  // Last, so that it stops, and is joined, before the rest goes.
  std::jthread _worker;
};
