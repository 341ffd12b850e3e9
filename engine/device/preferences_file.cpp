/*
 * Keeps the preferences as rows of one SQLite table. The constructor opens the file, makes the
 * table and proves that it can write; then `ReadAll` loads the rows and `Write` replaces or adds
 * some in one transaction. SQLite's result codes go through `Check`, which turns an unexpected one
 * into a failure.
 */
#include "engine/device/preferences_file.h"

#include "engine/base/log.h"

namespace {

// How long a statement waits for another connection's lock before it fails.
constexpr int kLockWaitMilliseconds = 2000;

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  // The length is asked for after the text, as SQLite may convert the value while fetching it.
  // Using the length keeps zero bytes within the text.
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

PreferenceValue ValueAt(sqlite3_stmt* row, int column) {
  if (sqlite3_column_type(row, column) == SQLITE_INTEGER) return sqlite3_column_int(row, column);
  // Whatever is no integer is read as text: a stored 1.5 becomes "1.5", and a null becomes "".
  return TextAt(row, column);
}

int Bind(sqlite3_stmt* statement, int index, int value) { return sqlite3_bind_int(statement, index, value); }

int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  // `SQLITE_STATIC` makes no copy, so the string must outlive its use by the statement. In
  // `WriteRows` the caller's map sees to that.
  return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

// The default rollback journal is kept: between transactions, the one file holds everything.
PreferencesFile::PreferencesFile(std::string path) : _path(std::move(path)) {
  sqlite3* database = nullptr;
  const int opened = sqlite3_open(_path.c_str(), &database);
  // SQLite can hand back a connection even when opening failed. Owned before the check, it gets
  // closed, and `Check` can read its message.
  _database.reset(database);
  Check(opened);
  sqlite3_busy_timeout(database, kLockWaitMilliseconds);
  Execute("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
  // SQLite opens what it cannot write for reading, so only a write tells.
  Execute("BEGIN IMMEDIATE; PRAGMA user_version = 1; ROLLBACK");
}

PreferenceMap PreferencesFile::ReadAll() const {
  const Statement select = Prepare("SELECT key, value FROM preferences");
  PreferenceMap values;
  int result = 0;
  while ((result = sqlite3_step(select.get())) == SQLITE_ROW) {
    values.emplace(TextAt(select.get(), 0), ValueAt(select.get(), 1));
  }
  Check(result, SQLITE_DONE);
  return values;
}

void PreferencesFile::Write(const PreferenceMap& values) {
  try {
    // Takes the write lock at once, rather than at the first row.
    Execute("BEGIN IMMEDIATE");
    WriteRows(values);
    Execute("COMMIT");
  } catch (...) {
    // Its result is ignored so that the first failure is the one passed on.
    sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void PreferencesFile::WriteRows(const PreferenceMap& values) {
  const Statement insert = Prepare("INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)");
  for (const auto& [key, value] : values) {
    Check(Bind(insert.get(), 1, key));
    Check(std::visit([&](const auto& held) { return Bind(insert.get(), 2, held); }, value));
    Check(sqlite3_step(insert.get()), SQLITE_DONE);
    // A statement that has been stepped must be reset before new values can be bound.
    sqlite3_reset(insert.get());
  }
}

PreferencesFile::Statement PreferencesFile::Prepare(const char* sql) const {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

void PreferencesFile::Execute(const char* sql) {
  Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}

void PreferencesFile::Check(int result, int expected) const {
  if (result != expected) Fail("cannot save to {}: {}", _path, sqlite3_errmsg(_database.get()));
}
