/*
 * Tests the message layer: a scripted service that records each shown text by kind and answers
 * confirmations from a queue, the modal message box with its three buttons and language texts, the
 * conversion of composed line breaks for display, the dialog service's plain-text rendering, and
 * desktop opening that reports failures with the path or address. Scope objects put a service in
 * place for the length of a block; once the block ends, the global accessor no longer returns it.
 * Modal dialogs are answered by zero-delay timers queued before the call that opens them, because
 * such a timer fires only once the dialog's own event loop runs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QUrl>

#include <QPushButton>
#include <QTimer>
#include <functional>

#include "ui/dialogs/DesktopService.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageService.h"

namespace vek {
namespace {

using TKind = TScriptedMessageService::TKind;

TEST(ScriptedMessageService, RecordsTextsAndAnswersFromTheScript) {
  TScriptedMessageService script;
  {
    TScopedMessageService scope(script);
    // Answers are queued before any question and Confirm takes them in order, so the first Confirm
    // gets No and the second Yes; ShowError and ShowInformation use up none.
    script.PushAnswer(TMessageBoxAction::mbaNo);
    script.PushAnswer(TMessageBoxAction::mbaYes);
    MessageService().ShowError("error text");
    EXPECT_EQ(MessageService().Confirm("first question"), TMessageBoxAction::mbaNo);
    MessageService().ShowInformation("note");
    EXPECT_EQ(MessageService().Confirm("second question"), TMessageBoxAction::mbaYes);
    // The queue is empty by now, so this confirmation gets Cancel and is counted as unscripted,
    // which the last check reads as one.
    EXPECT_EQ(MessageService().Confirm("unscripted"), TMessageBoxAction::mbaCancel);
  }
  // The scope object was destroyed at the end of the block, yet the script keeps everything it
  // recorded.
  EXPECT_NE(&MessageService(), &script);
  EXPECT_EQ(script.Texts(TKind::ERROR), std::vector<QString>{"error text"});
  EXPECT_EQ(script.Texts(TKind::INFORMATION), std::vector<QString>{"note"});
  // Confirmation texts are recorded too, the unscripted one included, in the order asked.
  EXPECT_EQ(script.Texts(TKind::CONFIRMATION),
            (std::vector<QString>{"first question", "second question", "unscripted"}));
  // Messages() holds all kinds in one sequence in showing order, so its first entry is the error
  // shown before any question.
  EXPECT_EQ(script.Messages().front(),
            (TScriptedMessageService::TMessage{TKind::ERROR, "error text"}));
  EXPECT_EQ(script.UnscriptedConfirmations(), 1);
}

// Answers the dialog once it is shown: presses the named button, or closes
// the window when the name is empty.
void AnswerWhenShown(const QString& buttonName) {
  // buttonName is captured by value because this function returns long before the lambda runs
  // inside the modal loop of the next ShowModal.
  QTimer::singleShot(0, [buttonName] {
    auto* box = qobject_cast<TMessageBox*>(QApplication::activeModalWidget());
    // A failing ASSERT inside this void lambda ends only the lambda, not the test.
    ASSERT_NE(box, nullptr);
    if (buttonName.isEmpty()) {
      box->close();
    } else {
      // Clicking the button is what ends ShowModal with that button's answer.
      box->findChild<QPushButton*>(buttonName)->click();
    }
  });
}

TEST(MessageBox, ReturnsTheAnswerOfTheButtonAndCancelWhenClosed) {
  // The empty name closes the window instead of pressing a button, and closing must give Cancel
  // just like the Cancel button.
  const std::pair<const char*, TMessageBoxAction> cases[] = {
      {"BtYes", TMessageBoxAction::mbaYes},
      {"BtNo", TMessageBoxAction::mbaNo},
      {"BtCancel", TMessageBoxAction::mbaCancel},
      {"", TMessageBoxAction::mbaCancel},
  };
  // One box serves every case, so each showing has to start without the answer of the one before.
  TMessageBox box;
  for (const auto& [button, answer] : cases) {
    AnswerWhenShown(button);
    EXPECT_EQ(box.ShowModal("Save changes?"), answer) << "button '" << button << "'";
  }
  // Also after a Yes the next showing starts from Cancel.
  AnswerWhenShown("BtYes");
  // The result is ignored; this Yes only leaves an answer that the next showing must not carry
  // over.
  box.ShowModal("again");
  AnswerWhenShown("");
  EXPECT_EQ(box.ShowModal("again"), TMessageBoxAction::mbaCancel);
}

TEST(MessageBox, TakesCaptionAndButtonTextsFromTheLanguage) {
  TMessageBox box;
  EXPECT_EQ(box.windowTitle(), "Bestätigung");
  EXPECT_EQ(box.findChild<QPushButton*>("BtYes")->text(), "Ja");
  EXPECT_EQ(box.findChild<QPushButton*>("BtNo")->text(), "Nein");
  EXPECT_EQ(box.findChild<QPushButton*>("BtCancel")->text(), "Abbrechen");
}

}  // namespace
}  // namespace vek

namespace vek {
namespace {

// Composed texts separate their lines with LF CR; a box shows one line break there.
TEST(MessageService, DisplayTextShowsComposedLinesWithOneBreak) {
  EXPECT_EQ(DisplayText(QStringLiteral("Es fehlen:\n\rHöhe\n\rStärke")),
            QStringLiteral("Es fehlen:\nHöhe\nStärke"));
  // The CR LF order also collapses to a single LF, so both pair orders display the same way.
  EXPECT_EQ(DisplayText(QStringLiteral("a\r\nb")), QStringLiteral("a\nb"));
}

// Reads the text format of the next message box shown and closes it.
void InspectNextBox(Qt::TextFormat& format, QString& text) {
  // This scans all top-level widgets for any visible QMessageBox; format and text are captured by
  // reference, which holds because the caller's locals outlive the modal call during which the
  // lambda runs, and done(0) closes the box so that call returns.
  QTimer::singleShot(0, [&format, &text] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
        format = box->textFormat();
        text = box->text();
        box->done(0);
      }
    }
  });
}

TEST(MessageService, TextsFromOutsideAreShownAsPlainTextWithoutLiveLinks) {
  TDialogMessageService service;
  const QString hostile =
      QStringLiteral("<html><b>Fehler</b> <a href=\"file:///etc/passwd\">Details</a></html>");
  // Each entry shows the same marked-up text through a different kind of message; the
  // file-location one also passes a path that contains tags.
  const std::function<void()> shows[] = {
      [&] { service.ShowError(hostile); },
      [&] { service.ShowInformation(hostile); },
      [&] { service.ShowFileLocation(hostile, "/tmp/<b>x</b>.pdf"); },
  };
  for (const auto& show : shows) {
    // format starts as RichText, so a box that never appeared leaves a value that fails the check
    // instead of passing it.
    Qt::TextFormat format = Qt::RichText;
    QString text;
    InspectNextBox(format, text);
    show();
    EXPECT_EQ(format, Qt::PlainText);
    // Only the start is compared, so text the service adds after it does not matter, but the
    // markup must reach the box unchanged, neither stripped nor escaped.
    EXPECT_TRUE(text.startsWith(hostile)) << text.toStdString();
  }
}

TEST(DesktopService, WhatTheDesktopCannotOpenIsSaidWithThePathOrAddress) {
  TScriptedMessageService messages;
  TScopedMessageService messageScope(messages);
  TRecordingDesktopService desktop;
  TScopedDesktopService desktopScope(desktop);
  // The recording desktop stands in for the system one; while it succeeds, nothing is reported.
  OpenOnDesktop(QUrl::fromLocalFile("/work/out/vek_calculation.pdf"));
  EXPECT_TRUE(messages.Messages().empty()) << "opened: nothing to say";
  // From here every open fails: the local file gives an information whose last line is the path,
  // the web address gives an error naming it.
  desktop.SetFails(true);
  OpenOnDesktop(QUrl::fromLocalFile("/work/out/vek_calculation.pdf"));
  OpenOnDesktop(QUrl("https://example.org/bim.zip"));
  ASSERT_EQ(messages.Messages().size(), 2u);
  EXPECT_EQ(messages.Messages()[0].Kind, TKind::INFORMATION);
  EXPECT_TRUE(messages.Messages()[0].Text.endsWith("\n/work/out/vek_calculation.pdf"))
      << messages.Messages()[0].Text.toStdString();
  EXPECT_EQ(messages.Messages()[1].Kind, TKind::ERROR);
  EXPECT_TRUE(messages.Messages()[1].Text.contains("https://example.org/bim.zip"));
  // Three URLs are recorded, so the failed opens were still attempted.
  EXPECT_EQ(desktop.Urls().size(), 3u);
}

}  // namespace
}  // namespace vek
