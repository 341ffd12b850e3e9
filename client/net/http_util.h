// Exchanges JSON text with a server. Callbacks are optional.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "client/singletons/component_singleton.h"

class HttpUtil : public ComponentSingleton<HttpUtil> {
 public:
  using Callback = std::function<void(const std::string&)>;
  using Headers = std::vector<std::pair<std::string, std::string>>;

  // Blocks until the answer is here, and fails on an error status too. `heads` is not sent.
  static std::string SendPost(const std::string& url, const std::string& content, const Headers& heads);

  // These start the routines below on this object.
  void SendRequestAsync(std::string url, std::string message, Callback callback, Callback errorCallback,
                        Headers heads);
  void SendGet(std::string url, Callback callback, Callback errorCallback);

  // A POST and a GET. Only a network failure goes to `errorCallback`; the body of any answer goes to
  // `callback`.
  Task<> SendRequest(std::string url, std::string message, Callback callback, Callback errorCallback,
                     Headers headParam);
  Task<> SendRequest(std::string url, Callback callback, Callback errorCallback);
};
