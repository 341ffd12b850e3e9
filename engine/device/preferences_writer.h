// Writes the preferences on a thread of its own. Commits that arrive while the disk is busy, and those that
// it refused, join the next transaction whole, so the file always stands at the end of some commit.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/device/preferences_file.h"

class PreferencesWriter {
 public:
  explicit PreferencesWriter(PreferencesFile file);
  ~PreferencesWriter();

  void Submit(PreferenceMap changes);
  // Blocks until everything submitted has been tried.
  void Wait();
  // Gives the first of a run of failures, once.
  std::optional<std::string> TakeError();

 private:
  void Work();
  std::optional<std::string> TryWrite(const PreferenceMap& changes);

  PreferencesFile _file;
  std::mutex _mutex;
  std::condition_variable _changed;
  PreferenceMap _unsaved;
  std::optional<std::string> _error;
  bool _due = false;
  bool _writing = false;
  bool _failing = false;
  bool _stopping = false;
  std::thread _thread;
};
