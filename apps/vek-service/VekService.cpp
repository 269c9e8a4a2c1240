#include "VekService.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <QString>

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <regex>
#include <thread>

#include "RenderPool.h"
#include "ServiceServer.h"
#include "ServiceText.h"
#include "calcdoc/CalculationDocument.h"
#include "core/Release.h"
#include "online/UpdateChecker.h"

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
      return "unknown option \"" + PrintableText(option) + "\"";
    }
    if (i + 1 >= args.size()) {
      return "option " + option + " needs a value";
    }
    const std::string& value = args[++i];
    if (option == "--bind") {
      options.Bind = value;
    } else if (option == "--port") {
      if (!std::regex_match(value, std::regex("[0-9]{1,5}")) || std::stoi(value) > 65535) {
        return "--port \"" + PrintableText(value) + "\" is no port number (0 to 65535)";
      }
      options.Port = std::stoi(value);
    } else if (option == "--announce-version") {
      // Only what the program's own update check takes as a version.
      if (!ParseVersion(QString::fromStdString(value))) {
        return "--announce-version \"" + PrintableText(value) + "\" is not of the form 2.1.0";
      }
      options.Version = value;
    } else {
      if (!std::regex_match(value, std::regex("[0-9]{4}-[0-9]{2}-[0-9]{2}"))) {
        return "--announce-date \"" + PrintableText(value) + "\" is not of the form 2026-12-01";
      }
      options.Date = value;
    }
  }
  return {};
}

namespace {

void Refuse(httplib::Response& response, int status, const std::string& reason) {
  response.status = status;
  response.set_content(PrintableText(reason) + "\n", "text/plain; charset=utf-8");
}

// The methods a path answers; empty for a path the service does not know.
std::string AllowedMethods(const std::string& path) {
  if (path == "/fill-template") {
    return "POST";
  }
  if (path == "/version" || path == "/download" || path == "/vek-orbell/version" ||
      path == "/vek-orbell/download") {
    return "GET, HEAD";
  }
  return {};
}

// Refuses, before any body is read, what the service will not serve: an unknown path, a
// method the path does not take, a body without a sound length or above the limit. True
// when the response is set.
bool RefuseBeforeBody(const httplib::Request& request, httplib::Response& response) {
  const std::string allowed = AllowedMethods(request.path);
  if (allowed.empty()) {
    Refuse(response, 404, "no such resource: " + request.method + " " + request.path);
    return true;
  }
  const bool takesMethod =
      request.method == "POST"
          ? allowed == "POST"
          : (request.method == "GET" || request.method == "HEAD") && allowed != "POST";
  if (!takesMethod) {
    response.set_header("Allow", allowed);
    Refuse(response, 405,
           "method " + request.method + " not allowed for " + request.path +
               " (allowed: " + allowed + ")");
    return true;
  }
  if (request.method != "POST") {
    return false;
  }
  const std::size_t lengths = request.get_header_value_count("Content-Length");
  const bool chunked = request.has_header("Transfer-Encoding");
  if (chunked && (lengths > 0 || ::strcasecmp(request.get_header_value("Transfer-Encoding").c_str(),
                                              "chunked") != 0)) {
    Refuse(response, 400, "Transfer-Encoding must be \"chunked\" alone, without Content-Length");
    return true;
  }
  if (chunked) {
    return false;
  }
  if (lengths == 0) {
    Refuse(response, 411, "Content-Length required");
    return true;
  }
  const std::string length = request.get_header_value("Content-Length");
  bool same = true;
  for (std::size_t i = 1; i < lengths; ++i) {
    same = same && request.get_header_value("Content-Length", i) == length;
  }
  if (!same || length.empty() || length.size() > 19 ||
      !std::all_of(length.begin(), length.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    Refuse(response, 400, "Content-Length \"" + length + "\" is no byte count");
    return true;
  }
  if (std::stoull(length) > kMaxRequestBody) {
    Refuse(response, 413,
           "request body larger than 1 MiB (" + std::to_string(kMaxRequestBody) + " bytes)");
    return true;
  }
  return false;
}

}  // namespace

void InstallServiceRoutes(TVekServer& server, const TServiceOptions& options, std::FILE* log) {
  server.set_payload_max_length(kMaxRequestBody);

  server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
    if (RefuseBeforeBody(request, response)) {
      TVekServer::CloseAfterReply();
      return httplib::Server::HandlerResponse::Handled;
    }
    TVekServer::StartBodyDeadline();
    return httplib::Server::HandlerResponse::Unhandled;
  });
  // "Expect: 100-continue" is answered before routing: a request that would be refused gets
  // its refusal instead of the invitation to send the body.
  server.set_expect_100_continue_handler(
      [](const httplib::Request& request, httplib::Response& response) {
        if (RefuseBeforeBody(request, response)) {
          TVekServer::CloseAfterReply();
          return response.status;
        }
        return 100;
      });

  // Renders run side by side, one per core; more wait for a free one. The pool lives as
  // long as the route that holds it.
  auto renders = std::make_shared<TRenderPool>(std::thread::hardware_concurrency());
  server.Post("/fill-template", [&server, renders](const httplib::Request&,
                                                   httplib::Response& response,
                                                   const httplib::ContentReader& reader) {
    // Every body counts against the limit, chunked or not.
    std::string body;
    bool tooLarge = false;
    const bool read = reader([&body, &tooLarge](const char* data, std::size_t length) {
      if (length > kMaxRequestBody - body.size()) {
        tooLarge = true;
        return false;
      }
      body.append(data, length);
      return true;
    });
    if (tooLarge || !read) {
      TVekServer::CloseAfterReply();
      if (tooLarge) {
        Refuse(response, 413,
               "request body larger than 1 MiB (" + std::to_string(kMaxRequestBody) + " bytes)");
      } else {
        Refuse(response, 400, "request body could not be read");
      }
      return;
    }
    if (const std::string fault = JsonFault(body); !fault.empty()) {
      Refuse(response, 400, fault);
      return;
    }
    if (server.IsStopping()) {
      Refuse(response, 503, "the service is stopping");
      return;
    }
    const TCalcDocOutcome outcome =
        renders->Run<TCalcDocOutcome>([&body] { return RenderCalculationDocumentInProcess(body); });
    if (outcome.Error.empty()) {
      response.set_content(outcome.Pdf.constData(), static_cast<std::size_t>(outcome.Pdf.size()),
                           "application/pdf");
    } else {
      Refuse(response, outcome.RequestFault ? 400 : 500, outcome.Error);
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
    TVekServer::CloseAfterReply();
    if (!response.body.empty()) {
      return;
    }
    switch (response.status) {
      case 413:
        Refuse(response, 413,
               "request body larger than 1 MiB (" + std::to_string(kMaxRequestBody) + " bytes)");
        break;
      case 404:
        Refuse(response, 404, "no such resource: " + request.method + " " + request.path);
        break;
      default:
        Refuse(response, response.status,
               "request refused (status " + std::to_string(response.status) + ")");
    }
  });
  server.set_exception_handler(
      [](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        TVekServer::CloseAfterReply();
        Refuse(response, 500, "the document could not be rendered");
      });
  server.set_logger([log](const httplib::Request& request, const httplib::Response& response) {
    // A path is the client's text: escaped, it cannot forge a line of the log.
    std::fprintf(log, "%s %s %s %d %zu\n", request.remote_addr.c_str(),
                 LogEscaped(request.method).c_str(), LogEscaped(request.path).c_str(),
                 response.status, response.body.size());
    std::fflush(log);
  });
}

}  // namespace vek
