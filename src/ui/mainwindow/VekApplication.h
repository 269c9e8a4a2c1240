#pragma once

#include <exception>

#include <QApplication>
#include <QString>

namespace vek {

// The program's application object. An error that no handler catches ends
// up here instead of ending the program: it is shown in the error box and the
// event loop goes on with the next event.
class TVekApplication : public QApplication {
  Q_OBJECT

 public:
  TVekApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

// The text the error box shows for error: its message; "out of memory" for a
// failed allocation; "unknown error" for anything that is not a std::exception.
QString UncaughtErrorText(std::exception_ptr error);

// Shows the current exception in the error box; throws nothing. An error
// raised while such a box is open is not shown again, so that a handler that
// throws on every repaint cannot stack boxes without end.
void ReportUncaughtError() noexcept;

}  // namespace vek
