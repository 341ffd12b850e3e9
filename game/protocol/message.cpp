/*
 * Carries out message operations as loops over the class's field list, together with the unknown
 * records kept beside it. Reading offers each tag to the known fields first and keeps as unknown
 * whatever they turn down. CalculateSize and InternalWriteTo must cover the same fields, because a
 * nested message is written with its calculated size in front of its content.
 */
#include "game/protocol/message.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <algorithm>
#include <limits>

#include "game/protocol/field.h"
#include "game/protocol/reflection.h"
#include "game/protocol/wire.h"

namespace Protobuf {

bool Message::Equals(const Message& other) const {
  const auto agrees = [&](const Field* field) { return field->Equals(*this, other); };
  // The layout check comes first: a field reaches into both messages through a member pointer of
  // its own class, so it must not run on another.
  return &layout() == &other.layout() && std::ranges::all_of(layout().fields, agrees) &&
         _unknownFields.Equals(other._unknownFields);
}

std::int32_t Message::GetHashCode() const {
  std::uint32_t hash = 1;
  // A default field hashes to 0 and so leaves the XOR unchanged; a message with nothing set hashes
  // to 1.
  for (const Field* field : layout().fields) hash ^= field->Hash(*this);
  return static_cast<std::int32_t>(hash ^ _unknownFields.Hash());
}

std::string Message::ToString() const { return JsonText(Descriptor(), ToBytes(*this)); }

void Message::InternalWriteTo(OutputStream& output) const {
  for (const Field* field : layout().fields) field->Write(*this, output);
  _unknownFields.Write(output);
}

std::int32_t Message::CalculateSize() const {
  std::size_t size = _unknownFields.Size();
  for (const Field* field : layout().fields) size += field->Size(*this);
  if (size > std::numeric_limits<std::int32_t>::max()) throw std::length_error("a message exceeds 2 GiB");
  return static_cast<std::int32_t>(size);
}

void Message::InternalMergeFrom(InputStream& input) {
  while (const std::uint32_t tag = wire::ReadTag(input)) {
    if (!ReadKnownField(input, tag)) _unknownFields.Read(input, tag);
  }
}

bool Message::ReadKnownField(InputStream& input, std::uint32_t tag) {
  for (const Field* field : layout().fields) {
    // Tag 18 means field 2 as Delimited (2 << 3 | 2). If field 2 is a plain integer, its Read
    // returns false with the stream untouched, and the record is kept as unknown.
    if (field->number() == wire::NumberOf(tag)) return field->Read(*this, input, wire::TypeOf(tag));
  }
  return false;
}

void Message::MergeFields(const Message& other) {
  for (const Field* field : layout().fields) field->Merge(*this, other);
  _unknownFields.Merge(other._unknownFields);
}

std::string ToBytes(const Message& message) {
  std::string bytes;
  {
    // The string has its final length only once the streams are gone.
    google::protobuf::io::StringOutputStream sink(&bytes);
    // Declared after the sink so that it is destroyed first and can hand back unused buffer space
    // while the sink still exists.
    OutputStream output(&sink);
    message.WriteTo(output);
  }
  return bytes;
}

void MergeBytes(Message& message, std::string_view bytes) {
  InputStream input = wire::StreamOver(bytes);
  message.MergeFrom(input);
}

}  // namespace Protobuf
