// The report layer needs a Gui application for its fonts; without a display it uses
// the offscreen platform, also when ctest lists the tests at build time.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <csignal>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // A client whose body the service refuses early may write into a closed connection; that
  // is an error of the call, not the end of the tests.
  std::signal(SIGPIPE, SIG_IGN);
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
