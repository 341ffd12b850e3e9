// The names of a list of members as the source spells them, for data that refers to members by name.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

class NameList {
 public:
  // `source` is a literal such as "A, B = 7, C". Members are numbered as those of an enumeration are.
  explicit NameList(std::string_view source);

  // "" when no member has that number.
  std::string_view NameOf(int number) const;
  std::optional<int> NumberOf(std::string_view name) const;

 private:
  struct Entry {
    std::string_view name;
    int number;
  };

  std::vector<Entry> _entries;
};

// An enum class that EnumName and ParseEnum know.
#define NAMED_ENUM(Enum, ...)                   \
  enum class Enum { __VA_ARGS__ };              \
  inline const NameList& NamesOf(Enum) {        \
    static const NameList kNames(#__VA_ARGS__); \
    return kNames;                              \
  }                                             \
  enum class Enum

template <class Enum>
std::string_view EnumName(Enum value) {
  return NamesOf(value).NameOf(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  const std::optional<int> number = NamesOf(Enum{}).NumberOf(name);
  return number ? std::optional(static_cast<Enum>(*number)) : std::nullopt;
}
