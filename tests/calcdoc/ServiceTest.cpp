/*
 * Runs vek-service through the httplib client against a TRunningService started for each test or
 * case. A document request is compared by its text with the in-process renderer, faulty requests
 * must come back with their status and a plain-text reason, and the version and download resources
 * are read under two base paths. Option parsing is called directly without a process. Checks of
 * the log come last in a test, since Stop ends the process before the log is returned.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <QProcess>
#include <QTcpServer>

#include "CalcDocRequest.h"
#include "PdfText.h"
#include "RunningService.h"
#include "VekService.h"
#include "calcdoc/CalculationDocument.h"

namespace vek {
namespace {

httplib::Client Client(const test::TRunningService& service) {
  httplib::Client client("127.0.0.1", service.Port());
  // 60 s to read, leaving room for rendering a document.
  client.set_read_timeout(60, 0);
  return client;
}

TEST(VekService, ServesTheDocumentOfTheInProcessRendererLogsAndStopsOnSigterm) {
  test::TRunningService service;
  const std::string request = test::CalcDocRequest(true, true).dump();
  auto client = Client(service);
  const auto answer = client.Post("/fill-template", request, "application/json");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->get_header_value("Content-Type"), "application/pdf");
  const QByteArray served(answer->body.data(), static_cast<qsizetype>(answer->body.size()));
  // Every PDF file starts with "%PDF-"; the text comparison below needs a real PDF.
  ASSERT_TRUE(served.startsWith("%PDF-"));
  // The same document as the program renders without the service (the PDFs differ only
  // in their creation time).
  EXPECT_EQ(test::PdfText(served), test::PdfText(RenderCalculationDocument(request)));

  QString log;
  EXPECT_TRUE(service.Stop(log)) << log.toStdString();
  // The log line names method, path and status.
  EXPECT_TRUE(log.contains("POST /fill-template 200")) << log.toStdString();
}

TEST(VekService, RefusesFaultyRequestsWithTheirReason) {
  test::TRunningService service;
  nlohmann::json missing = test::CalcDocRequest(false, false);
  // Removing "ftk" makes the reason name exactly that member.
  missing["args"].erase("ftk");
  nlohmann::json unknown = test::CalcDocRequest(false, false);
  unknown["docxPath"] = "vek_word_templ_non_adjust_FR.docx";
  // Far below the body limit, but no page holds it.
  nlohmann::json tooLong = test::CalcDocRequest(false, false);
  // 100,000 characters stay far under kMaxRequestBody, so the refusal comes from the layout, not
  // the size.
  tooLong["args"]["position"] = std::string(100'000, 'X');
  struct TCase {
    std::string Body;
    int Status;
    const char* Reason;
  };
  const TCase cases[] = {
      {"{\"docxPath\": \"vek", 400, "malformed JSON"},
      {unknown.dump(), 400, "unknown template \"vek_word_templ_non_adjust_FR.docx\""},
      {missing.dump(), 400, "missing members of \"args\": \"ftk\""},
      {tooLong.dump(), 400, "taller than a page"},
      {std::string(kMaxRequestBody + 1, ' '), 413, "larger than 1 MiB"},
  };
  auto client = Client(service);
  for (const TCase& c : cases) {
    const auto answer = client.Post("/fill-template", c.Body, "application/json");
    ASSERT_TRUE(answer) << c.Reason;
    EXPECT_EQ(answer->status, c.Status) << c.Reason;
    // rfind at 0 is a prefix check, so a charset after "text/plain" still passes.
    EXPECT_EQ(answer->get_header_value("Content-Type").rfind("text/plain", 0), 0u);
    EXPECT_NE(answer->body.find(c.Reason), std::string::npos) << answer->body;
  }
}

TEST(VekService, AnnouncesTheReleaseAndTheInstallerAddress) {
  struct TCase {
    QStringList Options;
    const char* Version;
    const char* Date;
  };
  const TCase cases[] = {
      {{}, "2.0.0", "2026-05-27"},
      {{"--announce-version", "2.1.0", "--announce-date", "2026-12-01"}, "2.1.0", "2026-12-01"},
  };
  // VEK_UPDATE_URL may be the service's own address, as the README shows, or the published
  // one below it.
  for (const TCase& c : cases) {
    // A fresh service for each option set and base path, four in all.
    for (const std::string base : {"", "/vek-orbell"}) {
      test::TRunningService service(c.Options);
      auto client = Client(service);
      const auto version = client.Get(base + "/version");
      ASSERT_TRUE(version);
      EXPECT_EQ(version->status, 200);
      const nlohmann::json reply = nlohmann::json::parse(version->body);
      EXPECT_TRUE(reply.at("name").is_string());
      EXPECT_EQ(reply.at("version"), c.Version);
      // Only the first 10 characters, the "YYYY-MM-DD" part of the timestamp, are compared.
      EXPECT_EQ(reply.at("timestamp").get<std::string>().substr(0, 10), c.Date);
      const auto download = client.Get(base + "/download");
      ASSERT_TRUE(download);
      EXPECT_EQ(download->status, 200);
      EXPECT_EQ(download->body.rfind("https://", 0), 0u) << download->body;
    }
  }
}

TEST(VekService, RefusesOptionsItCannotUse) {
  TServiceOptions options;
  EXPECT_EQ(ParseServiceOptions({"--port", "8088"}, options), "");
  // With no --announce-version the announced version is "2.0.0".
  EXPECT_EQ(options.Version, "2.0.0");
  // Each must be refused: a port above 65535, a two-part version, a date with dots, --bind without
  // its value and an unknown option.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--port", "70000"},
                                               {"--announce-version", "2.1"},
                                               {"--announce-date", "1.12.2026"},
                                               {"--bind"},
                                               {"--verbose"}}) {
    EXPECT_NE(ParseServiceOptions(args, options), "") << args[0];
  }
}

}  // namespace
}  // namespace vek
