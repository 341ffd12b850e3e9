/*
 * Moves records between JSON text and their members. Reading walks the members, looks each one up
 * in the object and lets std::visit choose the Read overload for its type, which checks the JSON
 * type before it stores anything. Writing visits the members in the same way through Written.
 * Failures pass up through At, which adds where they happened.
 */
#include "game/core/data/record.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/log.h"

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

void Expect(bool fits, const Json& json, std::string_view wanted) {
  if (!fits) Fail("expected {}, found {}", wanted, json.is_primitive() ? json.dump() : json.type_name());
}

template <std::signed_integral Integer>
void Read(const Json& json, Integer& value) {
  // The parser stores numbers without a minus sign as unsigned, so the range is checked in that
  // type first. Converting to int64_t beforehand would turn huge values negative and let them
  // pass. 3.0 is a floating-point number and is refused.
  const bool fits = json.is_number_unsigned()
                        ? std::in_range<Integer>(json.get<uint64_t>())
                        : json.is_number_integer() && std::in_range<Integer>(json.get<int64_t>());
  Expect(fits, json, sizeof(Integer) == sizeof(int64_t) ? "a 64-bit integer" : "a 32-bit integer");
  json.get_to(value);
}

void Read(const Json& json, float& value) {
  Expect(json.is_number(), json, "a number");
  json.get_to(value);
}

void Read(const Json& json, bool& value) {
  Expect(json.is_boolean(), json, "true or false");
  json.get_to(value);
}

void Read(const Json& json, std::string& value) {
  Expect(json.is_string(), json, "a string");
  json.get_to(value);
}

void Read(const Json& json, IntList& list) {
  Expect(json.is_array(), json, "an array");
  // A stored list replaces the old one as a whole, unlike a map, which is merged entry by entry.
  list.clear();
  for (const Json& element : json) Read(element, list.emplace_back());
}

int ReadKey(std::string_view text) {
  int key = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), key);
  // The whole key must be used up: "12a" fails instead of being read as 12.
  if (error != std::errc() || end != text.end()) Fail("expected an integer key, found \"{}\"", text);
  return key;
}

template <class Mapped>
void Read(const Json& json, std::map<int, Mapped>& map) {
  Expect(json.is_object(), json, "an object");
  for (const auto& entry : json.items()) Read(entry.value(), map[ReadKey(entry.key())]);
}

template <class Plain>
OrderedJson Written(const Plain& value) {
  return value;
}

template <class Mapped>
OrderedJson Written(const std::map<int, Mapped>& map) {
  // Built by hand because the library writes a map with int keys as an array of pairs, while Read
  // expects an object whose keys are strings.
  OrderedJson json = OrderedJson::object();
  for (const auto& [key, value] : map) json[std::to_string(key)] = value;
  return json;
}

// Puts `place` before the message of a failure inside `read`.
template <class Place, class Reading>
void At(std::string_view kind, const Place& place, const Reading& read) {
  // Calls nest, so a message grows from the outside in, such as "row 3: member Reward: expected an
  // array, found 5".
  try {
    read();
  } catch (const std::exception& failure) {
    Fail("{} {}: {}", kind, place, failure.what());
  }
}

void Apply(const Json& json, Record& record) {
  Expect(json.is_object(), json, "an object");
  // Members are stored one after another, so those read before a failure keep their new values.
  for (const Record::Member& member : record.members()) {
    const auto stored = json.find(member.name);
    if (stored == json.end() || stored->is_null()) continue;
    // members() serves constant records too; this one is not.
    const auto read = [&]<class T>(const T* value) { Read(*stored, const_cast<T&>(*value)); };
    At("member", member.name, [&] { std::visit(read, member.value); });
  }
}

}  // namespace

std::vector<Record::Member> Record::members() const {
  const NameList& names = memberNames();
  std::vector<Member> members;
  for (const Value& value : memberValues()) {
    // The name is found by position, which relies on the RECORD line giving both lists in the same
    // order and no member a number of its own.
    members.push_back({names.NameOf(static_cast<int>(members.size())), value});
  }
  return members;
}

std::optional<Record::Value> Record::FindMember(std::string_view name) const {
  const std::optional<int> index = memberNames().NumberOf(name);
  return index ? std::optional(memberValues()[*index]) : std::nullopt;
}

std::string Record::ToJson() const {
  OrderedJson json = OrderedJson::object();
  for (const Member& member : members()) {
    json[std::string(member.name)] = std::visit([](auto* value) { return Written(*value); }, member.value);
  }
  return json.dump();
}

bool Record::ApplyJson(std::string_view text) {
  const Json json = Json::parse(text);
  if (json.is_null()) return false;
  Apply(json, *this);
  return true;
}

void Record::ApplyJsonArray(std::string_view text, const std::function<Record&()>& next) {
  const Json array = Json::parse(text);
  Expect(array.is_array(), array, "an array");
  for (size_t index = 0; index < array.size(); ++index) {
    // `next` is called inside At, so a failure to provide the record also carries the row's index.
    At("row", index, [&] { Apply(array[index], next()); });
  }
}
