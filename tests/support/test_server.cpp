/*
 * Runs a real HTTP server on a free loopback port and lets a handler decide each reply. A request
 * is turned into a plain Request, recorded and handed to the handler under one mutex; then the
 * Reply is written out, whole or with its fault. The constructor returns only once the server is
 * running, and the destructor wakes stalled answers before it stops the server and joins its
 * thread.
 */
#include "tests/support/test_server.h"

#include <httplib.h>

#include <future>
#include <mutex>
#include <thread>

#include "engine/base/log.h"
#include "engine/device/files.h"

namespace {

constexpr const char* kContentType = "application/octet-stream";

TestServer::Request RequestOf(const httplib::Request& request) {
  // The target still holds the query: "/a?x=1" gives "x=1".
  const size_t mark = request.target.find('?');
  return {.method = request.method,
          .path = request.path,
          .query = mark == std::string::npos ? "" : request.target.substr(mark + 1),
          .body = request.body,
          .headers = {request.headers.begin(), request.headers.end()}};
}

void SendHalf(const std::string& body, httplib::Response& response) {
  // The promised length is one byte more than the body, so that even an empty body stays
  // incomplete. Of 10 bytes 5 are written while 11 are promised, and the false ends the transfer
  // there.
  response.set_content_provider(body.size() + 1, kContentType,
                                [body](size_t, size_t, httplib::DataSink& sink) {
                                  sink.write(body.data(), body.size() / 2);
                                  return false;
                                });
}

}  // namespace

struct TestServer::Running {
  Reply Ask(const Request& request) {
    const std::scoped_lock lock(mutex);
    requests.push_back(request);
    return handler(request);
  }

  void Answer(const httplib::Request& request, httplib::Response& response) {
    const Reply reply = Ask(RequestOf(request));
    // Ask has let go of the mutex by now, so a stalled answer holds up neither other requests nor
    // SetHandler and TakeRequests.
    if (reply.fault == Reply::Fault::Stall) ended.wait();
    response.status = reply.status;
    response.headers.insert(reply.headers.begin(), reply.headers.end());
    if (reply.fault == Reply::Fault::Drop) {
      SendHalf(reply.body, response);
    } else {
      response.set_content(reply.body, kContentType);
    }
  }

  std::mutex mutex;
  Handler handler;
  std::vector<Request> requests;
  std::promise<void> end;
  std::shared_future<void> ended = end.get_future();
  httplib::Server server;
  int port = 0;
  std::thread thread;
};

TestServer::TestServer(Handler handler) : _running(std::make_unique<Running>()) {
  SetHandler(std::move(handler));
  httplib::Server& server = _running->server;
  const auto answer = std::bind_front(&Running::Answer, _running.get());
  server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
  _running->port = server.bind_to_any_port("127.0.0.1");
  if (_running->port < 0) Fail("cannot listen on loopback");
  _running->thread = std::thread([&server] { server.listen_after_bind(); });
  // A server that is not running yet would miss a stop.
  while (!server.is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
  // This comes first because a stalled answer waits for it, and the server's thread could not be
  // joined while one still waits.
  _running->end.set_value();
  _running->server.stop();
  _running->thread.join();
}

TestServer::Reply TestServer::ServeFile(const std::string& folder, const Request& request) {
  const std::string path = folder + request.path;
  if (!Files::Size(path)) return {.status = 404};
  return {.body = Files::Read(path)};
}

std::string TestServer::url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", _running->port, path);
}

void TestServer::SetHandler(Handler handler) {
  const std::scoped_lock lock(_running->mutex);
  _running->handler = std::move(handler);
}

std::vector<TestServer::Request> TestServer::TakeRequests() {
  const std::scoped_lock lock(_running->mutex);
  return std::exchange(_running->requests, {});
}
