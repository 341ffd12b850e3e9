// What the generated reflection classes and Message::ToString need of libprotobuf's descriptors. Nothing else
// in a message does, so a descriptor is built only when one of these asks for it.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "game/protocol/message.h"

namespace Protobuf {

// Makes an empty message of one class.
using MessageFactory = std::unique_ptr<Message> (*)();

template <class Class>
std::unique_ptr<Message> MakeMessage() {
  return std::make_unique<Class>();
}

// Builds a schema file's descriptor from its serialized form. It lives as long as the program.
const FileDescriptor& BuildDescriptor(std::string_view serialized,
                                      std::initializer_list<const FileDescriptor*> imports);

const MessageDescriptor& MessageAt(const FileDescriptor& file, int index);

// The proto3 JSON text of an encoded message.
std::string JsonText(const MessageDescriptor& type, const std::string& bytes);

}  // namespace Protobuf
