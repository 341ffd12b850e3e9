/*
 * Answers reads from a map in memory and collects writes in a second map until a commit. `Commit`
 * and `Flush` hand that second map to a `PreferencesWriter`, which exists only after `Open`;
 * before that, both do nothing.
 */
#include "engine/device/preferences.h"

#include "engine/base/run_local.h"
#include "engine/device/preferences_writer.h"

namespace Preferences {
namespace {

class Store {
 public:
  ~Store() { Flush(); }

  void Open(const std::string& path) {
    // Pending writes must land first, or reopening the same file would read old values. The new
    // file is then read in full before any member changes, so a failure keeps the present store.
    // Values set before the first `Open` are dropped.
    Flush();
    PreferencesFile file(path);
    _values = file.ReadAll();
    _changes.clear();
    _writer.emplace(std::move(file));
  }

  bool Has(std::string_view key) const { return _values.contains(key); }

  template <class T>
  const T* Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
  }

  template <class T>
  void Set(std::string_view key, T value) {
    // An equal value causes no write. A value of the other type is not found here and gets
    // replaced.
    if (const T* old = Find<T>(key); old && *old == value) return;
    if (_writer) _changes[std::string(key)] = value;
    _values[std::string(key)] = std::move(value);
  }

  void Commit() {
    if (!_writer) return;
    if (!_changes.empty()) _writer->Submit(std::exchange(_changes, {}));
    ReportError();
  }

  void Flush() {
    if (!_writer) return;
    // Submitted even when empty, unlike in `Commit`, since that makes the writer retry what an
    // earlier save left over.
    _writer->Submit(std::exchange(_changes, {}));
    _writer->Wait();
    ReportError();
  }

 private:
  void ReportError() {
    if (const auto error = _writer->TakeError()) Log::Error(*error);
  }

  PreferenceMap _values;
  PreferenceMap _changes;
  std::optional<PreferencesWriter> _writer;
};

}  // namespace

void Open(const std::string& file) { RunLocal<Store>().Open(file); }

bool HasKey(std::string_view key) { return RunLocal<Store>().Has(key); }

int GetInt(std::string_view key, int fallback) {
  const int* value = RunLocal<Store>().Find<int>(key);
  return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const auto* value = RunLocal<Store>().Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { RunLocal<Store>().Set(key, value); }

void SetString(std::string_view key, std::string value) { RunLocal<Store>().Set(key, std::move(value)); }

void Commit() { RunLocal<Store>().Commit(); }

void Flush() { RunLocal<Store>().Flush(); }

}  // namespace Preferences
