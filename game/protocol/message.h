// What all message classes share. A generated class adds only its values, their accessors and a list of its
// fields; every operation is written once, here, over that list. Messages are values: a copy is deep.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/protocol/parse_error.h"
#include "game/protocol/runtime_types.h"
#include "game/protocol/unknown_fields.h"

namespace Protobuf {

class Field;

// A message of any class.
class Message {
 public:
  virtual ~Message() = default;

  const MessageDescriptor& Descriptor() const { return layout().descriptor(); }

  // False for a message of another class. Doubles compare by their bits, and unknown fields count.
  bool Equals(const Message& other) const;
  std::int32_t GetHashCode() const;
  // The proto3 JSON text, for diagnostics.
  std::string ToString() const;

  // Writes the fields by ascending number, then the unknown ones, with no length in front.
  void WriteTo(OutputStream& output) const { InternalWriteTo(output); }
  void InternalWriteTo(OutputStream& output) const;
  std::int32_t CalculateSize() const;

  // Reads to the end of the input. Throws ParseError.
  void MergeFrom(InputStream& input) { InternalMergeFrom(input); }
  void InternalMergeFrom(InputStream& input);

 protected:
  // One for each class, so its address tells classes apart.
  struct Layout {
    const MessageDescriptor& (*descriptor)();
    std::span<const Field* const> fields;  // By ascending number.
  };

  Message() = default;
  Message(const Message&) = default;
  Message(Message&&) = default;
  Message& operator=(const Message&) = default;
  Message& operator=(Message&&) = default;

  // `other` must be of this message's class.
  void MergeFields(const Message& other);

 private:
  virtual const Layout& layout() const = 0;

  bool ReadKnownField(InputStream& input, std::uint32_t tag);

  UnknownFields _unknownFields;
};

// WriteTo and MergeFrom for bytes in memory.
std::string ToBytes(const Message& message);
void MergeBytes(Message& message, std::string_view bytes);

// Makes messages of one class from their encoding. Throws ParseError.
template <class Class>
struct MessageParser {
  Class ParseFrom(InputStream& input) const {
    Class message;
    message.MergeFrom(input);
    return message;
  }

  Class ParseFrom(std::string_view bytes) const {
    Class message;
    MergeBytes(message, bytes);
    return message;
  }
};

// The base of the generated class `Class`: the members that speak of its own type.
template <class Class>
class MessageOf : public Message {
 public:
  static constexpr MessageParser<Class> Parser{};

  Class Clone() const { return static_cast<const Class&>(*this); }

  // Values that are not default overwrite, sub-messages merge, lists are appended and maps are put by key.
  void MergeFrom(const Class& other) { MergeFields(other); }
  using Message::MergeFrom;

  friend bool operator==(const Class& left, const Class& right) { return left.Equals(right); }
};

}  // namespace Protobuf
