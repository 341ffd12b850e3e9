// Dynamically typed values in a row, as a screen or a method called by name receives them.
#pragma once

#include <any>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/type_handle.h"

class Arguments {
 public:
  // Text is kept as std::string, anything callable without arguments as Action, and nullptr as no value.
  template <class... Values>
  static Arguments Of(Values... values) {
    Arguments arguments;
    (arguments._values.push_back(Box(std::move(values))), ...);
    return arguments;
  }

  int size() const { return static_cast<int>(_values.size()); }
  bool empty() const { return _values.empty(); }

  // Fails unless there is a value of exactly that type. No value reads as an empty object of any class.
  template <class T>
  T Get(int index) const {
    if (index < 0 || index >= size())
      Fail("argument {} was asked for, but only {} were given", index, size());
    if (const T* value = std::any_cast<T>(&_values[index])) return *value;
    if constexpr (std::is_class_v<T> || std::is_pointer_v<T>) {
      if (!_values[index].has_value()) return T{};
    }
    Fail("argument {} is no {}", index, TypeHandle::Of<T>().fullName());
  }

 private:
  template <class T>
  static std::any Box(T value) {
    if constexpr (std::is_null_pointer_v<T>) {
      return {};
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
      return std::string(value);
    } else if constexpr (std::is_invocable_v<T>) {
      return Action(std::move(value));
    } else {
      return value;
    }
  }

  std::vector<std::any> _values;
};
