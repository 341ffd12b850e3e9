// Texts in the player's language.
#pragma once

#include <string>
#include <string_view>

#include "engine/text/localization.h"

namespace StaticStringHelper {

// The translation of the term `key`, or `key` itself when it has none.
inline std::string GetValue(std::string_view key) {
  return Localization::Translate(key).value_or(std::string(key));
}
inline std::string GetValueByKey(std::string_view key) { return std::string(key); }
inline std::string GetItemNotEnoughDesc(int /*id*/) { return {}; }

}  // namespace StaticStringHelper
