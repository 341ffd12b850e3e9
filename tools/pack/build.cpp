/*
 * Runs queued jobs on worker threads that Finish starts and joins, with all shared state behind
 * one mutex. Make puts a cache lookup around a recipe, so products pass through their serialized
 * form even when they were made just now.
 */
#include "tools/pack/build.h"

#include <algorithm>
#include <thread>

#include "packer_hash.h"

namespace Pack {
namespace {

template <class Product>
void MoveInto(std::vector<Product>& all, std::vector<Product>& made, const std::string& source) {
  for (Product& product : made) {
    product.source = source;
    all.push_back(std::move(product));
  }
}

}  // namespace

void Build::Make(std::string source, std::string inputs, Recipe recipe) {
  Do(source, [this, source, inputs = std::move(inputs), recipe = std::move(recipe)] {
    const std::string made = _cache.Get(fmt::format("{}\n{}\n{}", kPackerHash, source, inputs), [&] {
      Products products;
      recipe(products);
      return products.Serialize();
    });
    Gather(source, Products::Parse(made));
  });
}

void Build::Do(std::string source, Action job) {
  const std::scoped_lock lock(_mutex);
  ++_unfinished;
  _queue.emplace_back([this, source = std::move(source), job = std::move(job)] { Try(source, job); });
  _changed.notify_one();
}

void Build::Try(const std::string& source, const Action& step) {
  try {
    step();
  } catch (const std::exception& failure) {
    // Report takes the mutex, so a step must not be tried while holding it.
    Report(source, failure.what());
  }
}

Products Build::Finish() {
  std::vector<std::thread> workers(std::max(std::thread::hardware_concurrency(), 1U));
  for (std::thread& worker : workers) worker = std::thread(&Build::Work, this);
  for (std::thread& worker : workers) worker.join();
  // No lock is needed: every worker has been joined. The exchange leaves empty products for the
  // next call.
  return std::exchange(_products, {});
}

void Build::Report(const std::string& source, std::string_view error) {
  const std::scoped_lock lock(_mutex);
  // As a set, this drops repeated messages and keeps an order that does not depend on which thread
  // was faster.
  _errors.insert(fmt::format("{}: {}", source, error));
}

std::vector<std::string> Build::errors() const {
  const std::scoped_lock lock(_mutex);
  return {_errors.begin(), _errors.end()};
}

void Build::Work() {
  std::unique_lock lock(_mutex);
  while (true) {
    // An empty queue is not the end while a job still runs, since that job may add more.
    _changed.wait(lock, [this] { return !_queue.empty() || _unfinished == 0; });
    if (_queue.empty()) return;
    const Action job = std::move(_queue.front());
    _queue.pop_front();
    // Jobs lock the mutex themselves through Do, Gather or Report, and a std::mutex cannot be
    // locked twice by one thread.
    lock.unlock();
    job();
    lock.lock();
    // Counted down only after the job has returned, so the jobs it added are counted already.
    if (--_unfinished == 0) _changed.notify_all();
  }
}

void Build::Gather(const std::string& source, Products products) {
  const std::scoped_lock lock(_mutex);
  MoveInto(_products.assets, products.assets, source);
  MoveInto(_products.sprites, products.sprites, source);
}

}  // namespace Pack
