/*
 * Turns a QProgressDialog into the progress callback of long calculations. The dialog is modal to
 * its window, appears only after 500 ms and neither closes nor resets itself at the maximum.
 * Progress returns a function that updates the dialog, handles waiting events and reports whether
 * to go on.
 */
#include "ui/mainwindow/OpenProgress.h"

#include <QCoreApplication>

namespace vek {

namespace {
constexpr int kMinimumDurationMs = 500;
}

TOpenProgress::TOpenProgress(QWidget* parent, const QString& label, const QString& cancelText)
    : FDialog(label, cancelText, 0, 0, parent) {
  FDialog.setObjectName(QStringLiteral("OpenProgressDialog"));
  FDialog.setWindowModality(Qt::WindowModal);
  FDialog.setMinimumDuration(kMinimumDurationMs);
  FDialog.setAutoClose(false);
  FDialog.setAutoReset(false);
}

TProgress TOpenProgress::Progress() {
  return [this](std::size_t done, std::size_t total) {
    // The maximum is set on every call because each report brings its own total.
    FDialog.setMaximum(static_cast<int>(total));
    FDialog.setValue(static_cast<int>(done));
    QCoreApplication::processEvents(FDialog.isVisible() ? QEventLoop::AllEvents
                                                        : QEventLoop::ExcludeUserInputEvents);
    return !FDialog.wasCanceled();
  };
}

}  // namespace vek
