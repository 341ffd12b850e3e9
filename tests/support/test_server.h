// An HTTP server on loopback that answers as a test tells it to. Link test_server.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TestServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::string query;
    std::string body;
    std::multimap<std::string, std::string> headers;
  };

  struct Reply {
    // Drop hangs up halfway through the body; Stall keeps silent for as long as the server lives.
    enum class Fault { None, Drop, Stall };

    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    Fault fault = Fault::None;
  };

  // It is called on the server's threads, but for one request at a time.
  using Handler = std::function<Reply(const Request&)>;

  explicit TestServer(Handler handler);
  ~TestServer();

  // The file that the request names in `folder`, or a 404.
  static Reply ServeFile(const std::string& folder, const Request& request);

  std::string url(const std::string& path = "") const;
  void SetHandler(Handler handler);
  // Those that have come since the last call.
  std::vector<Request> TakeRequests();

 private:
  struct Running;

  std::unique_ptr<Running> _running;
};
