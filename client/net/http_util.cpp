/*
 * Sends requests and hands the outcome to one of two callbacks, depending on whether the server
 * answered at all. The SendRequest routines suspend until their request is done, and
 * SendRequestAsync and SendGet only start them. SendPost instead blocks its caller and returns the
 * body.
 */
#include "client/net/http_util.h"

#include "engine/device/http.h"

namespace {

void Answer(const HttpResponse& response, const HttpUtil::Callback& callback,
            const HttpUtil::Callback& errorCallback) {
  // An error status such as 404 still counts as answered, and the callback is given the body
  // without the status.
  if (response.answered()) {
    if (callback) callback(response.body);
    return;
  }
  Log::Info("http 请求错误:" + response.error);
  if (errorCallback) errorCallback(response.error);
}

Until Done(HttpRequest& request) {
  // Only a reference is held, so the request must outlive the wait. It does, as a local of the
  // routine that awaits it.
  return Until([&request] { return request.done(); });
}

}  // namespace

std::string HttpUtil::SendPost(const std::string& url, const std::string& content, const Headers& /*heads*/) {
  HttpRequest request({.url = url, .body = content, .headers = {{"Content-Type", "application/json"}}});
  const HttpResponse& response = request.Wait();
  // Tested before the status, so that a network failure is reported with its own error text.
  if (!response.answered()) Fail("the POST failed: {}", response.error);
  if (!response.ok()) Fail("the POST was answered with status {}", response.status);
  return response.body;
}

void HttpUtil::SendRequestAsync(std::string url, std::string message, Callback callback,
                                Callback errorCallback, Headers heads) {
  StartRoutine(SendRequest(std::move(url), std::move(message), std::move(callback), std::move(errorCallback),
                           std::move(heads)));
}

void HttpUtil::SendGet(std::string url, Callback callback, Callback errorCallback) {
  StartRoutine(SendRequest(std::move(url), std::move(callback), std::move(errorCallback)));
}

// The parameters are taken by value because the routine goes on after its caller has returned,
// when references could dangle.
Task<> HttpUtil::SendRequest(std::string url, std::string message, Callback callback, Callback errorCallback,
                             Headers headParam) {
  // Goes in front of the caller's headers. A Content-Type among those is not removed.
  headParam.emplace(headParam.begin(), "Content-Type", "application/json;charset=utf-8");
  HttpRequest request({.url = std::move(url), .body = std::move(message), .headers = std::move(headParam)});
  co_await Done(request);
  Answer(request.response(), callback, errorCallback);
}

Task<> HttpUtil::SendRequest(std::string url, Callback callback, Callback errorCallback) {
  HttpRequest request({.url = std::move(url)});
  co_await Done(request);
  Answer(request.response(), callback, errorCallback);
}
