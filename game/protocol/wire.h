// Single values in the protocol-buffers wire format: for each type of the schema its size, writing and
// reading, and the equality and hash that messages build on. Every reader throws ParseError.
#pragma once

#include <google/protobuf/io/coded_stream.h>

#include <bit>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/protocol/message.h"

namespace Protobuf::wire {

enum class Type { Varint = 0, Fixed64 = 1, Delimited = 2, GroupStart = 3, GroupEnd = 4, Fixed32 = 5 };

// Integers, booleans and enums. Converting one to 64 bits extends its sign; converting back keeps the low
// bits, or makes any number but 0 true, which is just what the format asks for.
template <class T>
concept Varint = std::integral<T> || std::is_enum_v<T>;

template <class T>
constexpr Type kTypeOf = Varint<T> ? Type::Varint
                                   : (std::same_as<T, double> ? Type::Fixed64 : Type::Delimited);

constexpr int kTypeBits = 3;

constexpr std::uint32_t Tag(int number, Type type) {
  return static_cast<std::uint32_t>(number) << kTypeBits | static_cast<std::uint32_t>(type);
}
constexpr int NumberOf(std::uint32_t tag) { return static_cast<int>(tag >> kTypeBits); }
constexpr Type TypeOf(std::uint32_t tag) { return static_cast<Type>(tag & ((1U << kTypeBits) - 1)); }

InputStream StreamOver(std::string_view bytes);

// 0 at the end of the input.
std::uint32_t ReadTag(InputStream& input);
std::uint64_t ReadVarint(InputStream& input);
std::uint32_t ReadFixed32(InputStream& input);
std::uint64_t ReadFixed64(InputStream& input);
// The bytes behind a length. Nested content is parsed from such a copy and never under a limit pushed on the
// stream: a stream trusts its limit when it reserves memory, and that limit would be the sender's word.
std::string ReadDelimited(InputStream& input);

template <Varint T>
void Read(InputStream& input, T& value) {
  value = static_cast<T>(ReadVarint(input));
}
void Read(InputStream& input, double& value);
void Read(InputStream& input, std::string& value);
// Merges into what the message holds.
void Read(InputStream& input, Message& value);

void WriteVarint(OutputStream& output, std::uint64_t value);

template <Varint T>
void Write(OutputStream& output, T value) {
  WriteVarint(output, static_cast<std::uint64_t>(value));
}
void Write(OutputStream& output, double value);
void Write(OutputStream& output, const std::string& value);
void Write(OutputStream& output, const Message& value);

template <Varint T>
std::size_t Size(T value) {
  return OutputStream::VarintSize64(static_cast<std::uint64_t>(value));
}
inline std::size_t DelimitedSize(std::size_t length) { return Size(length) + length; }
inline std::size_t Size(double value) { return sizeof value; }
inline std::size_t Size(const std::string& value) { return DelimitedSize(value.size()); }
inline std::size_t Size(const Message& value) { return DelimitedSize(value.CalculateSize()); }

// A negative zero is a default too. A message that is there never is, however empty.
template <class T>
bool IsDefault(const T& value) {
  if constexpr (std::derived_from<T, Message>) {
    return false;
  } else {
    return value == T{};
  }
}

template <class T>
bool Same(const T& left, const T& right) {
  return left == right;
}
inline bool Same(double left, double right) {
  return std::bit_cast<std::uint64_t>(left) == std::bit_cast<std::uint64_t>(right);
}

template <Varint T>
std::uint32_t Hash(T value) {
  const auto bits = static_cast<std::uint64_t>(value);
  return static_cast<std::uint32_t>(sizeof value > sizeof(std::uint32_t) ? bits ^ bits >> 32 : bits);
}
inline std::uint32_t Hash(double value) { return Hash(std::bit_cast<std::uint64_t>(value)); }
inline std::uint32_t Hash(const std::string& value) { return Hash(std::hash<std::string>()(value)); }
inline std::uint32_t Hash(const Message& value) { return static_cast<std::uint32_t>(value.GetHashCode()); }

// The hash of a sequence, one element at a time, starting from 0.
constexpr std::uint32_t Mix(std::uint32_t hash, std::uint32_t next) { return hash * 31 + next; }

}  // namespace Protobuf::wire
