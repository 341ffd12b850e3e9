// The SQLite file behind the preferences. Every failure names the file.
#pragma once

#include <sqlite3.h>

#include <map>
#include <string>
#include <variant>

#include "engine/device/owned.h"

using PreferenceValue = std::variant<int, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

class PreferencesFile {
 public:
  // Fails unless the file, which is made when missing, can be written.
  explicit PreferencesFile(std::string path);

  PreferenceMap ReadAll() const;
  // All or none.
  void Write(const PreferenceMap& values);

 private:
  using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

  void WriteRows(const PreferenceMap& values);
  Statement Prepare(const char* sql) const;
  void Execute(const char* sql);
  void Check(int result, int expected = SQLITE_OK) const;

  std::string _path;
  Owned<sqlite3, sqlite3_close> _database;
};
