// A plain data class whose members can be walked by name: a table's row or a saved model. Its one RECORD line
// serves reading it from JSON, writing it, and every reader that is handed a column's name.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/core/data/name_list.h"

using IntList = std::vector<int>;
using CountMap = std::map<int, int>;

class Record {
 public:
  using Value =
      std::variant<const int*, const int64_t*, const float*, const bool*, const std::string*, const IntList*,
                   const CountMap*, const std::map<int, int64_t>*, const std::map<int, IntList>*>;
  struct Member {
    std::string_view name;
    Value value;
  };

  virtual ~Record() = default;

  // In the order of the RECORD line.
  std::vector<Member> members() const;
  std::optional<Value> FindMember(std::string_view name) const;
  // Null when there is no member of that name and type.
  template <class T>
  const T* FindMember(std::string_view name) const {
    const std::optional<Value> value = FindMember(name);
    return value && std::holds_alternative<const T*>(*value) ? std::get<const T*>(*value) : nullptr;
  }

  // One object without white space, its members in order.
  std::string ToJson() const;
  // Lays a JSON object over the members. Maps keep the entries that it does not name; a missing or null
  // member keeps its value, and an unknown one is ignored. Anything else that does not fit is a failure.
  // A text that is null holds no record: it changes nothing, and the answer is false.
  bool ApplyJson(std::string_view text);
  // Applies each object of a JSON array to the record that `next` gives.
  static void ApplyJsonArray(std::string_view text, const std::function<Record&()>& next);

  bool operator==(const Record&) const = default;

 protected:
  template <class... Members>
  static std::vector<Value> ValuesOf(const Members&... members) {
    return {&members...};
  }

 private:
  virtual const NameList& memberNames() const = 0;
  virtual std::vector<Value> memberValues() const = 0;
};

// Names the class and lists its members, inside its body.
#define RECORD(Class, ...)                                                           \
  const NameList& memberNames() const override {                                     \
    static const NameList kNames(#__VA_ARGS__);                                      \
    return kNames;                                                                   \
  }                                                                                  \
  std::vector<Value> memberValues() const override { return ValuesOf(__VA_ARGS__); } \
  static constexpr std::string_view kName = #Class
