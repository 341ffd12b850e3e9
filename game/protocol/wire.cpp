#include "game/protocol/wire.h"

#include <google/protobuf/stubs/common.h>

#include <limits>

namespace Protobuf::wire {
namespace {

void Require(bool holds, const char* fault) {
  if (!holds) throw ParseError(fault);
}

}  // namespace

InputStream StreamOver(std::string_view bytes) {
  Require(bytes.size() <= std::numeric_limits<int>::max(), "the input exceeds 2 GiB");
  return InputStream(reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<int>(bytes.size()));
}

// The stream takes a tag of up to ten bytes and drops what lies above 32 bits, so that garbled bytes could
// read as the tag of some other field. The format allows five, as libprotobuf's own parser does.
std::uint32_t ReadTag(InputStream& input) {
  constexpr int kMaxTagBytes = 5;
  const int start = input.CurrentPosition();
  const std::uint32_t tag = input.ReadTag();
  Require(tag == 0 ? input.ConsumedEntireMessage() : NumberOf(tag) != 0, "a tag is cut off or names field 0");
  Require(input.CurrentPosition() - start <= kMaxTagBytes, "a tag is too long");
  return tag;
}

std::uint64_t ReadVarint(InputStream& input) {
  std::uint64_t value = 0;
  Require(input.ReadVarint64(&value), "a varint is cut off or too long");
  return value;
}

std::uint32_t ReadFixed32(InputStream& input) {
  std::uint32_t value = 0;
  Require(input.ReadLittleEndian32(&value), "a 32-bit value is cut off");
  return value;
}

std::uint64_t ReadFixed64(InputStream& input) {
  std::uint64_t value = 0;
  Require(input.ReadLittleEndian64(&value), "a 64-bit value is cut off");
  return value;
}

std::string ReadDelimited(InputStream& input) {
  int length = 0;
  Require(input.ReadVarintSizeAsInt(&length), "a length is cut off or too large");
  std::string bytes;
  Require(input.ReadString(&bytes, length), "a record is shorter than its length");
  return bytes;
}

void Read(InputStream& input, double& value) { value = std::bit_cast<double>(ReadFixed64(input)); }

void Read(InputStream& input, std::string& value) {
  std::string text = ReadDelimited(input);
  Require(google::protobuf::internal::IsStructurallyValidUTF8(text), "a string is not UTF-8");
  value = std::move(text);
}

// No message contains its own class (tools/protogen sees to that), so the schema bounds this recursion.
void Read(InputStream& input, Message& value) { MergeBytes(value, ReadDelimited(input)); }

void WriteVarint(OutputStream& output, std::uint64_t value) { output.WriteVarint64(value); }

void Write(OutputStream& output, double value) {
  output.WriteLittleEndian64(std::bit_cast<std::uint64_t>(value));
}

void Write(OutputStream& output, const std::string& value) {
  Write(output, value.size());
  output.WriteString(value);
}

void Write(OutputStream& output, const Message& value) {
  Write(output, value.CalculateSize());
  value.WriteTo(output);
}

}  // namespace Protobuf::wire
