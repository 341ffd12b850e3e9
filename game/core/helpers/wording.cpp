/*
 * Formats rates, looks up translated terms and the current font, and cuts texts into pieces
 * without splitting a UTF-8 character.
 */
#include "game/core/helpers/wording.h"

#include <fmt/core.h>

#include "engine/text/fonts.h"
#include "engine/text/localization.h"
#include "game/core/texts/number_text.h"

namespace HotFix::helper::MiscHelper {
namespace {

// In UTF-8 each byte after a character's first has 10 as its top two bits.
bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string GetRateOfWan(int64_t value) {
  // Kept apart from the number because -50 / 100 is 0, which would lose the minus of "-0.5%".
  const char* sign = value < 0 ? "-" : "";
  const int64_t whole = std::abs(value / 100);
  const int64_t rest = std::abs(value % 100);
  if (rest == 0) return fmt::format("{}{}%", sign, whole);
  const std::string number = rest % 10 == 0 ? fmt::format("{}{}.{}", sign, whole, rest / 10)
                                            : fmt::format("{}{}.{:02}", sign, whole, rest);
  return NumberText::Shown(number) + "%";
}

std::string GetTranslation(std::string_view key) { return Localization::Translate(key).value_or(""); }

AssetPtr<Font> GetCurrentFont() { return Fonts::Current(); }

std::vector<std::string> SpiltString2StringList(std::string_view msg, int length) {
  std::vector<std::string> pieces;
  if (length <= 0) return pieces;
  int characters = 0;
  for (const char byte : msg) {
    // A continuation byte stops the test before the count goes up, so only whole characters count:
    // five with a length of 2 split as 2, 2 and 1.
    const bool startsPiece = !ContinuesCharacter(byte) && characters++ % length == 0;
    if (startsPiece || pieces.empty()) pieces.emplace_back();
    pieces.back() += byte;
  }
  return pieces;
}

}  // namespace HotFix::helper::MiscHelper
