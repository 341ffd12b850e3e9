// The fields of one component that a designer sets. Templates fill them by name, and a copy takes them over.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/resource.h"

class FieldList {
 public:
  struct EnumSlot {
    std::span<const std::string_view> names;
    void* field;
    int (*get)(const void* field);
    void (*set)(void* field, int value);
  };
  struct ResourceSlot {
    std::string_view kind;
    void* field;
    ResourcePtr (*get)(const void* field);
    void (*set)(void* field, const ResourcePtr& value);
  };
  // A Color is written "#rrggbb", "#rrggbbaa" or as four numbers.
  using Slot = std::variant<bool*, int*, float*, std::string*, Vec2*, Color*, Ref<GameObject>*,
                            std::vector<Ref<GameObject>>*, EnumSlot, ResourceSlot>;
  struct Field {
    std::string_view name;
    Slot slot;
  };

  template <class T>
  void Add(std::string_view name, T& field) {
    _fields.push_back({name, &field});
  }

  // `names` are those of the values 0, 1, 2... and must outlive the list.
  template <class Enum>
  void Add(std::string_view name, Enum& field, std::span<const std::string_view> names) {
    _fields.push_back(
        {name, EnumSlot{names, &field,
                        [](const void* at) { return static_cast<int>(*static_cast<const Enum*>(at)); },
                        [](void* at, int value) { *static_cast<Enum*>(at) = static_cast<Enum>(value); }}});
  }

  template <class T>
  void Add(std::string_view name, std::shared_ptr<const T>& field) {
    using Pointer = std::shared_ptr<const T>;
    _fields.push_back(
        {name,
         ResourceSlot{
             T::kKind, &field, [](const void* at) -> ResourcePtr { return *static_cast<const Pointer*>(at); },
             [](void* at, const ResourcePtr& value) { *static_cast<Pointer*>(at) = AssetCast<T>(value); }}});
  }

  const std::vector<Field>& fields() const { return _fields; }
  void Clear() { _fields.clear(); }

 private:
  std::vector<Field> _fields;
};
