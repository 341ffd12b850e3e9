// The persistent store of ints and strings by key. It lives in memory alone until a file is opened.
#pragma once

#include <string>
#include <string_view>

namespace Preferences {

inline constexpr std::string_view kFileName = "preferences.db";

// Loads the file, or makes it, and saves to it from now on. A file that is unwritable or no database is a
// failure that names it, and is left as it was.
void Open(const std::string& file);

bool HasKey(std::string_view key);
// A key that is missing, or holds the other type, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string value);

// Saves the writes since the last call, all or none, without waiting for the disk. A save that fails is
// logged once and tried again with the next.
void Commit();
// Commits and waits for the disk. The run's end does so too.
void Flush();

}  // namespace Preferences
