#include "tools/protogen/model.h"

#include <fmt/core.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

namespace protogen {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::EnumDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;

[[noreturn]] void Refuse(const std::string& place, const std::string& feature) {
  throw std::runtime_error(fmt::format("{}: {} is not supported", place, feature));
}

char Raise(unsigned char letter) { return static_cast<char>(std::toupper(letter)); }
char Lower(unsigned char letter) { return static_cast<char>(std::tolower(letter)); }

// confId gives ConfId, and player_id gives PlayerId.
std::string PascalCase(const std::string& name) {
  std::string result;
  bool startsWord = true;
  for (const char letter : name) {
    if (letter != '_') result += startsWord ? Raise(letter) : letter;
    startsWord = letter == '_';
  }
  return result;
}

// BUFF_ADD_HP gives BuffAddHp, and a name in mixed case keeps its letters.
std::string EnumMemberName(std::string name) {
  const bool inCapitals = std::ranges::all_of(name, [](char letter) { return letter == Raise(letter); });
  if (inCapitals) std::ranges::transform(name, name.begin(), Lower);
  return PascalCase(name);
}

std::string Stem(const FileDescriptor& schema) { return schema.name().substr(0, schema.name().rfind('.')); }
std::string Path(const FileDescriptor& schema) { return "game/protocol/messages/" + Stem(schema); }
std::string Reflection(const FileDescriptor& schema) { return PascalCase(Stem(schema)) + "Reflection"; }

std::string ValueType(const FieldDescriptor& field) {
  switch (field.type()) {
    case FieldDescriptor::TYPE_INT32: return "std::int32_t";
    case FieldDescriptor::TYPE_INT64: return "std::int64_t";
    case FieldDescriptor::TYPE_BOOL: return "bool";
    case FieldDescriptor::TYPE_DOUBLE: return "double";
    case FieldDescriptor::TYPE_STRING: return "std::string";
    case FieldDescriptor::TYPE_ENUM: return field.enum_type()->name();
    case FieldDescriptor::TYPE_MESSAGE: return field.message_type()->name();
    default: Refuse(field.full_name(), fmt::format("the type {}", field.type_name()));
  }
}

// The field itself, or the value of its entries if it is a map.
const FieldDescriptor& ValueOf(const FieldDescriptor& field) {
  return field.is_map() ? *field.message_type()->map_value() : field;
}

std::string MemberType(const FieldDescriptor& field) {
  const std::string value = ValueType(ValueOf(field));
  if (field.is_map())
    return fmt::format("std::map<{}, {}>", ValueType(*field.message_type()->map_key()), value);
  if (field.is_repeated()) return fmt::format("std::vector<{}>", value);
  return field.message_type() ? fmt::format("std::optional<{}>", value) : value;
}

Shape ShapeOf(const FieldDescriptor& field) {
  if (field.is_repeated()) return Shape::Container;
  if (field.message_type()) return Shape::Message;
  return field.type() == FieldDescriptor::TYPE_STRING ? Shape::Text : Shape::Number;
}

void CheckSupported(const FieldDescriptor& field) {
  if (field.containing_oneof()) Refuse(field.full_name(), "a oneof");
  if (field.is_packable() && !field.is_packed()) Refuse(field.full_name(), "an unpacked list");
  // Containers compare their doubles by value, and a message must compare them by their bits.
  if (field.is_repeated() && ValueOf(field).type() == FieldDescriptor::TYPE_DOUBLE) {
    Refuse(field.full_name(), "a list or map of doubles");
  }
}

Property DescribeField(const FieldDescriptor& field) {
  CheckSupported(field);
  const std::string name = PascalCase(field.name());
  return {.name = name,
          .member = fmt::format("_{}{}", Lower(name.front()), name.substr(1)),
          .type = MemberType(field),
          .shape = ShapeOf(field),
          .number = field.number()};
}

Enum DescribeEnum(const EnumDescriptor& type) {
  Enum result{.name = type.name()};
  for (int i = 0; i < type.value_count(); ++i) {
    result.members.push_back({EnumMemberName(type.value(i)->name()), type.value(i)->number()});
  }
  return result;
}

// A class holds its sub-messages by value, so they must be defined before it.
class ClassList {
 public:
  void Add(const Descriptor& message) {
    if (_added.contains(&message)) return;
    if (message.containing_type()) Refuse(message.full_name(), "a nested message");
    if (message.enum_type_count() > 0) Refuse(message.full_name(), "a nested enum");
    if (!_begun.insert(&message).second) Refuse(message.full_name(), "a message that contains itself");

    Class result{.name = message.name(), .index = message.index()};
    for (int i = 0; i < message.field_count(); ++i) {
      const Descriptor* held = ValueOf(*message.field(i)).message_type();
      if (held && held->file() == message.file()) Add(*held);
      result.properties.push_back(DescribeField(*message.field(i)));
    }
    _classes.push_back(std::move(result));
    _added.insert(&message);
  }

  const std::vector<Class>& classes() const { return _classes; }

 private:
  std::vector<Class> _classes;
  std::set<const Descriptor*> _begun;
  std::set<const Descriptor*> _added;
};

std::string Serialize(const FileDescriptor& schema) {
  google::protobuf::FileDescriptorProto proto;
  schema.CopyTo(&proto);
  return proto.SerializeAsString();
}

}  // namespace

File Describe(const FileDescriptor& schema) {
  if (schema.syntax() != FileDescriptor::SYNTAX_PROTO3) Refuse(schema.name(), "a syntax other than proto3");

  File file{.schema = schema.name(),
            .path = Path(schema),
            .reflection = Reflection(schema),
            .serializedDescriptor = Serialize(schema)};
  for (int i = 0; i < schema.dependency_count(); ++i) {
    file.imports.push_back({Path(*schema.dependency(i)), Reflection(*schema.dependency(i))});
  }
  for (int i = 0; i < schema.enum_type_count(); ++i) file.enums.push_back(DescribeEnum(*schema.enum_type(i)));

  ClassList list;
  for (int i = 0; i < schema.message_type_count(); ++i) list.Add(*schema.message_type(i));
  file.classes = list.classes();
  return file;
}

}  // namespace protogen
