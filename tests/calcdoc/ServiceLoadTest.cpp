// vek-service under load on loopback, bounded in time: many clients at once, slow clients,
// a stop while they hang on, and memory over many requests.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CalcDocRequest.h"
#include "RawHttp.h"
#include "RunningService.h"

namespace vek {
namespace {

using namespace std::chrono_literals;
using test::StatusOf;
using test::TRawConnection;

// A complete request with no body; the blank line ends it, so the service can answer as soon as it
// arrives, and every test here uses it as the cheap request.
const std::string kVersionRequest = "GET /vek-orbell/version HTTP/1.1\r\nHost: x\r\n\r\n";

// Builds a raw POST whose Content-Length is the byte size of the dumped JSON, so the service reads
// exactly the body; a 500-byte dump gives "Content-Length: 500".
std::string DocumentRequest() {
  const std::string body = test::CalcDocRequest(true, true).dump();
  return "POST /fill-template HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
         "Content-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Resident memory of a process in kB.
long ResidentKb(qint64 pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) {
      // substr(6) drops "VmRSS:"; stol skips the blanks and stops at " kB", so "VmRSS:   51234 kB"
      // gives 51234.
      return std::stol(line.substr(6));
    }
  }
  // -1 when the file cannot be opened or has no VmRSS line, as after the process has ended; the
  // memory test asserts the baseline is positive.
  return -1;
}

// Connections that send a request's first bytes and then one byte now and then.
std::vector<std::unique_ptr<TRawConnection>> SlowClients(int port, int count) {
  std::vector<std::unique_ptr<TRawConnection>> clients;
  for (int i = 0; i < count; ++i) {
    clients.push_back(std::make_unique<TRawConnection>(port));
    // The header line is left open with no CRLF, so the request never completes; the later
    // Send("x") calls lengthen the header value one byte at a time.
    clients.back()->Send("GET /vek-orbell/version HTTP/1.1\r\nX-Slow: ");
  }
  return clients;
}

TEST(VekServiceLoad, TwoHundredConcurrentClientsAreAllAnswered) {
  test::TRunningService service;
  constexpr int kClients = 200;
  // All connect before any is served, then all ask at once; a few ask for a document.
  std::vector<std::unique_ptr<TRawConnection>> clients;
  // All 200 connect before any thread sends, so the service holds 200 open connections at once.
  for (int i = 0; i < kClients; ++i) {
    clients.push_back(std::make_unique<TRawConnection>(service.Port()));
    ASSERT_TRUE(clients.back()->Connected()) << i;
  }
  const std::string document = DocumentRequest();
  std::vector<int> statuses(kClients, 0);
  std::vector<std::thread> threads;
  for (int i = 0; i < kClients; ++i) {
    // Each thread writes only its own slot of statuses, so no lock is needed; i is captured by
    // value because the loop variable moves on.
    threads.emplace_back([&, i] {
      TRawConnection& client = *clients[static_cast<std::size_t>(i)];
      // Every 25th client (0, 25, ..., 175, eight of the 200) asks for a document, the rest for
      // the version.
      client.Send(i % 25 == 0 ? document : kVersionRequest);
      // A timeout leaves a partial or empty reply, whose status is 0 and fails the check below.
      statuses[static_cast<std::size_t>(i)] = StatusOf(client.ReadReply(60s));
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  for (int i = 0; i < kClients; ++i) {
    EXPECT_EQ(statuses[static_cast<std::size_t>(i)], 200) << "client " << i;
  }
}

TEST(VekServiceLoad, SlowClientsDelayNoValidRequestAndAreDropped) {
  test::TRunningService service;
  auto slow = SlowClients(service.Port(), 50);
  // Gives the service time to accept all 50 connections before the rounds begin.
  std::this_thread::sleep_for(200ms);
  for (int round = 0; round < 3; ++round) {
    for (auto& client : slow) {
      // Each round sends one more byte on every slow connection, so they are not idle while the
      // valid request is timed.
      client->Send("x");
    }
    TRawConnection valid(service.Port());
    const auto start = std::chrono::steady_clock::now();
    valid.Send(kVersionRequest);
    EXPECT_EQ(StatusOf(valid.ReadReply(5s)), 200);
    // The valid request must be answered in under a second although 50 unfinished requests stay
    // open.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << "round " << round;
    std::this_thread::sleep_for(1s);
  }
  // Headers that take longer than a few seconds lose their connection.
  for (auto& client : slow) {
    // Each slow connection must be closed by the service within 8 s; any reply read before the
    // close is ignored.
    EXPECT_TRUE(client->Closed(8s));
  }
}

TEST(VekServiceLoad, StopsWithinTwoSecondsWhileSlowClientsHangOn) {
  test::TRunningService service;
  auto slow = SlowClients(service.Port(), 20);
  std::this_thread::sleep_for(300ms);
  const auto start = std::chrono::steady_clock::now();
  QString log;
  // Stop sends SIGTERM and needs exit status 0 within five seconds; the log is printed only when
  // that fails.
  EXPECT_TRUE(service.Stop(log)) << log.toStdString();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

TEST(VekServiceLoad, MemoryStaysFlatOverAThousandRequests) {
  test::TRunningService service;
  const std::string document = DocumentRequest();
  // Two chunks of hex 100000 = 1,048,576 bytes each, 2 MiB in all, over the 1 MiB limit the
  // protocol tests expect.
  const std::string oversized =
      "POST /fill-template HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n" +
      std::string("100000\r\n") + std::string(1 << 20, ' ') + "\r\n100000\r\n" +
      std::string(1 << 20, ' ') + "\r\n0\r\n\r\n";
  const auto run = [&](int count) {
    for (int i = 0; i < count; ++i) {
      TRawConnection client(service.Port());
      const std::string& request =
          i % 50 == 0 ? document : (i % 2 == 0 ? oversized : kVersionRequest);
      client.Send(request);
      const int status = StatusOf(client.ReadReply(30s));
      // A failed ASSERT only returns from the lambda, ending that run early; the test then goes
      // on.
      ASSERT_TRUE(status == 200 || status == 413) << i << ": " << status;
    }
  };
  // 300 requests before the baseline, so growth during start-up is not counted against the 1000
  // that follow.
  run(300);
  const long before = ResidentKb(service.Pid());
  run(1000);
  const long after = ResidentKb(service.Pid());
  ASSERT_GT(before, 0);
  // 16 * 1024 kB = 16 MiB of growth at most, while the 480 oversized bodies alone carry about 960
  // MiB.
  EXPECT_LT(after - before, 16 * 1024) << before << " kB before, " << after << " kB after";
}

}  // namespace
}  // namespace vek
