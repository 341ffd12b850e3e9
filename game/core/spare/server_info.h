// A login server and the game servers that it offers.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace HotFix::helper::strut {

struct ServerItem {
  ServerItem() = default;
  ServerItem(int id, std::string host, int port, int status, int mark)
      : tcpHost(std::move(host)), tcpPort(port), status(status), mark(mark), id(id) {}

  std::string tcpHost;
  int tcpPort = 0;
  int status = 2;
  int mark = 3;
  int id = 3;
};

struct ServerInfo {
  std::string loginUrl;
  int loginPort = 0;
  std::vector<ServerItem> servers;
};

}  // namespace HotFix::helper::strut
