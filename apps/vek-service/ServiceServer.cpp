#include "ServiceServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace vek {
namespace {

using TClock = std::chrono::steady_clock;

// How often a waiting read or write looks whether the server is stopping.
constexpr std::chrono::milliseconds kStopPoll{100};
// How long, and how much, a closing connection still reads of what its client sends.
constexpr std::chrono::milliseconds kLingerTime{1000};
constexpr std::size_t kLingerBytes = 8 * 1024 * 1024;

// A connection's socket read and written under deadlines; every wait ends early when the
// server stops.
class TConnectionStream : public httplib::Stream {
 public:
  TConnectionStream(int sock, const std::atomic<bool>& stopping, const TServerLimits& limits)
      : FSock(sock), FStopping(stopping), FLimits(limits) {}

  void SetReadDeadline(std::chrono::milliseconds from) { FReadDeadline = TClock::now() + from; }
  // Waits until a byte can be read; false on the deadline, a stop or a closed connection.
  bool WaitReadable(short events = POLLIN) const {
    const TClock::time_point deadline = events == POLLIN ? FReadDeadline : FWriteDeadline;
    for (;;) {
      if (FStopping.load()) {
        return false;
      }
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now());
      if (left.count() <= 0) {
        return false;
      }
      pollfd descriptor{FSock, events, 0};
      const int ready = ::poll(&descriptor, 1, static_cast<int>(std::min(left, kStopPoll).count()));
      if (ready > 0) {
        return true;
      }
      if (ready < 0 && errno != EINTR) {
        return false;
      }
    }
  }

  bool is_readable() const override { return WaitReadable(); }
  // write waits itself.
  bool is_writable() const override { return true; }

  ssize_t read(char* ptr, size_t size) override {
    if (!WaitReadable()) {
      return -1;
    }
    ssize_t count = 0;
    do {
      count = ::recv(FSock, ptr, size, 0);
    } while (count < 0 && errno == EINTR);
    return count;
  }

  ssize_t write(const char* ptr, size_t size) override {
    // A reply is finished even while stopping; only a client that does not take it ends it.
    FWriteDeadline = TClock::now() + FLimits.WriteTime;
    for (;;) {
      pollfd descriptor{FSock, POLLOUT, 0};
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(FWriteDeadline - TClock::now());
      if (left.count() <= 0) {
        return -1;
      }
      const int ready = ::poll(&descriptor, 1, static_cast<int>(left.count()));
      if (ready < 0 && errno == EINTR) {
        continue;
      }
      if (ready <= 0) {
        return -1;
      }
      const ssize_t count = ::send(FSock, ptr, size, MSG_NOSIGNAL);
      if (count < 0 && errno == EINTR) {
        continue;
      }
      return count;
    }
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    Address(::getpeername, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    Address(::getsockname, ip, port);
  }
  socket_t socket() const override { return FSock; }

 private:
  template <typename TName>
  void Address(TName name, std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (name(FSock, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      return;
    }
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
      const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
      ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
      port = ntohs(v4->sin_port);
    } else if (address.ss_family == AF_INET6) {
      const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
      ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
      port = ntohs(v6->sin6_port);
    }
    ip = text;
  }

  int FSock;
  const std::atomic<bool>& FStopping;
  const TServerLimits& FLimits;
  TClock::time_point FReadDeadline = TClock::now();
  TClock::time_point FWriteDeadline = TClock::now();
};

// The connection of the request the calling worker serves.
thread_local TConnectionStream* tStream = nullptr;
thread_local const TServerLimits* tLimits = nullptr;
thread_local bool tCloseAfterReply = false;

}  // namespace

TVekServer::TVekServer(const TServerLimits& limits) : FLimits(limits) {
  const std::size_t workers = FLimits.Workers;
  set_keep_alive_max_count(FLimits.KeepAliveRequests);
  set_keep_alive_timeout(
      std::chrono::duration_cast<std::chrono::seconds>(FLimits.IdleTime).count());
  new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
}

bool TVekServer::Bind(const std::string& host, int port) {
  const bool bound = port == 0 ? bind_to_any_port(host) > 0 : bind_to_port(host, port);
  // The library listens with a queue of 5, which resets clients under load.
  return bound && ::listen(svr_sock_, FLimits.ListenBacklog) == 0;
}

int TVekServer::Port() const {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (::getsockname(svr_sock_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return -1;
  }
  return ntohs(address.ss_family == AF_INET6
                   ? reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port
                   : reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
}

void TVekServer::Shutdown() {
  FStopping = true;
  stop();
}

void TVekServer::StartBodyDeadline() {
  if (tStream != nullptr && tLimits != nullptr) {
    tStream->SetReadDeadline(tLimits->BodyTime);
  }
}

void TVekServer::CloseAfterReply() {
  tCloseAfterReply = true;
}

bool TVekServer::process_and_close_socket(socket_t sock) {
  TConnectionStream stream(sock, FStopping, FLimits);
  tStream = &stream;
  tLimits = &FLimits;
  bool ok = true;
  for (std::size_t served = 0; served < FLimits.KeepAliveRequests; ++served) {
    // A kept-alive connection may stay idle a while before its next request.
    if (served > 0) {
      stream.SetReadDeadline(FLimits.IdleTime);
      if (!stream.WaitReadable()) {
        break;
      }
    }
    stream.SetReadDeadline(FLimits.HeaderTime);
    tCloseAfterReply = false;
    bool closed = false;
    const bool last = served + 1 == FLimits.KeepAliveRequests || FStopping.load();
    ok = process_request(stream, last, closed, nullptr);
    if (!ok || closed || last || tCloseAfterReply) {
      break;
    }
  }
  tStream = nullptr;
  tLimits = nullptr;
  // A client still sending a refused body would take the reset for the answer: the rest is
  // read and dropped for a moment before the connection closes.
  ::shutdown(sock, SHUT_WR);
  stream.SetReadDeadline(kLingerTime);
  char buffer[65536];
  for (std::size_t dropped = 0; dropped < kLingerBytes && stream.WaitReadable();) {
    const ssize_t count = ::recv(sock, buffer, sizeof buffer, 0);
    if (count <= 0) {
      break;
    }
    dropped += static_cast<std::size_t>(count);
  }
  ::close(sock);
  return ok;
}

}  // namespace vek
