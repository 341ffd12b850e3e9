/*
 * Builds libprotobuf descriptors from serialized schema files, and uses a descriptor to decode a
 * message's bytes into a dynamic message that can be printed as JSON.
 */
#include "game/protocol/reflection.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/util/json_util.h>

#include <stdexcept>

namespace Protobuf {

// The pool finds the imports by name. Asking for them as an argument is what has them built first.
const FileDescriptor& BuildDescriptor(std::string_view serialized,
                                      std::initializer_list<const FileDescriptor*> /*imports*/) {
  // All calls share this pool, which owns the descriptors it builds; that is why a reference may
  // be returned. BuildFile yields null if an import is not in the pool yet, which ends in the same
  // exception as bytes that do not parse.
  static google::protobuf::DescriptorPool pool;
  google::protobuf::FileDescriptorProto file;
  const bool parsed = file.ParseFromString(std::string(serialized));
  const FileDescriptor* descriptor = parsed ? pool.BuildFile(file) : nullptr;
  if (!descriptor) throw std::runtime_error("the descriptor of schema file '" + file.name() + "' is damaged");
  return *descriptor;
}

const MessageDescriptor& MessageAt(const FileDescriptor& file, int index) {
  return *file.message_type(index);
}

std::string JsonText(const MessageDescriptor& type, const std::string& bytes) {
  // Must outlive the message, whose type data it owns, so it is declared first and destroyed last.
  google::protobuf::DynamicMessageFactory factory;
  const std::unique_ptr<google::protobuf::Message> message(factory.GetPrototype(&type)->New());
  if (!message->ParseFromString(bytes))
    throw std::runtime_error(type.name() + " holds text that is not UTF-8");
  message->DiscardUnknownFields();

  std::string json;
  const auto status = google::protobuf::util::MessageToJsonString(*message, &json);
  if (!status.ok()) throw std::runtime_error(type.name() + " has no JSON text: " + status.ToString());
  return json;
}

}  // namespace Protobuf
