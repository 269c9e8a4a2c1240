#pragma once

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include <QString>

class QWidget;

namespace vek {

// Answers of the Yes/No/Cancel confirmation, in this order.
enum class TMessageBoxAction { mbaYes, mbaNo, mbaCancel };

// Every message box of the program goes through this, so that tests can read
// the texts and answer without a person.
class IMessageService {
 public:
  virtual ~IMessageService() = default;

  // The platform's error box with an OK button.
  virtual void ShowError(const QString& text) = 0;
  // The platform's plain information box.
  virtual void ShowInformation(const QString& text) = 0;
  // An information box about a file the program wrote: the text, the full path, and a
  // button that copies the path.
  virtual void ShowFileLocation(const QString& text, const QString& path) = 0;
  // The program's Yes/No/Cancel confirmation; closing it otherwise answers mbaCancel.
  virtual TMessageBoxAction Confirm(const QString& text) = 0;
  // The platform's input box for a secret, its typing masked and its default empty; the
  // entered text, or nothing when it was cancelled.
  virtual std::optional<QString> AskSecret(const QString& caption, const QString& prompt) = 0;
};

// A text of the language tables as a widget shows it: the line separator of
// composed texts (line feed, carriage return) becomes one plain line break.
QString DisplayText(QString text);

// Shows real boxes, modal over the active window. Their texts are plain text, never
// markup: a message may carry a service's answer, a file's content or an operating
// system's error, and none of them may format the box or put a live link into it.
class TDialogMessageService : public IMessageService {
 public:
  void ShowError(const QString& text) override;
  void ShowInformation(const QString& text) override;
  void ShowFileLocation(const QString& text, const QString& path) override;
  TMessageBoxAction Confirm(const QString& text) override;
  std::optional<QString> AskSecret(const QString& caption, const QString& prompt) override;
};

// Records every message and answers confirmations from a script.
class TScriptedMessageService : public IMessageService {
 public:
  enum class TKind { ERROR, INFORMATION, CONFIRMATION, INPUT };
  struct TMessage {
    TKind Kind;
    QString Text;
    bool operator==(const TMessage&) const = default;
  };

  void ShowError(const QString& text) override;
  void ShowInformation(const QString& text) override;
  // Recorded as information: the text, a line break and the path.
  void ShowFileLocation(const QString& text, const QString& path) override;
  // The next scripted answer; mbaCancel once the script is used up, as when
  // the box is closed without a choice.
  TMessageBoxAction Confirm(const QString& text) override;
  // Records the prompt; the next scripted text, or nothing (cancelled) once they are used.
  std::optional<QString> AskSecret(const QString& caption, const QString& prompt) override;

  void PushAnswer(TMessageBoxAction answer) { FAnswers.push_back(answer); }
  void PushText(const std::optional<QString>& text) {
    FTexts.emplace_back(text.has_value(), text.value_or(QString()));
  }
  const std::vector<TMessage>& Messages() const { return FMessages; }
  // The texts of one kind, in order.
  std::vector<QString> Texts(TKind kind) const;
  // Confirmations asked after the script was used up.
  int UnscriptedConfirmations() const { return FUnscripted; }
  void Clear();

 private:
  std::vector<TMessage> FMessages;
  std::deque<TMessageBoxAction> FAnswers;
  // Whether the box is answered (false: cancelled), and with which text.
  std::deque<std::pair<bool, QString>> FTexts;
  int FUnscripted = 0;
};

// The program's message service; the dialog one unless another is set.
IMessageService& MessageService();
// Makes service the program's message service (null: the dialog one again)
// and returns the previous one. The caller keeps ownership.
IMessageService* SetMessageService(IMessageService* service);

// Sets a message service for the lifetime of a scope (tests).
class TScopedMessageService {
 public:
  explicit TScopedMessageService(IMessageService& service)
      : FPrevious(SetMessageService(&service)) {}
  ~TScopedMessageService() { SetMessageService(FPrevious); }
  TScopedMessageService(const TScopedMessageService&) = delete;
  TScopedMessageService& operator=(const TScopedMessageService&) = delete;

 private:
  IMessageService* FPrevious;
};

}  // namespace vek
