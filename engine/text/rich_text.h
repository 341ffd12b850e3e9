// A text as characters, each with the colour that its <color> tags give it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

struct RichText {
  std::u32string characters;
  std::vector<Color> colors;
};

RichText PlainText(std::string_view text, Color color);
// Tags nest. One that cannot be read, or closes nothing, is plain text.
RichText ParseRichText(std::string_view text, Color color);

// Bytes that are no UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view utf8);
