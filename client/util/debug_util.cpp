/*
 * Sends warnings and errors to the engine's log, with the path of the object concerned.
 */
#include "client/util/debug_util.h"

namespace DebugUtil {
namespace {

// With a context at UI/Bag, "full" becomes "full (UI/Bag)"; a null context adds nothing.
std::string InContext(std::string_view message, Ref<GameObject> context) {
  return context ? fmt::format("{} ({})", message, context->path()) : std::string(message);
}

}  // namespace

void LogWarning(std::string_view message, Ref<GameObject> context) {
  ::Log::Warning(InContext(message, context));
}

void LogError(std::string_view message, Ref<GameObject> context) {
  ::Log::Error(InContext(message, context));
}

}  // namespace DebugUtil
