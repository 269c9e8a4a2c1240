#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

namespace vek {

// How the service holds up against slow and many clients.
struct TServerLimits {
  // Headers must be complete this long after a request's first byte is awaited, the body
  // this long after the headers; a client that trickles bytes loses its connection.
  std::chrono::milliseconds HeaderTime{5000};
  std::chrono::milliseconds BodyTime{10000};
  // A reply must be taken within this time.
  std::chrono::milliseconds WriteTime{10000};
  // An idle kept-alive connection is closed after this time.
  std::chrono::milliseconds IdleTime{5000};
  std::size_t KeepAliveRequests = 100;
  // Connections served at once; more wait in the listen queue of ListenBacklog.
  std::size_t Workers = 128;
  int ListenBacklog = 1024;
};

// cpp-httplib's server with every connection read under deadlines, a worker pool, a long
// listen queue and a stop that does not wait for slow clients. Requests and routes are
// httplib's own.
class TVekServer : public httplib::Server {
 public:
  explicit TVekServer(const TServerLimits& limits = {});

  // Binds and listens; port 0 takes a free port. False when the address cannot be taken.
  bool Bind(const std::string& host, int port);
  // The port it listens on, once bound.
  int Port() const;
  // Ends listening; requests being read are dropped at once, a reply in progress (a render)
  // is finished. Safe from any thread.
  void Shutdown();
  bool IsStopping() const { return FStopping.load(); }

  // A handler that has read the headers gives the body its own deadline.
  static void StartBodyDeadline();
  // After this reply the connection is closed (a refused request whose body was not read).
  static void CloseAfterReply();

 private:
  bool process_and_close_socket(socket_t sock) override;

  TServerLimits FLimits;
  std::atomic<bool> FStopping{false};
};

}  // namespace vek
