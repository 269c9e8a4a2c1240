/*
 * Routes every message box through one replaceable service. MessageService returns the service set
 * by SetMessageService, or a static TDialogMessageService that shows real Qt boxes over the active
 * window. TScriptedMessageService instead records each message with its kind and answers
 * confirmations and secret prompts from queues filled before the call.
 */
#include "ui/dialogs/MessageService.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "language/Language.h"
#include "ui/dialogs/MessageBox.h"

namespace vek {
namespace {

QString Caption() {
  return QString::fromStdString(Language().PrintL("SoftwareName"));
}

// One process-wide pointer, null until SetMessageService sets it. The service it points to is not
// owned here.
IMessageService*& CurrentService() {
  static IMessageService* service = nullptr;
  return service;
}

}  // namespace

// Worked: a\n\rb\r\nc first becomes a\nb\r\nc, then loses its remaining carriage return to give
// a\nb\nc.
QString DisplayText(QString text) {
  text.replace(QLatin1String("\n\r"), QLatin1String("\n"));
  text.remove(QLatin1Char('\r'));
  return text;
}

void TDialogMessageService::ShowError(const QString& text) {
  QMessageBox box(QMessageBox::Critical, Caption(), DisplayText(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void TDialogMessageService::ShowInformation(const QString& text) {
  QMessageBox box(QMessageBox::Information, Caption(), DisplayText(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void TDialogMessageService::ShowFileLocation(const QString& text, const QString& path) {
  // Native separators, so on Windows the path C:/out/a.pdf shows and is copied as C:\out\a.pdf.
  const QString shown = QDir::toNativeSeparators(path);
  QMessageBox box(QMessageBox::Information, Caption(),
                  DisplayText(text) + QLatin1Char('\n') + shown, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  QPushButton* copy = box.addButton(QString::fromStdString(Language().PrintL("BtCopyPath")),
                                    QMessageBox::ActionRole);
  // The copy button would close the box; it copies and leaves the box open.
  copy->disconnect();
  // The lambda holds its own copy of the shown path, so the clipboard receives exactly the text in
  // the box.
  QObject::connect(copy, &QPushButton::clicked,
                   [shown] { QGuiApplication::clipboard()->setText(shown); });
  box.exec();
}

TMessageBoxAction TDialogMessageService::Confirm(const QString& text) {
  TMessageBox box(QApplication::activeWindow());
  return box.ShowModal(DisplayText(text));
}

std::optional<QString> TDialogMessageService::AskSecret(const QString& caption,
                                                        const QString& prompt) {
  bool ok = false;
  const QString text =
      QInputDialog::getText(QApplication::activeWindow(), caption, DisplayText(prompt),
                            QLineEdit::Password, QString(), &ok);
  // Cancel gives nothing, while OK with an empty field gives an empty string, so callers can tell
  // the two apart.
  if (!ok) {
    return std::nullopt;
  }
  return text;
}

void TScriptedMessageService::ShowError(const QString& text) {
  FMessages.push_back({TKind::ERROR, text});
}

void TScriptedMessageService::ShowInformation(const QString& text) {
  FMessages.push_back({TKind::INFORMATION, text});
}

void TScriptedMessageService::ShowFileLocation(const QString& text, const QString& path) {
  FMessages.push_back({TKind::INFORMATION, text + QLatin1Char('\n') + path});
}

TMessageBoxAction TScriptedMessageService::Confirm(const QString& text) {
  FMessages.push_back({TKind::CONFIRMATION, text});
  if (FAnswers.empty()) {
    // Counted so that a test can see more confirmations were asked than it scripted.
    ++FUnscripted;
    return TMessageBoxAction::mbaCancel;
  }
  const TMessageBoxAction answer = FAnswers.front();
  FAnswers.pop_front();
  return answer;
}

std::optional<QString> TScriptedMessageService::AskSecret(const QString& caption,
                                                          const QString& prompt) {
  FMessages.push_back({TKind::INPUT, caption + QLatin1Char('\n') + prompt});
  if (FTexts.empty()) {
    return std::nullopt;
  }
  // Each scripted entry is used once, in push order. An entry pushed as nothing answers as
  // cancelled but is still used up.
  const auto [answered, text] = FTexts.front();
  FTexts.pop_front();
  if (!answered) {
    return std::nullopt;
  }
  return text;
}

std::vector<QString> TScriptedMessageService::Texts(TKind kind) const {
  std::vector<QString> texts;
  for (const TMessage& message : FMessages) {
    if (message.Kind == kind) {
      texts.push_back(message.Text);
    }
  }
  return texts;
}

// Empties the records and the scripts alike, so leftover answers cannot carry into the next run.
void TScriptedMessageService::Clear() {
  FMessages.clear();
  FAnswers.clear();
  FTexts.clear();
  FUnscripted = 0;
}

IMessageService& MessageService() {
  static TDialogMessageService dialogs;
  IMessageService* service = CurrentService();
  // The dialog service is built on first use and lives until the program ends.
  return service != nullptr ? *service : dialogs;
}

IMessageService* SetMessageService(IMessageService* service) {
  IMessageService* previous = CurrentService();
  CurrentService() = service;
  return previous;
}

}  // namespace vek
