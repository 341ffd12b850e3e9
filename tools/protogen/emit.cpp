#include "tools/protogen/emit.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace protogen {
namespace {

using namespace fmt::literals;

constexpr std::string_view kHeader = R"(// Generated from {schema} by tools/protogen. Do not edit.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/protocol/message.h"
#include "game/protocol/reflection.h"
{includes}
namespace Protobuf {{

namespace {reflection} {{
const FileDescriptor& Descriptor();
// One for each message, in the descriptor's order.
std::span<const MessageFactory> Factories();
}}  // namespace {reflection}
{enums}{classes}
}}  // namespace Protobuf
)";

constexpr std::string_view kEnum = R"(
enum class {name} : std::int32_t {{
{members}}};
)";

constexpr std::string_view kClass = R"(
class {name} final : public MessageOf<{name}> {{
 public:
  static const MessageDescriptor& Descriptor();
{accessors}
 private:
  const Layout& layout() const override;

{members}}};
)";

constexpr std::string_view kSource = R"(// Generated from {schema} by tools/protogen. Do not edit.
#include "{path}.h"

#include <array>

#include "game/protocol/field.h"

namespace Protobuf {{

const FileDescriptor& {reflection}::Descriptor() {{
  static constexpr char kSerialized[] ={serialized};
  static const FileDescriptor& descriptor =
      BuildDescriptor({{kSerialized, sizeof kSerialized - 1}}, {{{imports}}});
  return descriptor;
}}

std::span<const MessageFactory> {reflection}::Factories() {{
  static constexpr std::array<MessageFactory, {count}> kFactories{{
{factories}  }};
  return kFactories;
}}
{classes}
}}  // namespace Protobuf
)";

constexpr std::string_view kClassDefinition = R"(
const MessageDescriptor& {name}::Descriptor() {{ return MessageAt({reflection}::Descriptor(), {index}); }}

const Message::Layout& {name}::layout() const {{
{fields}  static constexpr std::array<const Field*, {count}> kFields{{{addresses}}};
  static constexpr Layout kLayout{{&Descriptor, kFields}};
  return kLayout;
}}
)";

template <class Item, class Emit>
std::string Each(const std::vector<Item>& items, Emit emit, std::string_view separator = "") {
  std::vector<std::string> texts(items.size());
  std::ranges::transform(items, texts.begin(), emit);
  return fmt::to_string(fmt::join(texts, separator));
}

template <class Item>
std::vector<Item> SortedBy(std::vector<Item> items, int Item::*key) {
  std::ranges::sort(items, {}, key);
  return items;
}

std::string Accessors(const Property& property) {
  std::string pattern = "\n  static constexpr int {name}FieldNumber = {number};\n";
  if (property.shape == Shape::Number) {
    pattern += "  {type} {name}() const {{ return {member}; }}\n";
    pattern += "  void Set{name}({type} value) {{ {member} = value; }}\n";
  } else {
    pattern += "  const {type}& {name}() const {{ return {member}; }}\n";
    if (property.shape != Shape::Text) pattern += "  {type}& {name}() {{ return {member}; }}\n";
    if (property.shape != Shape::Container) {
      pattern += "  void Set{name}({type} value) {{ {member} = std::move(value); }}\n";
    }
  }
  return fmt::format(fmt::runtime(pattern), "name"_a = property.name, "number"_a = property.number,
                     "type"_a = property.type, "member"_a = property.member);
}

std::string ClassDeclaration(const Class& type) {
  const auto member = [](const Property& p) { return fmt::format("  {} {}{{}};\n", p.type, p.member); };
  return fmt::format(fmt::runtime(kClass), "name"_a = type.name,
                     "accessors"_a = Each(type.properties, Accessors),
                     "members"_a = Each(type.properties, member));
}

std::string EnumDeclaration(const Enum& type) {
  const auto member = [](const Enum::Member& m) { return fmt::format("  {} = {},\n", m.name, m.number); };
  return fmt::format(fmt::runtime(kEnum), "name"_a = type.name, "members"_a = Each(type.members, member));
}

std::string ClassDefinition(const File& file, const Class& type) {
  const std::vector<Property> properties = SortedBy(type.properties, &Property::number);
  const auto field = [&](const Property& p) {
    return fmt::format("  static constexpr FieldOf k{0}Field({0}FieldNumber, &{1}::{2});\n", p.name,
                       type.name, p.member);
  };
  const auto address = [](const Property& p) { return fmt::format("&k{}Field", p.name); };
  return fmt::format(fmt::runtime(kClassDefinition), "name"_a = type.name, "reflection"_a = file.reflection,
                     "index"_a = type.index, "fields"_a = Each(properties, field),
                     "count"_a = properties.size(), "addresses"_a = Each(properties, address, ", "));
}

// Adjacent string literals, one a line.
std::string BytesLiteral(std::string_view bytes) {
  constexpr std::size_t kBytesPerLine = 24;
  std::string text;
  for (std::size_t start = 0; start < bytes.size(); start += kBytesPerLine) {
    text += "\n      \"";
    for (const unsigned char byte : bytes.substr(start, kBytesPerLine))
      text += fmt::format("\\x{:02x}", byte);
    text += '"';
  }
  return text;
}

}  // namespace

std::string EmitHeader(const File& file) {
  const auto include = [](const Import& other) { return fmt::format("#include \"{}.h\"\n", other.path); };
  return fmt::format(fmt::runtime(kHeader), "schema"_a = file.schema,
                     "includes"_a = Each(file.imports, include), "reflection"_a = file.reflection,
                     "enums"_a = Each(file.enums, EnumDeclaration),
                     "classes"_a = Each(file.classes, ClassDeclaration));
}

std::string EmitSource(const File& file) {
  const std::vector<Class> classes = SortedBy(file.classes, &Class::index);
  const auto descriptor = [](const Import& other) {
    return fmt::format("&{}::Descriptor()", other.reflection);
  };
  const auto factory = [](const Class& type) { return fmt::format("      &MakeMessage<{}>,\n", type.name); };
  const auto definition = [&](const Class& type) { return ClassDefinition(file, type); };
  return fmt::format(fmt::runtime(kSource), "schema"_a = file.schema, "path"_a = file.path,
                     "reflection"_a = file.reflection,
                     "serialized"_a = BytesLiteral(file.serializedDescriptor),
                     "imports"_a = Each(file.imports, descriptor, ", "), "count"_a = classes.size(),
                     "factories"_a = Each(classes, factory), "classes"_a = Each(classes, definition));
}

}  // namespace protogen
