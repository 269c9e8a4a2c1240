/*
 * Sends a calculation request to an external document service and sorts its answer into a PDF or a
 * fault. DocumentServiceUrl reads the base address from the environment, and FillTemplateEndpoint
 * appends the path. PostCalculationDocument posts synchronously inside a local event loop, bounded
 * by a whole-answer deadline and a size cap. It returns a TServiceDocument whose Fault names the
 * first check that failed: size, time, HTTP status, transport, then the PDF signature. Describe
 * turns that fault into English text for logs.
 */
#include "online/DocumentService.h"

#include <memory>

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "online/HttpGet.h"

namespace vek {
namespace {

// Enough of a body's first line to say what the service answered.
constexpr qsizetype kDetailChars = 200;

// Only the first 4096 bytes are decoded, so a huge body is never converted whole. For a body "Bad
// template\n<html>…" the detail is "Bad template". A line over 200 characters keeps 200 and gains
// an ellipsis.
QString FirstLine(const QByteArray& body) {
  QByteArray line = body.left(4096);
  const qsizetype end = line.indexOf('\n');
  if (end >= 0) {
    line.truncate(end);
  }
  QString text = QString::fromUtf8(line).trimmed();
  if (text.size() > kDetailChars) {
    text = text.left(kDetailChars) + QStringLiteral("…");
  }
  return text;
}

}  // namespace

QString DocumentServiceUrl() {
  QString url = qEnvironmentVariable(kDocumentServiceVariable).trimmed();
  while (url.endsWith('/')) {
    url.chop(1);
  }
  return url;
}

QUrl FillTemplateEndpoint(const QString& baseUrl) {
  // An empty base yields the relative "/fill-template". It has no scheme or host, so
  // PostCalculationDocument refuses it as UNREACHABLE without sending.
  return QUrl(baseUrl + QStringLiteral("/fill-template"));
}

QString TServiceDocument::Describe(const QUrl& endpoint, int timeoutMs) const {
  const QString where = endpoint.toDisplayString();
  // An empty Detail is named explicitly, so an empty body is not mistaken for a cut message.
  const QString detail = Detail.isEmpty() ? QStringLiteral("(empty body)") : Detail;
  switch (Fault) {
    case TServiceFault::NONE:
      return QString();
    case TServiceFault::UNREACHABLE:
      return QStringLiteral("document service %1 not reachable: %2").arg(where, detail);
    case TServiceFault::TIMEOUT:
      return QStringLiteral("document service %1 gave no answer within %2 s")
          .arg(where)
          .arg(timeoutMs / 1000.0);
    case TServiceFault::STATUS:
      return QStringLiteral("document service %1 answered status %2: %3")
          .arg(where)
          .arg(Status)
          .arg(detail);
    case TServiceFault::NOT_PDF:
      return QStringLiteral("document service %1 answered no PDF: %2").arg(where, detail);
    case TServiceFault::TOO_LARGE:
      return QStringLiteral("document service %1 answered more than %2 bytes")
          .arg(where)
          .arg(kMaxDocumentReplyBytes);
  }
  // Reached only for a value outside the enumerators.
  return QString();
}

TServiceDocument PostCalculationDocument(const QUrl& endpoint, const QByteArray& request,
                                         int timeoutMs) {
  TServiceDocument answer;
  if (!IsWebAddress(endpoint)) {
    answer.Fault = TServiceFault::UNREACHABLE;
    answer.Detail = QStringLiteral("not an http(s) address");
    return answer;
  }
  QNetworkAccessManager manager;
  QNetworkRequest post(endpoint);
  post.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
  post.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  // The transfer timeout aborts after timeoutMs without data. The deadline below covers the
  // slow-but-steady case.
  post.setTransferTimeout(timeoutMs);
  // The reply is declared after the manager, so it is destroyed first, while the manager that
  // created it still exists.
  std::unique_ptr<QNetworkReply> reply(manager.post(post, request));
  QNetworkReply* raw = reply.get();

  bool timedOut = false;
  bool tooLarge = false;
  QEventLoop loop;
  // The transfer timeout only watches for silence; this one bounds the whole answer, also
  // from a service that trickles bytes.
  QTimer deadline;
  deadline.setSingleShot(true);
  // timedOut is set before abort, because abort leaves an operation-cancelled error that would
  // otherwise be reported as UNREACHABLE rather than TIMEOUT.
  QObject::connect(&deadline, &QTimer::timeout, raw, [raw, &timedOut] {
    timedOut = true;
    raw->abort();
  });
  // abort also emits finished, so every path out of the transfer ends the loop.
  QObject::connect(raw, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QObject::connect(raw, &QNetworkReply::downloadProgress, raw,
                   [raw, &tooLarge](qint64 received, qint64) {
                     // received counts all bytes so far. Crossing 64 MiB aborts at once, and
                     // tooLarge is checked first below, because the abort also leaves a network
                     // error.
                     if (received > kMaxDocumentReplyBytes) {
                       tooLarge = true;
                       raw->abort();
                     }
                   });
  deadline.start(timeoutMs);
  // A reply that already finished has emitted finished before the connection, so exec would wait
  // until the deadline.
  if (!raw->isFinished()) {
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  deadline.stop();

  // Status stays 0 when no HTTP response arrived at all.
  answer.Status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (tooLarge) {
    answer.Fault = TServiceFault::TOO_LARGE;
    return answer;
  }
  if (timedOut || raw->error() == QNetworkReply::TimeoutError) {
    answer.Fault = TServiceFault::TIMEOUT;
    return answer;
  }
  QByteArray body;
  // The body is read in 1 MiB blocks until the reply has no more.
  for (QByteArray block; !(block = raw->read(kDocumentReplyBlockBytes)).isEmpty();) {
    body += block;
  }
  // An error status arrives as a network error too; the status and its body say more.
  if (answer.Status != 0 && answer.Status != 200) {
    answer.Fault = TServiceFault::STATUS;
    answer.Detail = FirstLine(body);
    return answer;
  }
  // Also catches a transfer without error but without any status, so no body is taken for a
  // document unless an HTTP 200 came with it.
  if (raw->error() != QNetworkReply::NoError || answer.Status == 0) {
    answer.Fault = TServiceFault::UNREACHABLE;
    answer.Detail = raw->errorString();
    answer.NetworkError = raw->error();
    return answer;
  }
  // A 200 that carries an HTML error page fails here, and its first line becomes the detail.
  if (!body.startsWith("%PDF-")) {
    answer.Fault = TServiceFault::NOT_PDF;
    answer.Detail = FirstLine(body);
    return answer;
  }
  answer.Pdf = std::move(body);
  return answer;
}

}  // namespace vek
