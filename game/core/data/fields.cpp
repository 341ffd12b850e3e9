/*
 * Splits a column by moving a view along its text, one separator at a time, without copying
 * characters. Text, Int and Float walk from the start on each call, while Texts takes all fields
 * in a single pass. Entries cuts at ";" and wraps each part in a Fields of its own.
 */
#include "game/core/data/fields.h"

#include <algorithm>
#include <charconv>

namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Cuts the first field off `rest`.
std::string_view TakeField(std::string_view& rest, char separator) {
  const std::string_view field = rest.substr(0, rest.find(separator));
  // The last field has no separator behind it, so min stops the cut at the end of the text.
  rest.remove_prefix(std::min(field.size() + 1, rest.size()));
  return field;
}

template <class Number>
Number LeadingNumber(std::string_view text) {
  Number number = 0;
  // Without leading digits, or when the value is out of range, number stays 0. Reading "2.5" as
  // int stops at the point and gives 2.
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

}  // namespace

Fields::Fields(std::string_view column, char separator)
    : _text(IsSet(column) ? column : std::string_view()), _separator(separator) {}

int Fields::size() const {
  // Blank fields count too: "1,,3" has two separators and so three fields, the middle one reading
  // as 0.
  return empty() ? 0 : 1 + static_cast<int>(std::count(_text.begin(), _text.end(), _separator));
}

std::string_view Fields::Text(int index) const {
  if (index < 0) return {};
  std::string_view rest = _text;
  for (; index > 0 && !rest.empty(); --index) TakeField(rest, _separator);
  return Trimmed(TakeField(rest, _separator));
}

int Fields::Int(int index) const { return LeadingNumber<int>(Text(index)); }

float Fields::Float(int index) const { return LeadingNumber<float>(Text(index)); }

std::vector<std::string_view> Fields::Texts() const {
  std::vector<std::string_view> texts(size());
  std::string_view rest = _text;
  for (std::string_view& text : texts) text = Trimmed(TakeField(rest, _separator));
  return texts;
}

std::vector<int> Fields::Ints() const {
  std::vector<int> numbers;
  for (const std::string_view text : Texts()) numbers.push_back(LeadingNumber<int>(text));
  return numbers;
}

std::vector<Fields> Entries(std::string_view column) {
  std::vector<Fields> entries;
  for (const std::string_view entry : Fields(column, ';').Texts()) {
    if (IsSet(entry)) entries.emplace_back(entry);
  }
  return entries;
}
