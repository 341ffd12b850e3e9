// A class as a value. It can be taken of a class that is only declared, which lets a floor name a class of a
// floor above it.
#pragma once

#include <compare>
#include <string_view>

class TypeHandle {
 public:
  template <class T>
  static constexpr TypeHandle Of() {
    // The compiler's name of this function ends in "T = <class>]".
    constexpr std::string_view kFunction = __PRETTY_FUNCTION__;
    constexpr size_t kStart = kFunction.find("T = ") + 4;
    return TypeHandle(kFunction.substr(kStart, kFunction.size() - kStart - 1));
  }

  // Without its namespace.
  constexpr std::string_view name() const { return _fullName.substr(_fullName.rfind(':') + 1); }
  constexpr std::string_view fullName() const { return _fullName; }
  constexpr auto operator<=>(const TypeHandle&) const = default;

 private:
  constexpr explicit TypeHandle(std::string_view fullName) : _fullName(fullName) {}

  std::string_view _fullName;
};
