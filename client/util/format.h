// Values as text and back, the same under every system locale.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

inline std::string ToText(std::string_view text) { return std::string(text); }
// At most seven significant digits and no trailing zeros; fifteen for a double.
std::string ToText(float value);
std::string ToText(double value);

// A bool is "True" or "False".
template <std::integral T>
std::string ToText(T value) {
  if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else {
    return std::to_string(value);
  }
}

// Replaces {0}, {1}... by the values; {{ and }} are braces. A placeholder that has no value is a logged error
// and stays as it is.
std::string FormatTexts(std::string_view format, std::span<const std::string> values);

template <class... Values>
std::string Format(std::string_view format, const Values&... values) {
  const std::initializer_list<std::string> texts{ToText(values)...};
  return FormatTexts(format, texts);
}

// The whole text, but for blanks around it, must be the number.
std::optional<int> TryParseInt(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
// These fail on anything else.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);
