// vek-service against requests no well-behaved client sends.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include <chrono>
#include <string>

#include "RawHttp.h"
#include "RunningService.h"
#include "VekService.h"

namespace vek {
namespace {

using namespace std::chrono_literals;
using test::HeaderOf;
using test::StatusOf;
using test::TRawConnection;

// True when text is valid UTF-8.
bool IsUtf8(const std::string& text) {
  // Decoding turns invalid sequences into replacement characters, so re-encoding gives other bytes
  // than the input, while valid UTF-8 round-trips unchanged.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUtf8() ==
         QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Whole chunks of 65536 bytes (hex 10000), rounded up to reach bytes, then the closing zero chunk;
// 3 << 20 gives exactly 48 chunks.
std::string Chunked(std::size_t bytes) {
  const std::string chunk(65536, ' ');
  std::string body;
  for (std::size_t sent = 0; sent < bytes; sent += chunk.size()) {
    body += "10000\r\n" + chunk + "\r\n";
  }
  return body + "0\r\n\r\n";
}

TEST(VekServiceProtocol, FaultyRequestsAreAnsweredAtOnceWithTheirStatusAndReason) {
  test::TRunningService service;
  // Shared start without the blank line; each case adds its headers and "\r\n\r\n".
  const std::string post = "POST /fill-template HTTP/1.1\r\nHost: x\r\n";
  struct TCase {
    const char* Name;
    std::string Request;
    int Status;
    const char* Allow;
    const char* Reason;
  };
  // 209715200 bytes is 200 MiB and no body follows, so that reply must come from the headers
  // alone; the overflow body is exactly 32 bytes with its trailing space, and the UTF-8 body's 14
  // characters plus two bytes give 16.
  const TCase cases[] = {
      {"wrong method", "PUT /fill-template HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n", 405,
       "POST", "not allowed"},
      {"post to a get resource", "POST /vek-orbell/version HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}",
       405, "GET, HEAD", "not allowed"},
      {"negative length", post + "Content-Length: -1\r\n\r\n", 400, "", "no byte count"},
      {"oversized length, no body sent", post + "Content-Length: 209715200\r\n\r\n", 413, "",
       "larger than 1 MiB"},
      {"expect 100-continue with an oversized body",
       post + "Expect: 100-continue\r\nContent-Length: 2000000\r\n\r\n", 413, "",
       "larger than 1 MiB"},
      {"chunked body over the limit",
       post + "Transfer-Encoding: chunked\r\n\r\n" + Chunked(3 << 20), 413, "",
       "larger than 1 MiB"},
      {"number that overflows",
       post + "Content-Length: 32\r\n\r\n{\"docxPath\": 1e999, \"args\": {}} ", 400, "",
       "malformed JSON"},
      {"invalid UTF-8", post + "Content-Length: 16\r\n\r\n{\"docxPath\": \"\xFF\xFE", 400, "",
       "malformed JSON"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TRawConnection connection(service.Port());
    ASSERT_TRUE(connection.Connected());
    const auto start = std::chrono::steady_clock::now();
    connection.Send(c.Request);
    const std::string reply = connection.ReadReply(3s);
    // ReadReply waits up to 3 s, but the answer must arrive within one.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    // Never the invitation to send a body that will be refused.
    EXPECT_EQ(reply.find("100 Continue"), std::string::npos);
    EXPECT_EQ(StatusOf(reply), c.Status) << reply.substr(0, 300);
    // HeaderOf gives an empty string when there is no Allow header, so the cases with "" require
    // that it is absent.
    EXPECT_EQ(HeaderOf(reply, "Allow"), c.Allow);
    EXPECT_NE(reply.find(c.Reason), std::string::npos) << reply.substr(0, 300);
    // This holds even for the case that sent invalid bytes, so the reason must not carry them
    // unchanged.
    EXPECT_TRUE(IsUtf8(reply)) << reply.substr(0, 300);
  }
}

TEST(VekServiceProtocol, APathCannotForgeALineOfTheLog) {
  test::TRunningService service;
  TRawConnection connection(service.Port());
  // Decoded, %0A is a line feed, %20 a space and %1B an escape, so the path would start a log line
  // that looks like a separate entry and carry a terminal escape sequence.
  connection.Send("GET /x%0A127.0.0.1%20GET%20/forged%20200%200%1B[2J HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_EQ(StatusOf(connection.ReadReply(3s)), 404);
  QString log;
  ASSERT_TRUE(service.Stop(log));
  // MultilineOption lets ^ match after each newline, so a forged entry at the start of any line
  // fails the test.
  EXPECT_FALSE(log.contains(
      QRegularExpression("^127\\.0\\.0\\.1 GET /forged", QRegularExpression::MultilineOption)))
      << log.toStdString();
  EXPECT_FALSE(log.contains(QChar(0x1B))) << log.toStdString();
  // The control bytes must show as \x0A and \x1B text, with the request's own status 404 after
  // them.
  EXPECT_TRUE(log.contains("GET /x\\x0A127.0.0.1 GET /forged 200 0\\x1B[2J 404"))
      << log.toStdString();
}

TEST(VekServiceProtocol, PortZeroListensOnAFreePortAndLogsIt) {
  QProcess process;
  process.setReadChannel(QProcess::StandardError);
  // Port 0 lets the system choose the port; the only way to learn it is the log line.
  process.start(VEK_SERVICE_PROGRAM, {"--bind", "127.0.0.1", "--port", "0"});
  QString log;
  const QRegularExpression listening("listening on http://127\\.0\\.0\\.1:(\\d+)");
  // Reads stderr until the listening line appears or 10 s pass with no output.
  while (!listening.match(log).hasMatch() && process.waitForReadyRead(10000)) {
    log += QString::fromUtf8(process.readAllStandardError());
  }
  // With no match the capture is empty and toInt gives 0, which fails the check below.
  const int port = listening.match(log).captured(1).toInt();
  EXPECT_GT(port, 0) << log.toStdString();
  TRawConnection connection(port);
  ASSERT_TRUE(connection.Connected());
  connection.Send("GET /vek-orbell/version HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_EQ(StatusOf(connection.ReadReply(3s)), 200);
  process.terminate();
  EXPECT_TRUE(process.waitForFinished(5000));
}

TEST(VekServiceProtocol, AnnouncesOnlyAVersionTheUpdateCheckAccepts) {
  TServiceOptions options;
  // Each must be refused with a message: an eleven-digit part, four parts, an empty part, a sign
  // and a leading blank.
  for (const char* version : {"99999999999.0.0", "2.1.0.1", "2..1", "2.1.+1", " 2.1.0"}) {
    EXPECT_NE(ParseServiceOptions({"--announce-version", version}, options), "") << version;
  }
  // An empty message means accepted; a two-digit part is allowed.
  EXPECT_EQ(ParseServiceOptions({"--announce-version", "2.10.0"}, options), "");
}

}  // namespace
}  // namespace vek
