/*
 * Keeps the records that a message class cannot read in a libprotobuf UnknownFieldSet and writes
 * them out again. Reading takes one record at a time and descends into groups by ReadRecord and
 * ReadGroup calling each other. Equality and hash share one sorted encoding, so sets that compare
 * equal also hash alike. An absent set behaves like an empty one.
 */
#include "game/protocol/unknown_fields.h"

#include <google/protobuf/unknown_field_set.h>

#include <map>
#include <string>
#include <utility>

#include "game/protocol/wire.h"

namespace Protobuf {
namespace {

using google::protobuf::UnknownFieldSet;

// Groups are the only nesting that the schema does not bound.
constexpr int kMaxGroupDepth = 100;

void ReadRecord(InputStream& input, std::uint32_t tag, UnknownFieldSet& set, int depth);

// Reads until the end tag with the group's own number: group 3 opens with tag 27 (3 << 3 | 3) and
// closes with tag 28 (3 << 3 | 4). An end tag of another number falls through to ReadRecord, which
// throws.
void ReadGroup(InputStream& input, int number, UnknownFieldSet& group, int depth) {
  // An outermost group has depth 1, so 100 nested groups pass and the 101st throws, which bounds
  // the recursion.
  if (depth > kMaxGroupDepth) throw ParseError("groups are nested too deeply");
  while (const std::uint32_t tag = wire::ReadTag(input)) {
    if (tag == wire::Tag(number, wire::Type::GroupEnd)) return;
    ReadRecord(input, tag, group, depth);
  }
  throw ParseError("a group has no end");
}

void ReadRecord(InputStream& input, std::uint32_t tag, UnknownFieldSet& set, int depth) {
  const int number = wire::NumberOf(tag);
  switch (wire::TypeOf(tag)) {
    case wire::Type::Varint: return set.AddVarint(number, wire::ReadVarint(input));
    case wire::Type::Fixed32: return set.AddFixed32(number, wire::ReadFixed32(input));
    case wire::Type::Fixed64: return set.AddFixed64(number, wire::ReadFixed64(input));
    case wire::Type::Delimited: return set.AddLengthDelimited(number, wire::ReadDelimited(input));
    case wire::Type::GroupStart: return ReadGroup(input, number, *set.AddGroup(number), depth + 1);
    case wire::Type::GroupEnd: throw ParseError("a group ends that has not begun");
  }
  // Reached for wire types 6 and 7, which fit in the three type bits but have no enumerator.
  throw ParseError("a tag has no valid wire type");
}

std::string Encode(const UnknownFieldSet& set) {
  std::string bytes;
  set.SerializeToString(&bytes);
  return bytes;
}

// The encoding with the records sorted by tag: equal sets, and only those, have the same.
std::string SortedEncoding(const UnknownFieldSet* set) {
  if (!set) return {};
  std::map<std::pair<int, int>, UnknownFieldSet> byTag;
  for (int i = 0; i < set->field_count(); ++i) {
    const auto& record = set->field(i);
    // Appending in read order keeps records of one tag in sequence: varint fields 5, 2, 5 come out
    // as 2, 5, 5, with the two 5s not swapped.
    byTag[{record.number(), record.type()}].AddField(record);
  }
  std::string bytes;
  for (const auto& [tag, records] : byTag) bytes += Encode(records);
  return bytes;
}

}  // namespace

UnknownFields::UnknownFields() = default;
UnknownFields::UnknownFields(const UnknownFields& other) { Merge(other); }
UnknownFields::UnknownFields(UnknownFields&& other) noexcept = default;
UnknownFields::~UnknownFields() = default;

// Taking the argument by value serves copy and move alike. A copy that throws does so before this
// object changes, and self-assignment is harmless.
UnknownFields& UnknownFields::operator=(UnknownFields other) noexcept {
  _set = std::move(other._set);
  return *this;
}

void UnknownFields::Read(InputStream& input, std::uint32_t tag) { ReadRecord(input, tag, PresentSet(), 0); }

void UnknownFields::Merge(const UnknownFields& other) {
  if (other._set) PresentSet().MergeFrom(*other._set);
}

std::size_t UnknownFields::Size() const { return _set ? Encode(*_set).size() : 0; }

void UnknownFields::Write(OutputStream& output) const {
  if (_set) _set->SerializeToCodedStream(&output);
}

bool UnknownFields::Equals(const UnknownFields& other) const {
  return SortedEncoding(_set.get()) == SortedEncoding(other._set.get());
}

std::uint32_t UnknownFields::Hash() const {
  // Read creates the set before parsing, so a failed read can leave an empty one. It has to hash
  // to 0 like an absent set, since Equals treats the two as the same.
  return _set && !_set->empty() ? wire::Hash(SortedEncoding(_set.get())) : 0;
}

UnknownFieldSet& UnknownFields::PresentSet() {
  if (!_set) _set = std::make_unique<UnknownFieldSet>();
  return *_set;
}

}  // namespace Protobuf
