// Marks a method as the one that handles a response of the server.
#pragma once

#include "game/protocol/response_code.h"

namespace HotFix {

class ServerMessageMethod {
 public:
  explicit constexpr ServerMessageMethod(Protobuf::code::ResponseCode responseCode) : code(responseCode) {}

  constexpr Protobuf::code::ResponseCode Code() const { return code; }

 private:
  Protobuf::code::ResponseCode code;
};

}  // namespace HotFix
