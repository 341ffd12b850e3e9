/*
 * Creates messages from a descriptor alone and fills them with random values through protobuf's
 * reflection. Fill walks the fields and PutValue sets or appends one value, going back to Fill for
 * a nested message. One generator is handed through all the calls, so adding, dropping or
 * reordering a draw changes everything generated after it.
 */
#include "tests/game/protocol/reference.h"

#include <google/protobuf/dynamic_message.h>

#include <array>
#include <string>

namespace Protobuf {
namespace {

using google::protobuf::FieldDescriptor;

// 0 about one time in eight, else of any width.
std::int64_t RandomNumber(std::mt19937_64& random) {
  if (random() % 8 == 0) return 0;
  const auto bits = static_cast<std::int64_t>(random());
  // The shift by 0 to 63 keeps the sign, so at 63 a negative number ends as -1 and a positive one
  // as 0.
  return bits >> random() % 64;
}

// Now and then long enough for a two-byte length.
std::string RandomText(std::mt19937_64& random) {
  // Two of the long pieces make 140 bytes, past the 127 that a one-byte length can hold. The zero
  // byte is built by count because a literal would end at it.
  const std::array<std::string, 5> pieces{"a", "é", "豆", std::string(1, '\0'), std::string(70, 'z')};
  std::string text;
  for (auto count = random() % 4; count > 0; --count) text += pieces[random() % pieces.size()];
  return text;
}

void Fill(Reference& message, std::mt19937_64& random);

// Sets a singular field, or appends to a repeated one.
void PutValue(Reference& message, const FieldDescriptor* field, std::mt19937_64& random) {
  using R = google::protobuf::Reflection;
  // The setter and the adder of a type share one signature, so either member pointer can be called
  // in the same way.
  const auto put = [&](auto set, auto add, auto value) {
    (message.GetReflection()->*(field->is_repeated() ? add : set))(&message, field, value);
  };
  // Drawn before the type is looked at, so strings and nested messages use up a number as well.
  const std::int64_t number = RandomNumber(random);
  switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: return put(&R::SetInt32, &R::AddInt32, static_cast<int>(number));
    case FieldDescriptor::CPPTYPE_INT64: return put(&R::SetInt64, &R::AddInt64, number);
    // An odd negative number leaves -1, so the test is against 0 and not for 1.
    case FieldDescriptor::CPPTYPE_BOOL: return put(&R::SetBool, &R::AddBool, number % 2 != 0);
    case FieldDescriptor::CPPTYPE_DOUBLE: return put(&R::SetDouble, &R::AddDouble, number / 7.0);
    // The remainder keeps the sign and runs from -15 to 15. Enums in proto3 are open and take
    // numbers that have no name.
    case FieldDescriptor::CPPTYPE_ENUM: return put(&R::SetEnumValue, &R::AddEnumValue, number % 16);
    case FieldDescriptor::CPPTYPE_STRING: return put(&R::SetString, &R::AddString, RandomText(random));
    default:
      const R& reflection = *message.GetReflection();
      Fill(*(field->is_repeated() ? reflection.AddMessage(&message, field)
                                  : reflection.MutableMessage(&message, field)),
           random);
  }
}

std::int64_t KeyOf(const Reference& entry) {
  const FieldDescriptor* key = entry.GetDescriptor()->map_key();
  // Reflection's getters abort on a field of another type, so this serves maps keyed by int32 or
  // int64.
  return key->type() == FieldDescriptor::TYPE_INT32 ? entry.GetReflection()->GetInt32(entry, key)
                                                    : entry.GetReflection()->GetInt64(entry, key);
}

// Reflection fills a map as a list of entries, and would keep two under one key.
void DropLastEntryIfRepeated(Reference& message, const FieldDescriptor* map) {
  const auto& reflection = *message.GetReflection();
  const auto keyAt = [&](int i) { return KeyOf(reflection.GetRepeatedMessage(message, map, i)); };
  const int last = reflection.FieldSize(message, map) - 1;
  // This runs after each new entry, so the earlier keys are already distinct and only the last one
  // needs checking: 3, 5, 3 becomes 3, 5.
  for (int i = 0; i < last; ++i) {
    if (keyAt(i) == keyAt(last)) return reflection.RemoveLast(&message, map);
  }
}

void Fill(Reference& message, std::mt19937_64& random) {
  const MessageDescriptor& type = *message.GetDescriptor();
  for (int i = 0; i < type.field_count(); ++i) {
    for (auto count = random() % (type.field(i)->is_repeated() ? 4 : 2); count > 0; --count) {
      PutValue(message, type.field(i), random);
      if (type.field(i)->is_map()) DropLastEntryIfRepeated(message, type.field(i));
    }
  }
}

}  // namespace

std::unique_ptr<Reference> EmptyReference(const MessageDescriptor& type) {
  // Static because the factory owns the prototypes and must outlive the messages made from them.
  static google::protobuf::DynamicMessageFactory factory;
  return std::unique_ptr<Reference>(factory.GetPrototype(&type)->New());
}

std::unique_ptr<Reference> RandomReference(const MessageDescriptor& type, std::mt19937_64& random) {
  auto message = EmptyReference(type);
  Fill(*message, random);
  return message;
}

}  // namespace Protobuf
