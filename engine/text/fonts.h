// The fonts of the default package. Each is loaded when first needed and kept for the rest of the run.
#pragma once

#include <memory>

#include "engine/text/font.h"

namespace Fonts {

// The main font, "font". Null in a run that has none.
std::shared_ptr<const Font> Current();

// The first font that has the character: the main one, the stars' face, the current language's own CJK face,
// then the other languages' faces. Null when none has.
const Font* For(char32_t character);
inline bool HasGlyph(char32_t character) { return For(character) != nullptr; }

}  // namespace Fonts

void RegisterTextAssetTypes();
