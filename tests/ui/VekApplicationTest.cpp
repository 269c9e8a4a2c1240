/*
 * Checks that TVekApplication catches exceptions escaping slots and timer callbacks, passes their
 * message to the message service as an error, and keeps the event loop running.
 * TScriptedMessageService records each error text so the tests can compare what a user would have
 * seen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ui/dialogs/MessageService.h"
#include "ui/mainwindow/VekApplication.h"

namespace vek {
namespace {

struct TThrowCase {
  std::function<void()> Throw;
  QString Shown;
};

// A button whose slot throws; the test clicks it as a user would.
struct TThrowingButton {
  // The slot captures this, so the object must stay where it is while Button lives. The button is
  // shown so that the simulated mouse click reaches it.
  explicit TThrowingButton(std::function<void()> doThrow) {
    QObject::connect(&Button, &QPushButton::clicked, [this, doThrow] {
      ++Calls;
      doThrow();
    });
    Button.show();
  }
  void Click() { QTest::mouseClick(&Button, Qt::LeftButton); }

  QPushButton Button{"throw"};
  int Calls = 0;
};

TEST(UncaughtError, TheProgramRunsUnderItsOwnApplication) {
  EXPECT_NE(qobject_cast<TVekApplication*>(QCoreApplication::instance()), nullptr);
}

TEST(UncaughtError, ASlotThatThrowsShowsTheErrorAndTheProgramGoesOn) {
  // A std exception shows its what() text, bad_alloc shows "out of memory", and a non-std
  // exception or an empty what() shows "unknown error".
  const TThrowCase cases[] = {
      {[] { throw std::out_of_range("Key not found: f_cd"); }, "Key not found: f_cd"},
      {[] { throw std::bad_alloc(); }, "out of memory"},
      {[] { throw 42; }, "unknown error"},
      {[] { throw std::runtime_error(""); }, "unknown error"},
  };
  for (const TThrowCase& c : cases) {
    TScriptedMessageService messages;
    TScopedMessageService scope(messages);
    TThrowingButton thrower(c.Throw);
    // Two clicks show that the slot still runs and reports after its first throw.
    thrower.Click();
    thrower.Click();
    EXPECT_EQ(thrower.Calls, 2);
    EXPECT_EQ(messages.Texts(TScriptedMessageService::TKind::ERROR),
              (std::vector<QString>{c.Shown, c.Shown}));
  }
}

TEST(UncaughtError, ATimerSlotThatThrowsLeavesTheEventLoopRunning) {
  TScriptedMessageService messages;
  TScopedMessageService scope(messages);
  bool later = false;
  // The throwing callback runs first; the flag set 5 ms later proves the loop kept dispatching
  // afterwards.
  QTimer::singleShot(0, [] { throw std::logic_error("from a timer"); });
  QTimer::singleShot(5, [&] { later = true; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return later; }, 1000));
  EXPECT_EQ(messages.Texts(TScriptedMessageService::TKind::ERROR),
            (std::vector<QString>{"from a timer"}));
}

// An error box that fails itself, as it may when memory is exhausted.
class TFailingMessageService : public TScriptedMessageService {
 public:
  // Records the text before throwing, so the attempt still counts in Texts().
  void ShowError(const QString& text) override {
    TScriptedMessageService::ShowError(text);
    throw std::bad_alloc();
  }
};

// Both clicks record "first": the exception thrown by the error box itself does not stop the
// second report.
TEST(UncaughtError, AnErrorBoxThatFailsDoesNotEndTheProgram) {
  TFailingMessageService messages;
  TScopedMessageService scope(messages);
  TThrowingButton thrower([] { throw std::runtime_error("first"); });
  thrower.Click();
  thrower.Click();
  EXPECT_EQ(thrower.Calls, 2);
  // The box works again after it failed once.
  EXPECT_EQ(messages.Texts(TScriptedMessageService::TKind::ERROR),
            (std::vector<QString>{"first", "first"}));
}

}  // namespace
}  // namespace vek
