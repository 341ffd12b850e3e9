/*
 * Reads and writes typed values as text in Preferences. Each ReadData overload gives ReadWith its
 * own parser, and ReadWith handles missing keys and failures for them all; the int and Record
 * overloads of PutData end in the string one.
 */
#include "game/core/models/local_data_helper.h"

#include "client/util/format.h"
#include "engine/base/log.h"
#include "engine/device/preferences.h"

namespace LocalDataHelper {
namespace {

template <class Parse>
bool ReadWith(std::string_view key, const Parse& parse) try {
  std::string text = Preferences::GetString(key);
  // Only a key that holds no text follows the fallback.
  if (Preferences::HasKey(key) && Preferences::GetString(key, "?") != text) Fail("it is not stored as text");
  // A missing key arrives here as empty text, so it is reported as no data before a parser sees
  // it, and the caller's value stays untouched.
  if (text.empty()) return false;
  return parse(std::move(text));
} catch (const std::exception& failure) {
  Fail("the stored {} cannot be read: {}", key, failure.what());
}

}  // namespace

bool ReadData(std::string_view key, std::string& value) {
  return ReadWith(key, [&](std::string text) {
    value = std::move(text);
    return true;
  });
}

bool ReadData(std::string_view key, int& value) {
  return ReadWith(key, [&](const std::string& text) {
    value = ParseInt(text);
    return true;
  });
}

bool ReadData(std::string_view key, Record& value) {
  return ReadWith(key, [&](const std::string& text) { return value.ApplyJson(text); });
}

void PutData(std::string_view key, std::string data) { Preferences::SetString(key, std::move(data)); }

// Stored as text, not as a number, because ReadWith refuses a key that holds anything else.
void PutData(std::string_view key, int data) { PutData(key, ToText(data)); }

void PutData(std::string_view key, const Record& data) { PutData(key, data.ToJson()); }

}  // namespace LocalDataHelper
