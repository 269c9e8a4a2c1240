/*
 * Asks an update service whether a newer release is published, and where its installer is.
 * UpdateServiceUrl reads the base address, and VersionEndpoint and DownloadEndpoint append the
 * paths. TUpdateChecker::CheckVersion fetches the URL it was given through HttpGet and parses the
 * JSON with ParseVersionReply. It keeps the version and date, then compares them with
 * kReleaseVersion part by part through ParseVersion. FetchDownloadAddress accepts a download body
 * only when it is an http(s) address.
 */
#include "online/UpdateChecker.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>

#include "core/Release.h"
#include "online/HttpGet.h"

namespace vek {
namespace {

// Up to nine digits: no part of a version overflows an int.
constexpr qsizetype kMaxVersionPartDigits = 9;

bool IsDigits(QStringView part) {
  // Nine digits reach at most 999999999, below the int maximum of 2147483647. An empty part such
  // as the middle of "2..1" is refused.
  if (part.isEmpty() || part.size() > kMaxVersionPartDigits) {
    return false;
  }
  for (QChar c : part) {
    // Only ASCII digits pass, so signs such as "+1" or "-1" and spaces are refused before toInt.
    if (c < u'0' || c > u'9') {
      return false;
    }
  }
  return true;
}

}  // namespace

QString UpdateServiceUrl() {
  QString base = qEnvironmentVariable(kUpdateServiceVariable).trimmed();
  while (base.endsWith(u'/')) {
    base.chop(1);
  }
  return base;
}

QString VersionEndpoint(const QString& baseUrl) {
  // An empty base stays empty, so CheckVersion and FetchDownloadAddress skip the request instead
  // of asking a relative path.
  return baseUrl.isEmpty() ? QString() : baseUrl + QStringLiteral("/version");
}

QString DownloadEndpoint(const QString& baseUrl) {
  return baseUrl.isEmpty() ? QString() : baseUrl + QStringLiteral("/download");
}

std::optional<std::array<int, 3>> ParseVersion(QStringView version) {
  const QList<QStringView> parts = version.split(u'.');
  if (parts.size() != 3) {
    return std::nullopt;
  }
  std::array<int, 3> numbers{};
  for (int i = 0; i < 3; ++i) {
    if (!IsDigits(parts[i])) {
      return std::nullopt;
    }
    numbers[static_cast<std::size_t>(i)] = parts[i].toInt();
  }
  return numbers;
}

std::optional<TPublishedVersion> ParseVersionReply(const QByteArray& body) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(body, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) {
    return std::nullopt;
  }
  const QJsonObject object = document.object();
  const QJsonValue version = object.value(QLatin1String("version"));
  const QJsonValue timestamp = object.value(QLatin1String("timestamp"));
  if (!version.isString() || !timestamp.isString() || !ParseVersion(version.toString())) {
    return std::nullopt;
  }
  // Anchored only at the start: four digits, dash, two digits, dash, two digits. A full timestamp
  // with time and zone passes, and left(10) keeps the date. The digits are not checked as a
  // calendar date.
  static const QRegularExpression kDate(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}"));
  const QString stamp = timestamp.toString();
  if (!kDate.match(stamp).hasMatch()) {
    return std::nullopt;
  }
  return TPublishedVersion{version.toString(), stamp.left(10)};
}

TUpdateChecker::TUpdateChecker(QString SourceURL, int timeoutMs)
    : FSourceURL(std::move(SourceURL)), FTimeoutMs(timeoutMs) {}

int TUpdateChecker::CheckVersion() {
  if (FSourceURL.isEmpty()) {
    return -1;
  }
  // A zero or negative FTimeoutMs makes HttpGet refuse, so the answer is -1.
  const std::optional<QByteArray> body = HttpGet(QUrl(FSourceURL), FTimeoutMs);
  if (!body) {
    return -1;
  }
  const std::optional<TPublishedVersion> published = ParseVersionReply(*body);
  if (!published) {
    return -1;
  }
  // The fields are assigned only after a successful parse, which is what keeps them unchanged on
  // -1.
  FNewVersion = published->Version;
  FDate = published->Date;
  // Published 2.0.10 against release 2.0.9 gives 1. An equal or older version gives 0, and so does
  // a release version that does not parse.
  return VersionCompare(FNewVersion, QString::fromLatin1(kReleaseVersion)) ? 1 : 0;
}

bool TUpdateChecker::VersionCompare(const QString& Version_1, const QString& Version_2) {
  const auto first = ParseVersion(Version_1);
  const auto second = ParseVersion(Version_2);
  // std::array compares lexicographically: major first, then minor, then patch. So {2,0,10} is
  // greater than {2,0,9}.
  return first && second && *first > *second;
}

std::optional<QUrl> FetchDownloadAddress(const QString& baseUrl, int timeoutMs) {
  const QString endpoint = DownloadEndpoint(baseUrl);
  if (endpoint.isEmpty()) {
    return std::nullopt;
  }
  const std::optional<QByteArray> body = HttpGet(QUrl(endpoint), timeoutMs);
  if (!body) {
    return std::nullopt;
  }
  // Surrounding whitespace, such as a trailing newline, is trimmed. Strict mode refuses a body
  // with characters that are not valid in a URL.
  const QUrl address(QString::fromUtf8(*body).trimmed(), QUrl::StrictMode);
  if (!IsWebAddress(address)) {
    return std::nullopt;
  }
  return address;
}

}  // namespace vek
