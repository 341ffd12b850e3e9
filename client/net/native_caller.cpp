/*
 * Turns a JSON message into a method name and parameters, then runs the callback registered under
 * that name. Parsing and callback share one guard, so a failure in either ends there.
 */
#include "client/net/native_caller.h"

namespace Assets::Util {
namespace {

NativeCaller::NativeResponse ParseResponse(const std::string& text) {
  const auto message = nlohmann::json::parse(text);
  // A missing "method_name" throws, while missing "method_params" give an empty map. Parameter
  // values must be JSON strings, so a number throws too.
  return {message.at("method_name").get<std::string>(),
          message.value("method_params", NativeCaller::Parameters())};
}

}  // namespace

void NativeCaller::OnReceiveNativeMessage(const std::string& jsonStr) const {
  Guarded([&] {
    const NativeResponse response = ParseResponse(jsonStr);
    ProcessNativeCallback(response.method_name, response.method_params);
  });
}

void NativeCaller::ProcessNativeCallback(const std::string& name, const Parameters& param) const {
  const auto entry = _actions.find(name);
  if (entry == _actions.end()) Fail("no native callback is registered for {}", name);
  // A copy, since the callback may register its own successor.
  if (const Callback action = entry->second) action(param);
}

void NativeCaller::Receive(std::string_view operation, const std::any& argument) {
  // The argument must hold exactly a std::string; a const char* would make the cast throw. Other
  // operations are ignored.
  if (operation == "OnReceiveNativeMessage") OnReceiveNativeMessage(std::any_cast<std::string>(argument));
}

}  // namespace Assets::Util
