/*
 * A worker thread sleeps until Request raises a flag, then has the C library trim its heap. One
 * mutex guards the flag and the figures that the getters read.
 */
#include "engine/render/heap_trimmer.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>

HeapTrimmer::HeapTrimmer() : _worker([this](const std::stop_token& stop) { Work(stop); }) {}

void HeapTrimmer::Request() {
  {
    const std::lock_guard lock(_mutex);
    _wanted = true;
  }
  _wake.notify_one();
}

uint64_t HeapTrimmer::trims() const {
  const std::lock_guard lock(_mutex);
  return _trims;
}

double HeapTrimmer::longestTrimMs() const {
  const std::lock_guard lock(_mutex);
  return _longestTrimMs;
}

void HeapTrimmer::Work(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  // Once a stop is asked for, the wait returns the flag as it stands, so a pending request is
  // still served before the loop ends.
  while (_wake.wait(lock, stop, [this] { return _wanted; })) {
    // Lowered before the trim, so that a request made during it counts anew; several made before
    // it become one.
    _wanted = false;
    // Request and the getters need not wait while the heap is trimmed.
    lock.unlock();
    const auto start = std::chrono::steady_clock::now();
    malloc_trim(0);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    lock.lock();
    ++_trims;
    _longestTrimMs = std::max(_longestTrimMs, spent.count());
  }
}
