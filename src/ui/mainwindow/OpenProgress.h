#pragma once

#include <chrono>

#include <QProgressDialog>

#include "core/ParallelFor.h"

namespace vek {

// The progress dialog of an open that recalculates for long: it appears after half a
// second, shows how many components are done and has a Cancel button. The session calls
// its progress on the window's thread while the components are recalculated on others.
class TOpenProgress {
 public:
  // How often the window answers while it opens.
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
