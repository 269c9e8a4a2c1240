// GUI tests run on the real widgets, under the program's own application object;
// without a display they use the offscreen platform, also when ctest lists the
// tests at build time.
#include <gtest/gtest.h>

#include "ui/mainwindow/VekApplication.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  vek::TVekApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
