// vek-service: serves the calculation document, the release announcement and the
// installer's address over HTTP. Stops cleanly on SIGTERM or SIGINT.
#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <thread>

#include "ServiceServer.h"
#include "VekService.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    std::fputs(vek::kServiceUsage, stdout);
    return 0;
  }
  vek::TServiceOptions options;
  if (const std::string error = vek::ParseServiceOptions(args, options); !error.empty()) {
    std::fprintf(stderr, "vek-service: %s\n%s", error.c_str(), vek::kServiceUsage);
    return 2;
  }
  // The renderer needs a Gui application for its fonts, never a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);

  // The signals are taken by one thread that stops the server; the server's own threads
  // inherit the blocked mask, so no handler runs inside them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  vek::TVekServer server;
  vek::InstallServiceRoutes(server, options, stderr);
  if (!server.Bind(options.Bind, options.Port)) {
    std::fprintf(stderr, "vek-service: cannot listen on %s:%d\n", options.Bind.c_str(),
                 options.Port);
    return 1;
  }
  std::thread stopper([&server, &stopSignals] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Shutdown();
  });
  // The port it got, also when port 0 asked for any free one.
  std::fprintf(stderr, "vek-service: listening on http://%s:%d\n", options.Bind.c_str(),
               server.Port());
  std::fflush(stderr);
  server.listen_after_bind();
  // listen ended on a signal or an error; make sure the stopper thread can finish.
  pthread_kill(stopper.native_handle(), SIGTERM);
  stopper.join();
  std::fprintf(stderr, "vek-service: stopped\n");
  return 0;
}
