// libprotobuf's own dynamic messages, as the peer that the message classes are checked against.
#pragma once

#include <google/protobuf/message.h>

#include <memory>
#include <random>

#include "game/protocol/runtime_types.h"

namespace Protobuf {

using Reference = google::protobuf::Message;

std::unique_ptr<Reference> EmptyReference(const MessageDescriptor& type);

// Some fields stay unset, and the values range from defaults to the widest of either sign.
std::unique_ptr<Reference> RandomReference(const MessageDescriptor& type, std::mt19937_64& random);

}  // namespace Protobuf
