/*
 * Checks PostCalculationDocument against a loopback server that answers every request with a fixed
 * status and body. The tests cover what goes over the wire, which replies count as a PDF, how each
 * kind of failure is reported with its detail and the endpoint, how a refused, silent or non-HTTP
 * address ends, and how the service address is read from the environment.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "online/DocumentService.h"
#include "online/LoopbackHttpServer.h"

namespace vek {
namespace {

using test::TLoopbackHttpServer;

// Holds an escaped slash and non-ASCII characters, so the byte-for-byte check of the sent body
// shows that the request is passed on unchanged.
const QByteArray kRequest =
    R"({"docxPath":"x.docx","responseType":"download","args":{"a":"C30\/37 ≤"}})";

TEST(DocumentService, PostsTheRequestAsUtf8JsonOverHttp11AndTakesOnlyAPdf) {
  TLoopbackHttpServer server(200, "%PDF-1.4\nbody");
  const TServiceDocument answer =
      PostCalculationDocument(FillTemplateEndpoint(server.BaseUrl()), kRequest, 5000);
  ASSERT_TRUE(answer.Ok()) << answer.Detail.toStdString();
  EXPECT_EQ(answer.Pdf, "%PDF-1.4\nbody");
  ASSERT_EQ(server.Requests().size(), 1);
  const QByteArray& sent = server.Requests().front();
  EXPECT_TRUE(sent.startsWith("POST /fill-template HTTP/1.1\r\n")) << sent.toStdString();
  EXPECT_TRUE(sent.toLower().contains("\r\ncontent-type: application/json\r\n"));
  EXPECT_TRUE(sent.endsWith("\r\n\r\n" + kRequest)) << "the body as given, UTF-8 unchanged";
}

TEST(DocumentService, AnythingButAPdfWithStatus200IsAFaultSayingWhatCame) {
  struct TCase {
    int Status;
    QByteArray Body;
    TServiceFault Fault;
    const char* Detail;
  };
  // Detail is the reply body up to its first line break, as the 500 and HTML cases show, and an
  // empty body gives an empty detail. A 201 that carries a PDF is still a status fault, so only
  // 200 counts, and a 200 without a PDF body is NOT_PDF.
  const TCase cases[] = {
      {500, "Internal error\nstack trace", TServiceFault::STATUS, "Internal error"},
      {400, "missing member \"ftk\"", TServiceFault::STATUS, "missing member \"ftk\""},
      {404, "", TServiceFault::STATUS, ""},
      {200, "<!DOCTYPE html>\n<html>Login</html>", TServiceFault::NOT_PDF, "<!DOCTYPE html>"},
      {200, "", TServiceFault::NOT_PDF, ""},
      {201, "%PDF-1.4", TServiceFault::STATUS, "%PDF-1.4"},
  };
  for (const TCase& c : cases) {
    TLoopbackHttpServer server(c.Status, c.Body);
    const QUrl endpoint = FillTemplateEndpoint(server.BaseUrl());
    const TServiceDocument answer = PostCalculationDocument(endpoint, kRequest, 5000);
    SCOPED_TRACE(c.Status);
    EXPECT_EQ(answer.Fault, c.Fault);
    EXPECT_EQ(answer.Detail, QString::fromUtf8(c.Detail));
    EXPECT_TRUE(answer.Pdf.isEmpty());
    const QString text = answer.Describe(endpoint, 5000);
    EXPECT_TRUE(text.contains(endpoint.toString())) << text.toStdString();
  }
}

TEST(DocumentService, ARefusedConnectionOrASilentServiceEndsInTimeWithAFault) {
  const TServiceDocument refused =
      PostCalculationDocument(FillTemplateEndpoint(test::ClosedPortUrl()), kRequest, 5000);
  EXPECT_EQ(refused.Fault, TServiceFault::UNREACHABLE);
  EXPECT_FALSE(refused.Detail.isEmpty());

  // Status 0 makes the server take the request and never answer, so only the 300 ms timeout can
  // end the call. The 3000 ms bound shows the call does not wait much past the timeout, and the
  // one recorded path shows the request was really sent.
  TLoopbackHttpServer silent(0, {});
  QElapsedTimer clock;
  clock.start();
  const TServiceDocument late =
      PostCalculationDocument(FillTemplateEndpoint(silent.BaseUrl()), kRequest, 300);
  EXPECT_EQ(late.Fault, TServiceFault::TIMEOUT);
  EXPECT_LT(clock.elapsed(), 3000);
  EXPECT_EQ(silent.Paths().size(), 1);

  // An address with a scheme other than http also ends as UNREACHABLE.
  EXPECT_EQ(PostCalculationDocument(QUrl("file:///tmp/x"), kRequest, 300).Fault,
            TServiceFault::UNREACHABLE);
}

TEST(DocumentService, TheAddressComesFromTheEnvironmentWithoutTrailingSlash) {
  // The trailing blank and slash are cut from the value, so the endpoint path is joined to the
  // base with exactly one slash.
  qputenv(kDocumentServiceVariable, "http://127.0.0.1:9/ ");
  EXPECT_EQ(DocumentServiceUrl(), "http://127.0.0.1:9");
  EXPECT_EQ(FillTemplateEndpoint(DocumentServiceUrl()).toString(),
            "http://127.0.0.1:9/fill-template");
  qunsetenv(kDocumentServiceVariable);
  EXPECT_TRUE(DocumentServiceUrl().isEmpty());
}

}  // namespace
}  // namespace vek
