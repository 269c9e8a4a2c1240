#pragma once

#include <array>
#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QUrl>

namespace vek {

// The environment variable that holds the base address of the update service; without
// it the program asks no service at all.
inline constexpr const char* kUpdateServiceVariable = "VEK_UPDATE_URL";
// The check while the program starts must never hold the start up for long.
inline constexpr int kStartupCheckTimeoutMs = 3000;
// A check the user asked for may wait a little longer.
inline constexpr int kManualCheckTimeoutMs = 10000;

// The base address of the update service from the environment, without a trailing
// slash; empty when none is configured.
QString UpdateServiceUrl();
// The version endpoint (<base>/version) and the download endpoint (<base>/download);
// empty for an empty base.
QString VersionEndpoint(const QString& baseUrl);
QString DownloadEndpoint(const QString& baseUrl);

// major.minor.patch as three decimal integers; nothing for anything else.
std::optional<std::array<int, 3>> ParseVersion(QStringView version);

// What the version endpoint publishes: {"version": "2.1.0", "timestamp": "2026-06-01…"}.
struct TPublishedVersion {
  QString Version;
  // The first ten characters of the timestamp, YYYY-MM-DD.
  QString Date;
};
// Nothing unless body is a JSON object whose "version" is three integers and whose
// "timestamp" begins with a date.
std::optional<TPublishedVersion> ParseVersionReply(const QByteArray& body);

// Asks the version endpoint for the newest published version.
class TUpdateChecker {
 public:
  explicit TUpdateChecker(QString SourceURL, int timeoutMs = kManualCheckTimeoutMs);

  // 1: a newer version than this release is published; 0: none; -1: the request failed
  // or its reply is not understood. On -1 the published version and date stay as they were.
  int CheckVersion();
  const QString& GetNewVersion() const { return FNewVersion; }
  const QString& GetNewDate() const { return FDate; }

  // True when Version_1 is newer than Version_2, part by part as integers (2.0.10 is
  // newer than 2.0.9); false when either is not a version.
  static bool VersionCompare(const QString& Version_1, const QString& Version_2);

 private:
  QString FSourceURL;
  QString FNewVersion;
  QString FDate;
  int FTimeoutMs;
};

// The installer's address from the download endpoint: its body as text, accepted only
// as an http(s) address. Nothing when the request fails or the body is anything else.
std::optional<QUrl> FetchDownloadAddress(const QString& baseUrl, int timeoutMs);

}  // namespace vek
