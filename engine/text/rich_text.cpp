/*
 * Turns marked-up text into parallel arrays with one entry for each character kept. ForEachSpan
 * cuts the text at colour tags and hands each piece with its colour to a visitor; Append decodes
 * the piece and turns name and phrase marks into numbers and flags. StripTags walks the same
 * spans, so it drops just the tags that ParseRichText reads.
 */
#include "engine/text/rich_text.h"

#include <hb.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/device/owned.h"
#include "engine/text/text_layout.h"

namespace {

constexpr std::string_view kOpening = "<color=#";
constexpr std::string_view kClosing = "</color>";

// The colour of the opening tag that the text starts with, if it does.
std::optional<Color> OpenedColor(std::string_view text) {
  if (!text.starts_with(kOpening) || text.find('>') == std::string_view::npos) return std::nullopt;
  const std::string_view hex = text.substr(kOpening.size(), text.find('>') - kOpening.size());
  uint32_t rgba = 0;
  const char* end = hex.data() + hex.size();
  // Parsing must stop exactly at the end, so the g in ff00gg makes the tag plain text. Eight hex
  // digits just fill 32 bits, so nothing overflows.
  if ((hex.size() != 6 && hex.size() != 8) || std::from_chars(hex.data(), end, rgba, 16).ptr != end) {
    return std::nullopt;
  }
  // Six digits get full alpha: ff8000 becomes ff8000ff.
  if (hex.size() == 6) rgba = rgba << 8 | 0xff;
  return Color(rgba >> 24, rgba >> 16 & 0xff, rgba >> 8 & 0xff, rgba & 0xff) / 255.0F;
}

// A tag's colour fades with the text around it.
template <class Visitor>
void ForEachSpan(std::string_view text, Color color, Visitor visit) {
  // The bottom entry is the surrounding colour. It is never popped, so back() is always valid.
  std::vector<Color> open{color};
  while (!text.empty()) {
    size_t length = 0;
    if (const std::optional<Color> opened = OpenedColor(text)) {
      open.push_back(*opened * Color(1, 1, 1, color.a));
      length = text.find('>') + 1;
    } else if (open.size() > 1 && text.starts_with(kClosing)) {
      open.pop_back();
      length = kClosing.size();
    } else {
      // The search starts at 1, so a bracket at 0 that opens no readable tag is taken as text and
      // the loop still moves on.
      length = std::min(text.find('<', 1), text.size());
      visit(text.substr(0, length), open.back());
    }
    text.remove_prefix(length);
  }
}

// The names read so far, and how deep in them the text is. A mark that closes nothing is dropped.
struct Names {
  int read = 0;
  int open = 0;
};

// The caller keeps `names` from span to span, so a name may run across a colour tag.
void Append(RichText& rich, Names& names, std::string_view utf8, Color color) {
  // Each mark of a name or a phrase is one character of the decoded text.
  static const char32_t opensName = DecodeUtf8(kNameOpens).front();
  static const char32_t closesName = DecodeUtf8(kNameCloses).front();
  static const char32_t inPhrase = DecodeUtf8(kInPhrase).front();
  for (const char32_t character : DecodeUtf8(utf8)) {
    if (character == inPhrase) {
      // The mark follows the character it speaks of, which is already stored.
      if (!rich.inPhrase.empty()) rich.inPhrase.back() = true;
    } else if (character == opensName) {
      if (names.open++ == 0) ++names.read;
    } else if (character == closesName) {
      names.open = std::max(names.open - 1, 0);
    } else {
      rich.characters += character;
      rich.colors.push_back(color);
      rich.names.push_back(names.open > 0 ? names.read : 0);
      rich.inPhrase.push_back(false);
    }
  }
}

void EraseAll(std::string& text, std::string_view part) {
  // The search resumes at the cut, where the rest has moved up. An empty part would never end the
  // loop.
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
    text.erase(at, part.size());
}

}  // namespace

RichText PlainText(std::string_view text, Color color) {
  RichText rich;
  Names names;
  Append(rich, names, text, color);
  return rich;
}

RichText ParseRichText(std::string_view text, Color color) {
  RichText rich;
  Names names;
  ForEachSpan(text, color,
              [&](std::string_view span, Color spanColor) { Append(rich, names, span, spanColor); });
  return rich;
}

std::string StripTags(std::string_view text) {
  std::string plain;
  ForEachSpan(text, kWhite, [&](std::string_view span, Color) { plain += span; });
  EraseAll(plain, kNameOpens);
  EraseAll(plain, kNameCloses);
  EraseAll(plain, kInPhrase);
  return plain;
}

std::string WithoutPhraseMarks(std::string_view text) {
  std::string plain(text);
  EraseAll(plain, kInPhrase);
  return plain;
}

std::u32string DecodeUtf8(std::string_view utf8) {
  const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  hb_buffer_add_utf8(buffer.get(), utf8.data(), static_cast<int>(utf8.size()), 0, -1);
  unsigned count = 0;
  // The buffer is never shaped, so each codepoint is still a Unicode character and not a glyph
  // index.
  const hb_glyph_info_t* decoded = hb_buffer_get_glyph_infos(buffer.get(), &count);
  std::u32string characters(count, 0);
  for (unsigned i = 0; i < count; ++i) characters[i] = decoded[i].codepoint;
  return characters;
}
