#pragma once

#include <optional>

#include <QByteArray>
#include <QUrl>

namespace vek {

// Longest reply body the program reads from a service; a longer one is no reply of ours.
inline constexpr qint64 kMaxReplyBytes = 64 * 1024;

// Sends a GET to url and waits for the body, at most timeoutMs in all. Nothing when the
// address is not http(s), the request fails, the status is not 2xx, the time runs out or
// the body is longer than kMaxReplyBytes. Runs a local event loop that takes no user
// input, so the window does not respond meanwhile, as with any synchronous request.
std::optional<QByteArray> HttpGet(const QUrl& url, int timeoutMs);

// Whether url is an absolute http or https address, the only kind handed to a browser.
bool IsWebAddress(const QUrl& url);

}  // namespace vek
