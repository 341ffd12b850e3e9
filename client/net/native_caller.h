// The bridge to the host app's activity: calls go out by method name with their parameters as JSON, and
// messages come in the same way.
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "client/singletons/component_singleton.h"
#include "engine/device/activity.h"

namespace Assets::Util {

class NativeCaller : public ComponentSingleton<NativeCaller> {
 public:
  using Parameters = std::map<std::string, std::string>;
  using Callback = std::function<void(const Parameters&)>;

  template <class T>
  struct NativeRequest {
    std::string method_name;
    T method_params;
  };

  struct NativeResponse {
    std::string method_name;
    Parameters method_params;
  };

  template <class T>
  void Call(const NativeRequest<T>& t) const {
    Invoke(t);
  }

  template <class T, class TR>
  TR CallWithResult(const NativeRequest<T>& t) const {
    return nlohmann::json::parse(Invoke(t)).template get<TR>();
  }

  // Replaces an earlier callback of that name.
  void RegisterNativeCallback(const std::string& name, Callback action) {
    _actions[name] = std::move(action);
  }
  // The activity's way in, also as a call by name on this object. A bad message is logged.
  void OnReceiveNativeMessage(const std::string& jsonStr) const;
  void ProcessNativeCallback(const std::string& name, const Parameters& param) const;

  static bool IsAppInstalled(const std::string& /*appid*/) { return false; }
  static void OpenApp(const std::string& /*appid*/, const std::string& /*downloadUri*/) {}

 protected:
  void Receive(std::string_view operation, const std::any& argument) override;

 private:
  template <class T>
  static std::string Invoke(const NativeRequest<T>& request) {
    return Activity::Call(request.method_name, nlohmann::json(request.method_params).dump());
  }

  std::map<std::string, Callback> _actions;
};

}  // namespace Assets::Util
