#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QString>
#include <QUrl>

namespace vek {

// The environment variable that holds the base address of the document service; without
// it the program renders the calculation document itself.
inline constexpr const char* kDocumentServiceVariable = "VEK_DOCUMENT_SERVICE_URL";
// How long a full print waits for the service's whole answer.
inline constexpr int kDocumentServiceTimeoutMs = 60000;
// A calculation document is a few hundred kilobytes; a far longer answer is none of ours.
inline constexpr qint64 kMaxDocumentReplyBytes = 64 * 1024 * 1024;
// The reply is read in pieces of this size.
inline constexpr qint64 kDocumentReplyBlockBytes = 1024 * 1024;

// The base address from the environment, without a trailing slash; empty when none.
QString DocumentServiceUrl();
// <base>/fill-template.
QUrl FillTemplateEndpoint(const QString& baseUrl);

enum class TServiceFault {
  NONE,
  UNREACHABLE,  // no connection, or the transfer broke off
  TIMEOUT,      // no whole answer within the time
  STATUS,       // an HTTP status other than 200
  NOT_PDF,      // status 200, but the body is no PDF
  TOO_LARGE,    // the body exceeds kMaxDocumentReplyBytes
};

struct TServiceDocument {
  QByteArray Pdf;  // only when Fault is NONE
  TServiceFault Fault = TServiceFault::NONE;
  int Status = 0;
  // The transport's error text, or the first line of the body the service answered.
  QString Detail;
  // The transport's error, for a text in the user's language (UNREACHABLE only).
  QNetworkReply::NetworkError NetworkError = QNetworkReply::NoError;

  bool Ok() const { return Fault == TServiceFault::NONE; }
  // What went wrong, in English, for the command line and logs.
  QString Describe(const QUrl& endpoint, int timeoutMs) const;
};

// POSTs the request (UTF-8 JSON, the single header "Content-Type: application/json", HTTP/1.1)
// to the endpoint and waits at most timeoutMs for the whole answer. Only status 200 with a
// body that starts with "%PDF-" is a document. Runs a local event loop that takes no user
// input, so the window repaints but takes no second command meanwhile.
TServiceDocument PostCalculationDocument(const QUrl& endpoint, const QByteArray& request,
                                         int timeoutMs);

}  // namespace vek
