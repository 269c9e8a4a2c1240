#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>

namespace vek::test {

// One TCP connection to a service on loopback that speaks raw bytes, for requests no
// well-behaved client sends.
class TRawConnection {
 public:
  explicit TRawConnection(int port) : FSock(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    FConnected = ::connect(FSock, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~TRawConnection() { ::close(FSock); }
  TRawConnection(const TRawConnection&) = delete;
  TRawConnection& operator=(const TRawConnection&) = delete;

  bool Connected() const { return FConnected; }
  bool Send(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t sent = ::send(FSock, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent <= 0) {
        return false;
      }
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
  }
  // One reply: its headers and as much body as Content-Length names; what came until the
  // peer closed or `within` passed otherwise.
  std::string ReadReply(std::chrono::milliseconds within) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    std::string reply;
    for (;;) {
      const std::size_t end = reply.find("\r\n\r\n");
      if (end != std::string::npos && reply.rfind("HTTP/1.1 100", 0) != 0) {
        const std::size_t at = reply.find("Content-Length: ");
        const std::size_t length = at == std::string::npos || at > end
                                       ? 0
                                       : std::strtoul(reply.c_str() + at + 16, nullptr, 10);
        if (reply.size() >= end + 4 + length) {
          return reply;
        }
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      pollfd descriptor{FSock, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&descriptor, 1, static_cast<int>(left.count())) <= 0) {
        return reply;
      }
      char buffer[65536];
      const ssize_t count = ::recv(FSock, buffer, sizeof buffer, 0);
      if (count <= 0) {
        return reply;
      }
      reply.append(buffer, static_cast<std::size_t>(count));
    }
  }
  // True when the peer closed the connection within `within`; what it sent before is
  // passed over.
  bool Closed(std::chrono::milliseconds within) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      pollfd descriptor{FSock, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&descriptor, 1, static_cast<int>(left.count())) <= 0) {
        return false;
      }
      char buffer[4096];
      if (::recv(FSock, buffer, sizeof buffer, 0) <= 0) {
        return true;
      }
    }
  }

 private:
  int FSock;
  bool FConnected = false;
};

// The status of a reply ("HTTP/1.1 413 ..." gives 413), 0 when there is none.
inline int StatusOf(const std::string& reply) {
  return reply.rfind("HTTP/1.1 ", 0) == 0 ? std::atoi(reply.c_str() + 9) : 0;
}

// The value of a header of a reply, empty when it has none.
inline std::string HeaderOf(const std::string& reply, const std::string& name) {
  const std::size_t at = reply.find("\r\n" + name + ": ");
  if (at == std::string::npos) {
    return {};
  }
  const std::size_t from = at + name.size() + 4;
  return reply.substr(from, reply.find("\r\n", from) - from);
}

}  // namespace vek::test
