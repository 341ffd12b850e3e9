// One HTTP request, carried forward by polling. Only http and https are fetched, also after a redirect, and
// certificates are checked.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct HttpOptions {
  std::string url;
  // With a body the request is a POST, without one a GET.
  std::optional<std::string> body;
  // A later header replaces an earlier one of the same name.
  std::vector<std::pair<std::string, std::string>> headers;
  // How long the server may keep silent before the request fails.
  std::chrono::milliseconds timeout = std::chrono::seconds(30);
};

struct HttpResponse {
  // Why no whole answer came, or why the request was refused. An HTTP error status is an answer.
  std::string error;
  int status = 0;
  std::string body;

  bool answered() const { return error.empty(); }
  bool ok() const { return answered() && status >= 200 && status < 300; }
};

class HttpRequest {
 public:
  // Never fails: a refused request is done at once, with an error. Destruction abandons the request.
  explicit HttpRequest(HttpOptions options);
  ~HttpRequest();
  HttpRequest(HttpRequest&&) noexcept;
  HttpRequest& operator=(HttpRequest&&) noexcept;

  // Does what can be done without waiting.
  bool done();
  // Blocks until done.
  const HttpResponse& Wait();

  // Whole once the request is done.
  const HttpResponse& response() const;
  int64_t receivedBytes() const { return static_cast<int64_t>(response().body.size()); }

 private:
  class Transfer;

  std::unique_ptr<Transfer> _transfer;
};
