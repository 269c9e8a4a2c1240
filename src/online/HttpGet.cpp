/*
 * Gives the program one synchronous HTTP GET and the address check it shares with the other online
 * code. IsWebAddress admits only absolute http(s) URLs with a host. HttpGet runs the request in a
 * local event loop, aborting it at a whole-request deadline or when the body passes
 * kMaxReplyBytes. Any abort, error or non-2xx status comes back as no value.
 */
#include "online/HttpGet.h"

#include <memory>

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace vek {

bool IsWebAddress(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  // A URL such as "http:foo" has the scheme but no host, and is refused.
  return url.isValid() && !url.host().isEmpty() &&
         (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

std::optional<QByteArray> HttpGet(const QUrl& url, int timeoutMs) {
  // A zero or negative timeout is refused before any network work starts.
  if (!IsWebAddress(url) || timeoutMs <= 0) {
    return std::nullopt;
  }
  QNetworkAccessManager manager;
  QNetworkRequest request(url);
  request.setTransferTimeout(timeoutMs);
  std::unique_ptr<QNetworkReply> reply(manager.get(request));

  QEventLoop loop;
  // The transfer timeout only watches for silence; this one bounds the whole request,
  // also against a server that trickles bytes.
  QTimer deadline;
  deadline.setSingleShot(true);
  // The abort ends the loop through finished and leaves an error, which the check below turns into
  // no value.
  QObject::connect(&deadline, &QTimer::timeout, reply.get(), &QNetworkReply::abort);
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QNetworkReply* raw = reply.get();
  QObject::connect(raw, &QNetworkReply::downloadProgress, raw, [raw](qint64 received, qint64) {
    if (received > kMaxReplyBytes) {
      raw->abort();
    }
  });
  deadline.start(timeoutMs);
  if (!reply->isFinished()) {
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  deadline.stop();

  if (reply->error() != QNetworkReply::NoError) {
    return std::nullopt;
  }
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status < 200 || status > 299) {
    return std::nullopt;
  }
  // One byte beyond the cap is read to tell an overlong body apart: 65537 bytes is more than
  // 65536, so no value is returned.
  QByteArray body = reply->read(kMaxReplyBytes + 1);
  if (body.size() > kMaxReplyBytes) {
    return std::nullopt;
  }
  return body;
}

}  // namespace vek
