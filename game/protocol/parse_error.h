// Thrown for input that is no valid encoding. The message being read keeps what came before the fault.
#pragma once

#include <stdexcept>

namespace Protobuf {

class ParseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Protobuf
