// A text as characters, each with the colour that its <color> tags give it and the name that it is part of.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

// A name set into a line, of a plant, an item or a zombie, stands between the two marks that Unicode gives
// for a value set into a text, first strong isolate and pop directional isolate. Lines break inside a name
// only when it alone is wider than a line. The marks take no place, and nest; the outermost pair is the name.
inline constexpr std::string_view kNameOpens = "\u2068";
inline constexpr std::string_view kNameCloses = "\u2069";

// Japanese wraps between phrases. Between two characters of one phrase the packer sets a word joiner, where a
// line breaks only when the phrase alone is wider than a line. It too takes no place.
inline constexpr std::string_view kInPhrase = "\u2060";

struct RichText {
  std::u32string characters;
  std::vector<Color> colors;
  // Of each character: the number of the name that it is part of, counting from 1, or 0 outside every name.
  std::vector<int> names;
  // Of each character: whether the next is of the same phrase.
  std::vector<bool> inPhrase;
};

// Both read the marks of names and phrases.
RichText PlainText(std::string_view text, Color color);
// Tags nest. One that cannot be read, or closes nothing, is plain text.
RichText ParseRichText(std::string_view text, Color color);

std::string WithoutPhraseMarks(std::string_view text);

// Bytes that are no UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view utf8);
