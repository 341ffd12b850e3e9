#include "client/events/event_handler.h"

#include "engine/base/run_local.h"

namespace Kestrin::Runtime {

// No function is at address 0, so these cannot be taken for one.
EventHandler::Identity EventHandler::NewIdentity() {
  struct Count {
    uint64_t value = 0;
  };
  return {0, ++RunLocal<Count>().value};
}

}  // namespace Kestrin::Runtime
