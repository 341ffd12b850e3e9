// One field of a message class, as the operations of Message see it. The generated classes keep theirs as
// constants.
#pragma once

#include "game/protocol/codec.h"

namespace Protobuf {

// Every message passed to a field must be of the class that the field belongs to.
class Field {
 public:
  int number() const { return _number; }

  virtual std::size_t Size(const Message& message) const = 0;
  virtual void Write(const Message& message, OutputStream& output) const = 0;
  // False, with nothing read, when the field does not come in this wire type.
  virtual bool Read(Message& message, InputStream& input, wire::Type type) const = 0;
  virtual void Merge(Message& message, const Message& other) const = 0;
  virtual bool Equals(const Message& left, const Message& right) const = 0;
  // 0 for a field that holds its default.
  virtual std::uint32_t Hash(const Message& message) const = 0;

 protected:
  constexpr explicit Field(int number) : _number(number) {}
  ~Field() = default;

 private:
  int _number;
};

// A field held in a member of type T. It forgets the member's class, so that all classes share the code.
template <class T>
class FieldOf final : public Field {
 public:
  template <class Class>
  constexpr FieldOf(int number, T Class::*member)
      : Field(number), _member(static_cast<T Message::*>(member)) {}

  std::size_t Size(const Message& message) const override { return Codec::Size(number(), message.*_member); }

  void Write(const Message& message, OutputStream& output) const override {
    Codec::Write(output, number(), message.*_member);
  }

  bool Read(Message& message, InputStream& input, wire::Type type) const override {
    return Codec::Read(input, type, message.*_member);
  }

  void Merge(Message& message, const Message& other) const override {
    Codec::Merge(message.*_member, other.*_member);
  }

  bool Equals(const Message& left, const Message& right) const override {
    return wire::Same(left.*_member, right.*_member);
  }

  std::uint32_t Hash(const Message& message) const override { return Codec::Hash(message.*_member); }

 private:
  using Codec = wire::Codec<T>;

  T Message::*_member;
};

}  // namespace Protobuf
