/*
 * An application whose event delivery catches any exception leaving a handler, shows it to the
 * user and goes on. UncaughtErrorText turns the exception into a short text, with "out of memory"
 * for a failed allocation.
 */
#include "ui/mainwindow/VekApplication.h"

#include <new>

#include "ui/dialogs/MessageService.h"

namespace vek {

TVekApplication::TVekApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TVekApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ReportUncaughtError();
  }
  // An event whose handler threw counts as not handled.
  return false;
}

QString UncaughtErrorText(std::exception_ptr error) {
  if (!error) {
    return QStringLiteral("unknown error");
  }
  try {
    std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    return QStringLiteral("out of memory");
  } catch (const std::exception& e) {
    const QString text = QString::fromUtf8(e.what());
    // An exception with an empty message is reported as "unknown error".
    return text.isEmpty() ? QStringLiteral("unknown error") : text;
  } catch (...) {
    return QStringLiteral("unknown error");
  }
}

void ReportUncaughtError() noexcept {
  // An error raised while the message is on screen returns at once, so only one message shows at a
  // time.
  static bool isReporting = false;
  if (isReporting) {
    return;
  }
  isReporting = true;
  try {
    MessageService().ShowError(UncaughtErrorText(std::current_exception()));
  } catch (...) {
    // Nothing is left to tell the user with; the program goes on regardless.
  }
  isReporting = false;
}

}  // namespace vek
