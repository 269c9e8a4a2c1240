#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace vek {

class TVekServer;

// Request bodies above this size are refused before they are read.
constexpr std::size_t kMaxRequestBody = 1024 * 1024;

struct TServiceOptions {
  std::string Bind = "127.0.0.1";
  int Port = 8080;
  std::string Version;  // announced on /vek-orbell/version
  std::string Date;     // YYYY-MM-DD
};

// Reads the command line (without the program name); returns an error text, empty when
// the options are sound. Defaults: the program's own release.
std::string ParseServiceOptions(const std::vector<std::string>& args, TServiceOptions& options);

extern const char* const kServiceUsage;

// Installs the routes, the body limit, the refusals before a body is read, the plain-text
// error answers and the request log (one line per request on `log`, a FILE* such as
// stderr).
void InstallServiceRoutes(TVekServer& server, const TServiceOptions& options, std::FILE* log);

}  // namespace vek
