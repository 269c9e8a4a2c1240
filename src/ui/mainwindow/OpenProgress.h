#pragma once

#include <chrono>

#include <QApplication>
#include <QProgressDialog>

#include "core/ParallelFor.h"

namespace vek {

// The wait cursor for as long as the scope lasts.
class TBusyCursor {
 public:
  TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;
};

// The progress dialog of a long run of calculations (an open that recalculates, calculate
// all): it appears after half a second, shows how many components are done and has a
// Cancel button. The session calls its progress on the window's thread while the
// components are calculated on others.
class TOpenProgress {
 public:
  // How often the window answers while it calculates.
  static constexpr std::chrono::milliseconds kInterval{50};

  TOpenProgress(QWidget* parent, const QString& label, const QString& cancelText);

  // Shows done of total and handles what is waiting, user input only while the dialog
  // is on screen (it is modal then, so nothing reaches the window behind it); answers
  // false once Cancel was pressed.
  TProgress Progress();

 private:
  QProgressDialog FDialog;
};

}  // namespace vek
