// The fonts of the package. The large ones are cut down to the characters that the game can show.
#pragma once

#include <string_view>

#include "tools/pack/build.h"
#include "tools/pack/translations.h"

namespace Pack {

// `literals` is any text that may be shown as it stands, in whatever language.
void AddFontJobs(const Translations& translations, std::string_view literals, Build& build);

// The parts of a UTF-8 text that are not ASCII, which every font has anyway.
std::string BeyondAscii(std::string_view text);

}  // namespace Pack
