#include "VekService.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <mutex>
#include <regex>

#include "calcdoc/CalculationDocument.h"
#include "core/Release.h"

namespace vek {

const char* const kServiceUsage =
    "usage: vek-service [--bind ADDRESS] [--port N] [--announce-version X.Y.Z "
    "--announce-date YYYY-MM-DD]\n";

std::string ParseServiceOptions(const std::vector<std::string>& args, TServiceOptions& options) {
  options.Version = kReleaseVersion;
  options.Date = kReleaseDate;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option != "--bind" && option != "--port" && option != "--announce-version" &&
        option != "--announce-date") {
      return "unknown option \"" + option + "\"";
    }
    if (i + 1 >= args.size()) {
      return "option " + option + " needs a value";
    }
    const std::string& value = args[++i];
    if (option == "--bind") {
      options.Bind = value;
    } else if (option == "--port") {
      if (!std::regex_match(value, std::regex("[0-9]{1,5}")) || std::stoi(value) > 65535) {
        return "--port \"" + value + "\" is no port number (0 to 65535)";
      }
      options.Port = std::stoi(value);
    } else if (option == "--announce-version") {
      if (!std::regex_match(value, std::regex("[0-9]+\\.[0-9]+\\.[0-9]+"))) {
        return "--announce-version \"" + value + "\" is not of the form 2.1.0";
      }
      options.Version = value;
    } else {
      if (!std::regex_match(value, std::regex("[0-9]{4}-[0-9]{2}-[0-9]{2}"))) {
        return "--announce-date \"" + value + "\" is not of the form 2026-12-01";
      }
      options.Date = value;
    }
  }
  return {};
}

void InstallServiceRoutes(httplib::Server& server, const TServiceOptions& options, std::FILE* log) {
  server.set_payload_max_length(kMaxRequestBody);

  // Fonts and the PDF writer are shared by the whole process: one document at a time.
  static std::mutex renderMutex;
  server.Post("/fill-template", [](const httplib::Request& request, httplib::Response& response) {
    TCalcDocOutcome outcome;
    {
      const std::lock_guard<std::mutex> lock(renderMutex);
      outcome = RenderCalculationDocumentInProcess(request.body);
    }
    if (outcome.Error.empty()) {
      response.set_content(outcome.Pdf.constData(), static_cast<std::size_t>(outcome.Pdf.size()),
                           "application/pdf");
    } else {
      response.status = outcome.RequestFault ? 400 : 500;
      response.set_content(outcome.Error + "\n", "text/plain; charset=utf-8");
    }
  });

  const std::string version =
      nlohmann::json{
          {"name", "VEK"}, {"version", options.Version}, {"timestamp", options.Date + "T00:00:00Z"}}
          .dump();
  // The program asks "<base>/version" and "<base>/download": with the service's own
  // address as the base (VEK_UPDATE_URL=http://127.0.0.1:8080) and with the published
  // one (".../vek-orbell") alike.
  for (const char* base : {"", "/vek-orbell"}) {
    server.Get(std::string(base) + "/version",
               [version](const httplib::Request&, httplib::Response& response) {
                 response.set_content(version, "application/json");
               });
    server.Get(std::string(base) + "/download",
               [](const httplib::Request&, httplib::Response& response) {
                 response.set_content(VEK_INSTALLER_URL, "text/plain; charset=utf-8");
               });
  }

  // Answers that carry no reason of their own get one in plain text.
  server.set_error_handler([](const httplib::Request& request, httplib::Response& response) {
    if (!response.body.empty()) {
      return;
    }
    std::string reason;
    switch (response.status) {
      case 413:
        reason = "request body larger than 1 MiB (" + std::to_string(kMaxRequestBody) + " bytes)";
        break;
      case 404:
        reason = "no such resource: " + request.method + " " + request.path;
        break;
      default:
        reason = "request refused (status " + std::to_string(response.status) + ")";
    }
    response.set_content(reason + "\n", "text/plain; charset=utf-8");
  });
  server.set_logger([log](const httplib::Request& request, const httplib::Response& response) {
    std::fprintf(log, "%s %s %s %d %zu\n", request.remote_addr.c_str(), request.method.c_str(),
                 request.path.c_str(), response.status, response.body.size());
    std::fflush(log);
  });
}

}  // namespace vek
