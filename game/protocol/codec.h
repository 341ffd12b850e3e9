// How a whole field is sized, written, read, merged and hashed, by the C++ type that holds it: a plain value,
// an optional message, a list or a map. `Read` takes the record whose tag has just been read, and returns
// false, reading nothing, when the field does not come in that wire type.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/protocol/wire.h"

namespace Protobuf::wire {

template <class T>
std::size_t RecordSize(int number, const T& value) {
  return Size(Tag(number, kTypeOf<T>)) + Size(value);
}

template <class T>
void WriteRecord(OutputStream& output, int number, const T& value) {
  Write(output, Tag(number, kTypeOf<T>));
  Write(output, value);
}

// A record whose `length` bytes of content the caller sizes and writes itself.
inline std::size_t EnvelopeSize(int number, std::size_t length) {
  return Size(Tag(number, Type::Delimited)) + DelimitedSize(length);
}

inline void OpenEnvelope(OutputStream& output, int number, std::size_t length) {
  Write(output, Tag(number, Type::Delimited));
  Write(output, length);
}

// A plain value, which counts as not there while it holds its default.
template <class T>
struct Codec {
  static std::size_t Size(int number, const T& value) {
    return IsDefault(value) ? 0 : RecordSize(number, value);
  }

  static void Write(OutputStream& output, int number, const T& value) {
    if (!IsDefault(value)) WriteRecord(output, number, value);
  }

  static bool Read(InputStream& input, Type type, T& value) {
    if (type != kTypeOf<T>) return false;
    wire::Read(input, value);
    return true;
  }

  static void Merge(T& value, const T& other) {
    if (!IsDefault(other)) value = other;
  }

  static std::uint32_t Hash(const T& value) { return IsDefault(value) ? 0 : wire::Hash(value); }
};

template <class T>
struct Codec<std::optional<T>> {
  static std::size_t Size(int number, const std::optional<T>& message) {
    return message ? RecordSize<Message>(number, *message) : 0;
  }

  static void Write(OutputStream& output, int number, const std::optional<T>& message) {
    if (message) WriteRecord<Message>(output, number, *message);
  }

  static bool Read(InputStream& input, Type type, std::optional<T>& message) {
    if (type != Type::Delimited) return false;
    wire::Read(input, Present(message));
    return true;
  }

  static void Merge(std::optional<T>& message, const std::optional<T>& other) {
    if (other) Present(message).MergeFrom(*other);
  }

  static std::uint32_t Hash(const std::optional<T>& message) { return message ? wire::Hash(*message) : 0; }

 private:
  static T& Present(std::optional<T>& message) { return message ? *message : message.emplace(); }
};

// Numbers are written packed into one record, and read packed or one by one. Strings and messages take a
// record each.
template <class T>
struct Codec<std::vector<T>> {
  static std::size_t Size(int number, const std::vector<T>& list) {
    if (list.empty()) return 0;
    if (kPacked) return EnvelopeSize(number, ValuesSize(list));
    return list.size() * wire::Size(Tag(number, kTypeOf<T>)) + ValuesSize(list);
  }

  static void Write(OutputStream& output, int number, const std::vector<T>& list) {
    if (kPacked && !list.empty()) OpenEnvelope(output, number, ValuesSize(list));
    for (const T& element : list) {
      if (!kPacked) wire::Write(output, Tag(number, kTypeOf<T>));
      wire::Write(output, element);
    }
  }

  static bool Read(InputStream& input, Type type, std::vector<T>& list) {
    if (type == kTypeOf<T>) {
      ReadElement(input, list);
    } else if (type == Type::Delimited) {
      ReadPacked(ReadDelimited(input), list);
    } else {
      return false;
    }
    return true;
  }

  // By index, since `other` may be `list` itself.
  static void Merge(std::vector<T>& list, const std::vector<T>& other) {
    for (std::size_t i = 0, count = other.size(); i < count; ++i) list.push_back(other[i]);
  }

  static std::uint32_t Hash(const std::vector<T>& list) {
    std::uint32_t hash = 0;
    for (const T& element : list) hash = Mix(hash, wire::Hash(element));
    return hash;
  }

 private:
  static constexpr bool kPacked = kTypeOf<T> != Type::Delimited;

  static std::size_t ValuesSize(const std::vector<T>& list) {
    std::size_t size = 0;
    for (const T& element : list) size += wire::Size(element);
    return size;
  }

  static void ReadElement(InputStream& input, std::vector<T>& list) {
    T element{};
    wire::Read(input, element);
    list.push_back(std::move(element));
  }

  static void ReadPacked(std::string_view bytes, std::vector<T>& list) {
    InputStream input = StreamOver(bytes);
    while (input.BytesUntilLimit() > 0) ReadElement(input, list);
  }
};

// Each pair is a record that reads like a message of two fields, so a default key or value is left out.
template <class Key, class Value>
struct Codec<std::map<Key, Value>> {
  using Map = std::map<Key, Value>;

  static std::size_t Size(int number, const Map& map) {
    std::size_t size = 0;
    for (const auto& [key, value] : map) size += EnvelopeSize(number, EntrySize(key, value));
    return size;
  }

  static void Write(OutputStream& output, int number, const Map& map) {
    for (const auto& [key, value] : map) {
      OpenEnvelope(output, number, EntrySize(key, value));
      Codec<Key>::Write(output, kKeyNumber, key);
      Codec<Value>::Write(output, kValueNumber, value);
    }
  }

  static bool Read(InputStream& input, Type type, Map& map) {
    if (type != Type::Delimited) return false;
    ReadEntry(ReadDelimited(input), map);
    return true;
  }

  static void Merge(Map& map, const Map& other) {
    for (const auto& [key, value] : other) map[key] = value;
  }

  static std::uint32_t Hash(const Map& map) {
    std::uint32_t hash = 0;
    for (const auto& [key, value] : map) hash = Mix(Mix(hash, wire::Hash(key)), wire::Hash(value));
    return hash;
  }

 private:
  static constexpr int kKeyNumber = 1;
  static constexpr int kValueNumber = 2;

  static std::size_t EntrySize(const Key& key, const Value& value) {
    return Codec<Key>::Size(kKeyNumber, key) + Codec<Value>::Size(kValueNumber, value);
  }

  static void ReadEntry(std::string_view bytes, Map& map) {
    InputStream input = StreamOver(bytes);
    Key key{};
    Value value{};
    UnknownFields dropped;
    while (const std::uint32_t tag = ReadTag(input)) {
      switch (tag) {
        case Tag(kKeyNumber, kTypeOf<Key>): wire::Read(input, key); break;
        case Tag(kValueNumber, kTypeOf<Value>): wire::Read(input, value); break;
        default: dropped.Read(input, tag);
      }
    }
    map[key] = std::move(value);
  }
};

}  // namespace Protobuf::wire
