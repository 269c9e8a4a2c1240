/*
 * Checks the update check: how versions are compared, how the version endpoint's reply is read,
 * how the service address comes from the environment and which download addresses are accepted.
 * TUpdateChecker asks a loopback server for /version. CheckVersion returns 1 when the published
 * version is newer than this release, 0 when it is not and -1 on any failure, and a failed check
 * keeps the version and date of the last good reply. FetchDownloadAddress asks /download and keeps
 * only an http or https address.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "online/LoopbackHttpServer.h"
#include "online/UpdateChecker.h"

namespace vek {
namespace {

using test::TLoopbackHttpServer;
using test::VersionReply;

// Gives true only when the first version is strictly newer. Both versions must have exactly three
// parts, each a non-negative integer in range, or the answer is false.
TEST(VersionCompare, ComparesMajorMinorPatchAsIntegers) {
  struct TCase {
    const char* First;
    const char* Second;
    bool Newer;
  };
  // Parts compare as numbers, not as text, so "2.0.10" is newer than "2.0.9" even though "1" sorts
  // before "9". Two or four parts, letters, a minus sign, an empty string or a part too large, as
  // in "9999999999.0.0", all give false.
  const TCase cases[] = {
      {"2.0.0", "2.0.0", false}, {"2.1.0", "2.0.0", true},    {"1.9.9", "2.0.0", false},
      {"2.0.10", "2.0.9", true}, {"2.0.9", "2.0.10", false},  {"3.0.0", "2.99.99", true},
      {"2.10.0", "2.9.5", true}, {"2.0.1", "2.0.0", true},    {"10.0.0", "9.0.0", true},
      {"2.1", "2.0.0", false},   {"2.1.0.0", "2.0.0", false}, {"2.a.0", "2.0.0", false},
      {"2.1.0", "", false},      {"-3.0.0", "2.0.0", false},  {"9999999999.0.0", "2.0.0", false},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(TUpdateChecker::VersionCompare(c.First, c.Second), c.Newer)
        << c.First << " against " << c.Second;
  }
}

TEST(UpdateChecker, AnswersByThePublishedVersionAgainstThisRelease) {
  struct TCase {
    int Status;
    QByteArray Body;
    int Result;
    const char* Version;
  };
  // These cases hold for a release from 2.0.0 to 2.0.9: the same version gives 0 and 2.0.10 gives
  // 1. A non-200 status, broken JSON, a non-object, a version that is not a string of three
  // numbers, and a missing or unreadable timestamp all give -1, with version and date left empty.
  const TCase cases[] = {
      {200, VersionReply("2.0.0"), 0, "2.0.0"},
      {200, VersionReply("2.1.0"), 1, "2.1.0"},
      {200, VersionReply("1.9.9"), 0, "1.9.9"},
      {200, VersionReply("2.0.10"), 1, "2.0.10"},
      {500, VersionReply("2.1.0"), -1, ""},
      {404, "not here", -1, ""},
      {200, "{\"version\": \"2.1.0\", garbage", -1, ""},
      {200, "[\"2.1.0\"]", -1, ""},
      {200, R"({"version":"2.1","timestamp":"2026-06-15"})", -1, ""},
      {200, R"({"version":"2.1.x","timestamp":"2026-06-15"})", -1, ""},
      {200, R"({"version":2.1,"timestamp":"2026-06-15"})", -1, ""},
      {200, R"({"version":"2.1.0"})", -1, ""},
      {200, R"({"version":"2.1.0","timestamp":"soon"})", -1, ""},
  };
  for (const TCase& c : cases) {
    TLoopbackHttpServer server(c.Status, c.Body);
    TUpdateChecker checker(VersionEndpoint(server.BaseUrl()));
    EXPECT_EQ(checker.CheckVersion(), c.Result) << c.Status << " " << c.Body.constData();
    // Each check sends exactly one request, and it goes to /version.
    ASSERT_EQ(server.Paths(), QList<QByteArray>{"/version"});
    EXPECT_EQ(checker.GetNewVersion(), c.Version);
    // GetNewDate gives only the date part of the timestamp, without the time, and it is set for a
    // result of 0 as well as 1.
    EXPECT_EQ(checker.GetNewDate(), c.Result >= 0 ? "2026-06-15" : "");
  }
}

TEST(UpdateChecker, AFailedCheckKeepsTheLastPublishedVersion) {
  TLoopbackHttpServer server(200, VersionReply("2.1.0"));
  TUpdateChecker checker(VersionEndpoint(server.BaseUrl()));
  ASSERT_EQ(checker.CheckVersion(), 1);
  // Neither a server error nor a body that is not JSON may clear what the earlier good check
  // found.
  for (const auto& [status, body] :
       {std::pair<int, QByteArray>{500, VersionReply("3.0.0")}, {200, "garbage"}}) {
    server.SetReply(status, body);
    EXPECT_EQ(checker.CheckVersion(), -1);
    EXPECT_EQ(checker.GetNewVersion(), "2.1.0");
    EXPECT_EQ(checker.GetNewDate(), "2026-06-15");
  }
}

TEST(UpdateChecker, FailsWithoutAServiceOrWhenNobodyAnswers) {
  // With the variable unset, the base address is empty and a check built on it fails.
  qunsetenv(kUpdateServiceVariable);
  EXPECT_TRUE(UpdateServiceUrl().isEmpty());
  EXPECT_EQ(TUpdateChecker(VersionEndpoint(UpdateServiceUrl())).CheckVersion(), -1);

  EXPECT_EQ(TUpdateChecker(VersionEndpoint(test::ClosedPortUrl())).CheckVersion(), -1);
  // A scheme other than http fails as well.
  EXPECT_EQ(TUpdateChecker("ftp://127.0.0.1/version").CheckVersion(), -1);

  TLoopbackHttpServer silent(0, {});
  // The second argument is the timeout in milliseconds; 300 against the 2000 ms bound shows that
  // the wait ends near the timeout.
  TUpdateChecker checker(VersionEndpoint(silent.BaseUrl()), 300);
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(checker.CheckVersion(), -1);
  EXPECT_LT(clock.elapsed(), 2000);
  EXPECT_EQ(silent.Paths().size(), 1);
}

TEST(UpdateChecker, TakesTheServiceFromTheEnvironment) {
  // Blanks on both sides and the trailing slash are cut before the endpoint names are appended.
  qputenv(kUpdateServiceVariable, " http://127.0.0.1:8080/vek/ ");
  EXPECT_EQ(UpdateServiceUrl(), "http://127.0.0.1:8080/vek");
  EXPECT_EQ(VersionEndpoint(UpdateServiceUrl()), "http://127.0.0.1:8080/vek/version");
  EXPECT_EQ(DownloadEndpoint(UpdateServiceUrl()), "http://127.0.0.1:8080/vek/download");
  qunsetenv(kUpdateServiceVariable);
}

TEST(FetchDownloadAddress, AcceptsOnlyAWebAddress) {
  struct TCase {
    int Status;
    QByteArray Body;
    QString Address;
  };
  // Only http and https addresses pass; a file address, a script or a local path gives no address.
  // A trailing line feed is trimmed, and a non-200 status gives no address whatever the body
  // holds.
  const TCase cases[] = {
      {200, "https://downloads.example.com/vek-2.1.0.exe\n",
       "https://downloads.example.com/vek-2.1.0.exe"},
      {200, "http://downloads.example.com/setup.exe", "http://downloads.example.com/setup.exe"},
      {200, "file:///etc/passwd", ""},
      {200, "javascript:alert(1)", ""},
      {200, "C:\\Windows\\System32\\cmd.exe", ""},
      {200, "", ""},
      {500, "https://downloads.example.com/vek-2.1.0.exe", ""},
  };
  for (const TCase& c : cases) {
    TLoopbackHttpServer server(c.Status, c.Body);
    const std::optional<QUrl> address = FetchDownloadAddress(server.BaseUrl(), 2000);
    EXPECT_EQ(address.value_or(QUrl()).toString(), c.Address) << c.Body.constData();
    EXPECT_EQ(server.Paths(), QList<QByteArray>{"/download"});
  }
  // An empty base address gives no address at all.
  EXPECT_FALSE(FetchDownloadAddress(QString(), 2000));
}

}  // namespace
}  // namespace vek
