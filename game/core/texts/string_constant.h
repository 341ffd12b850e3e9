// The fixed texts, in the player's language.
#pragma once

#include <map>
#include <string>

#include "client/util/format.h"
#include "game/core/texts/lang_key.h"

namespace StringConstant {

// The key's name when it has no translation.
std::string Get(LangKey key);

template <class... Values>
std::string GetFormat(LangKey key, const Values&... values) {
  return Format(Get(key), values...);
}

// A record of what the keys say and of the placeholders they take. What is shown comes from content/text.
using LangMap = std::map<LangKey, std::string_view>;
inline constexpr std::string_view CurrentLang = "en";
extern const LangMap LangMapEn;
extern const std::map<std::string_view, const LangMap*> langSetting;

}  // namespace StringConstant
