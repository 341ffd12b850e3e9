// Runs the jobs of one build on all cores, and gathers what they make and how they fail.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "tools/pack/cache.h"
#include "tools/pack/products.h"

namespace Pack {

// A job runs on any thread, so it must not touch what is RunLocal. It may add further jobs. Its failure is
// reported under `source`, the file to mend, and stops no other job.
class Build {
 public:
  using Recipe = std::function<void(Products&)>;

  explicit Build(Cache cache) : _cache(std::move(cache)) {}

  // Runs only when `source`, `inputs` or the packer are new to the cache. So `inputs` must hold all that the
  // recipe reads, as text or as fingerprints.
  void Make(std::string source, std::string inputs, Recipe recipe);
  // Runs in every build.
  void Do(std::string source, Action job);
  // Works until no job is left, and hands over what was made since the last call.
  Products Finish();

  // Runs `step` here and now, and reports its failure.
  void Try(const std::string& source, const Action& step);
  void Report(const std::string& source, std::string_view error);
  // Each as "source: error", in order.
  std::vector<std::string> errors() const;

 private:
  void Work();
  void Gather(const std::string& source, Products products);

  Cache _cache;
  mutable std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<Action> _queue;
  int _unfinished = 0;
  Products _products;
  std::set<std::string> _errors;
};

}  // namespace Pack
