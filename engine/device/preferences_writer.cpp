/*
 * Passes changes from the caller to one worker thread. `Submit` merges them into `_unsaved` and
 * wakes `Work`, which writes them with the mutex released. The mutex guards the maps, flags and
 * error; the file is used by the worker alone.
 */
#include "engine/device/preferences_writer.h"

#include <utility>

PreferencesWriter::PreferencesWriter(PreferencesFile file)
    : _file(std::move(file)), _thread([this] { Work(); }) {}

PreferencesWriter::~PreferencesWriter() {
  {
    const std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _changed.notify_all();
  _thread.join();
}

void PreferencesWriter::Submit(PreferenceMap changes) {
  const std::lock_guard lock(_mutex);
  changes.merge(_unsaved);  // Of two values for a key, a merge keeps its own: the newer.
  _unsaved = std::move(changes);
  _due = !_unsaved.empty();
  _changed.notify_all();
}

void PreferencesWriter::Wait() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return !_due && !_writing; });
}

std::optional<std::string> PreferencesWriter::TakeError() {
  const std::lock_guard lock(_mutex);
  return std::exchange(_error, std::nullopt);
}

void PreferencesWriter::Work() {
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [this] { return _due || _stopping; });
    // Stopping alone does not end the loop: what is due is tried once more first.
    if (!_due) return;
    PreferenceMap changes = std::exchange(_unsaved, {});
    _due = false;
    _writing = true;

    lock.unlock();
    const std::optional<std::string> error = TryWrite(changes);
    lock.lock();

    // Newer values win: if 3 failed to save while 5 was submitted for the same key, 5 stays.
    // `_due` is not set here, so the retry waits for the next `Submit`.
    if (error) _unsaved.merge(changes);
    if (error && !_failing) _error = error;
    _failing = error.has_value();
    _writing = false;
    _changed.notify_all();
  }
}

std::optional<std::string> PreferencesWriter::TryWrite(const PreferenceMap& changes) {
  try {
    _file.Write(changes);
    return std::nullopt;
  } catch (const std::exception& failure) {
    return failure.what();
  }
}
