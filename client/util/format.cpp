/*
 * Turns numbers into text and back, and fills numbered placeholders. Parsing goes through
 * TryParse, which gives no value for bad input; Parse turns that into a failure, and FormatTexts
 * uses it to read a placeholder's index. The format is read in a single pass, so braces inside an
 * inserted value are left alone.
 */
#include "client/util/format.h"

#include <charconv>

#include "engine/base/log.h"
#include "engine/text/rich_text.h"

namespace {

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  // std::from_chars takes no leading plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, value);
  // The second test rejects a remainder, as in 12a; empty or overflowing input already fails the
  // first.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

template <class Number>
Number Parse(std::string_view text) {
  const std::optional<Number> value = TryParse<Number>(text);
  if (!value) Fail("\"{}\" is not a number", text);
  return *value;
}

}  // namespace

// 0.1 stays 0.1, while 12345678 needs an exponent and becomes 1.234568E+07.
std::string ToText(float value) { return fmt::format("{:.7G}", value); }
std::string ToText(double value) { return fmt::format("{:.15G}", value); }

std::string FormatTexts(std::string_view format, std::span<const std::string> values) {
  std::string text;
  for (std::string_view rest = format; !rest.empty();) {
    size_t length = 1;
    // Tested before single braces, so {{0}} gives {0} and is not taken as a placeholder.
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      text += rest.front();
      length = 2;
    } else if (const size_t close = rest.starts_with('{') ? rest.find('}') : rest.npos; close != rest.npos) {
      length = close + 1;
      // An index that is no number, as in {0:F2}, becomes values.size() and so counts as having no
      // value.
      const size_t index = TryParse<size_t>(rest.substr(1, close - 1)).value_or(values.size());
      if (index >= values.size())
        Log::Error(
            fmt::format("no value for {} in \"{}\"", rest.substr(0, length), WithoutPhraseMarks(format)));
      text += index < values.size() ? values[index] : rest.substr(0, length);
    } else {
      text += rest.front();
    }
    rest.remove_prefix(length);
  }
  return text;
}

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParse<float>(text); }
int ParseInt(std::string_view text) { return Parse<int>(text); }
float ParseFloat(std::string_view text) { return Parse<float>(text); }
