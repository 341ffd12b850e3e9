// Small operations on texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/resource.h"
#include "game/core/namespaces.h"

class Font;

namespace HotFix::helper::MiscHelper {

// Ten-thousandths as a percentage: 1230 is "12.3%", with the decimal mark of the player's language.
std::string GetRateOfWan(int64_t value);
// "" for a term that has no translation.
std::string GetTranslation(std::string_view key);
// Null when the package has none.
AssetPtr<Font> GetCurrentFont();
// Pieces of `length` characters, the last holding the rest.
std::vector<std::string> SpiltString2StringList(std::string_view msg, int length);

}  // namespace HotFix::helper::MiscHelper
