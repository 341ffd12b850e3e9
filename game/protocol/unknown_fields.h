// The records that a message's class does not know, kept in the order read so that they can be passed on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "game/protocol/runtime_types.h"

namespace Protobuf {

class UnknownFields {
 public:
  UnknownFields();
  UnknownFields(const UnknownFields& other);
  UnknownFields(UnknownFields&& other) noexcept;
  UnknownFields& operator=(UnknownFields other) noexcept;
  ~UnknownFields();

  // Takes over the record whose tag has just been read. Throws ParseError.
  void Read(InputStream& input, std::uint32_t tag);
  void Merge(const UnknownFields& other);

  std::size_t Size() const;
  void Write(OutputStream& output) const;

  // Order matters only among records with the same tag.
  bool Equals(const UnknownFields& other) const;
  // 0 when there are none.
  std::uint32_t Hash() const;

 private:
  google::protobuf::UnknownFieldSet& PresentSet();

  std::unique_ptr<google::protobuf::UnknownFieldSet> _set;  // Absent until the first record.
};

}  // namespace Protobuf
