/*
 * Turns a JSON description into a tree of GameObjects. BuildObjects walks the nodes from the root
 * down, creating and placing the objects and noting each "components" node beside its object.
 * AddComponent then attaches those components, and a FieldReader writes each JSON value into the
 * field that the component declared under that key. Naming wraps the steps that may throw, so that
 * the error tells which object and field it concerns. An exception abandons the whole build, and
 * the half-made tree goes with its root.
 */
#include "engine/scene/template.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Must hold every key that BuildObjects and ReadPlacement look up, since a node with a key outside
// this list is refused.
constexpr std::array<std::string_view, 11> kNodeKeys{"name",     "active",     "anchorMin", "anchorMax",
                                                     "pivot",    "position",   "size",      "scale",
                                                     "rotation", "components", "children"};

Vec2 ReadVec2(const json& value) {
  // One number stands for both axes, so a scale of 2 means 2 by 2.
  if (value.is_number()) return Vec2(value.get<float>());
  const auto [x, y] = value.get<std::array<float, 2>>();
  return {x, y};
}

Color ReadColor(const json& value) {
  if (value.is_array()) {
    const auto [red, green, blue, alpha] = value.get<std::array<float, 4>>();
    return {red, green, blue, alpha};
  }
  std::string text = value.get<std::string>();
  if (text.size() == 7) text += "ff";
  uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  // The length is tested first, so text[0] and text[1] exist. The parse stops at the first
  // character that is no hex digit, so an end short of the text's end betrays a bad one.
  if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], end, rgba, 16).ptr != end) {
    Fail("{} is no colour", value.dump());
  }
  // "#ff8000" has become ff8000ff by now, which splits into 255, 128, 0 and 255, or about 1, 0.5,
  // 0 and 1.
  return Color(rgba >> 24, rgba >> 16 & 0xff, rgba >> 8 & 0xff, rgba & 0xff) / 255.0F;
}

Placement ReadPlacement(const json& node) {
  Placement placement;
  const auto read = [&](const char* key, Vec2& field) {
    // An absent key leaves the default that Placement itself sets.
    if (node.contains(key)) field = ReadVec2(node[key]);
  };
  read("anchorMin", placement.anchorMin);
  read("anchorMax", placement.anchorMax);
  read("pivot", placement.pivot);
  read("position", placement.anchoredPosition);
  read("size", placement.sizeDelta);
  read("scale", placement.scale);
  placement.rotation = node.value("rotation", 0.0F);
  return placement;
}

// Reads one value into a field of a component of `object`.
struct FieldReader {
  const json& value;
  GameObject& object;
  const ResourceResolver& resolve;

  // Takes the types that have no overload of their own below; for the others the exact
  // non-template match wins.
  template <class T>
  void operator()(T* field) const {
    value.get_to(*field);
  }
  void operator()(Vec2* field) const { *field = ReadVec2(value); }
  void operator()(Color* field) const { *field = ReadColor(value); }
  void operator()(Ref<GameObject>* field) const { *field = ReadObject(value); }
  void operator()(std::vector<Ref<GameObject>>* field) const {
    // Appends, so what the component already had in the list stays in front. A lone string counts
    // as a list of one, since a JSON scalar iterates as itself.
    for (const json& element : value) field->push_back(ReadObject(element));
  }
  void operator()(const FieldList::EnumSlot& slot) const {
    const auto name = std::ranges::find(slot.names, value.get<std::string>());
    if (name == slot.names.end()) Fail("there is no choice {}", value.dump());
    // The position in the list of names is the value: the second name sets 1. The names must
    // therefore stand in the order of the values, from 0.
    slot.set(slot.field, static_cast<int>(name - slot.names.begin()));
  }
  void operator()(const FieldList::ResourceSlot& slot) const {
    slot.set(slot.field, resolve(slot.kind, value.get<std::string>()));
  }

  // A string is a path that starts from the component's own object; anything else must be an
  // object with a "template" key, which at() enforces by throwing.
  Ref<GameObject> ReadObject(const json& reference) const {
    if (reference.is_string()) return object.Child(reference.get<std::string>());
    return AssetCast<GameObject>(resolve(Template::kKind, reference.at("template").get<std::string>()));
  }
};

// Builds in two passes, since a field may refer to an object that the walk has yet to reach.
class Builder {
 public:
  explicit Builder(const ResourceResolver& resolve) : _resolve(resolve) {}

  std::unique_ptr<GameObject> Build(const std::string& name, const json& description) {
    // The root is named by the caller. A "name" key in its node is accepted but not read.
    auto root = std::make_unique<GameObject>(name);
    BuildObjects(*root, description);
    // Parents come before their children here. Within one object the components follow the order
    // of their keys, which nlohmann::json keeps sorted, and not the order in the text.
    for (const auto& [object, components] : _components) {
      for (const auto& entry : components->items()) AddComponent(*object, entry.key(), entry.value());
    }
    return root;
  }

 private:
  void BuildObjects(GameObject& object, const json& node) {
    // The children are built outside this wrapper, or a failure deep in the tree would gather the
    // path of each ancestor on its way up.
    Naming(object, "", [&] {
      for (const auto& entry : node.items()) {
        if (std::ranges::count(kNodeKeys, entry.key()) == 0) Fail("unknown key {}", entry.key());
      }
      object.SetPlacement(ReadPlacement(node));
      object.SetActive(node.value("active", true));
    });
    // Notes pointers, not copies, so the description must stay in place until Build returns.
    if (node.contains("components")) _components.emplace_back(&object, &node["components"]);
    if (!node.contains("children")) return;
    for (const json& child : node["children"]) {
      if (!child.contains("name")) Fail("{}: a child has no name", object.path());
      BuildObjects(object.Adopt(std::make_unique<GameObject>(child["name"].get<std::string>())), child);
    }
  }

  void AddComponent(GameObject& object, const std::string& name, const json& values) const {
    // A label, as in "Class#label", lets an object carry several of one class.
    const ComponentType* type = ComponentRegistry::Find(name.substr(0, name.find('#')));
    if (!type) Fail("{}: unknown component {}", object.path(), name);
    FieldList list;
    object.AddComponent(*type)->DeclareFields(list);
    for (const auto& entry : values.items()) {
      const auto field = std::ranges::find(list.fields(), entry.key(), &FieldList::Field::name);
      if (field == list.fields().end()) Fail("{}: {} has no field {}", object.path(), name, entry.key());
      // A null leaves the component's default, but only after the key has been checked.
      if (entry.value().is_null()) continue;
      Naming(object, field->name, [&] {
        // The type that the slot holds picks the FieldReader overload.
        std::visit(FieldReader{entry.value(), object, _resolve}, field->slot);
      });
    }
  }

  // Adds to a failure where in the tree it happened.
  template <class Step>
  static void Naming(const GameObject& object, std::string_view field, const Step& step) {
    try {
      step();
    } catch (const std::exception& failure) {
      // A failure in the field "size" reads as the object's path, then ", field size: " and the
      // cause. Without a field the cause follows the path directly.
      Fail("{}{}{}: {}", object.path(), field.empty() ? "" : ", field ", field, failure.what());
    }
  }

  const ResourceResolver& _resolve;
  std::vector<std::pair<GameObject*, const json*>> _components;
};

}  // namespace

Template::Template(const std::string& name, const json& description, const ResourceResolver& resolve)
    : _root(Builder(resolve).Build(name, description)) {}

std::shared_ptr<const Template> Template::Parse(const std::string& name, std::string_view description,
                                                const ResourceResolver& resolve) {
  // Malformed text throws here, before an object exists.
  return std::make_shared<Template>(name, json::parse(description), resolve);
}

Ref<GameObject> AssetTraits<GameObject>::Cast(const ResourcePtr& resource) {
  // An empty pointer or a resource of another kind gives null. Otherwise the result is the
  // template's own root, not a copy.
  const auto* found = dynamic_cast<const Template*>(resource.get());
  return found ? found->root() : nullptr;
}
