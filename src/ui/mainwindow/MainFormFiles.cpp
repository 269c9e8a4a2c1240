// The file commands: new, open, save, save as, a project file dropped on the window, and
// the save question before a project is replaced or the program ends.
#include <filesystem>
#include <new>

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QToolButton>
#include <QUrl>

#include "language/Language.h"
#include "ui/dialogs/MessageService.h"
#include "ui/dialogs/ProjectSettingsForm.h"
#include "ui/dialogs/ResultSelectionForm.h"
#include "ui/mainwindow/MainForm.h"
#include "ui/mainwindow/OpenProgress.h"
#include "ui/panels/ResultPanel.h"

namespace vek {

namespace {

// The name offered in the Save As dialog.
constexpr const char* kProposedFileName = "VekProject.vek";
constexpr const char* kFileFilter = "VekProject (*.vek)";
constexpr const char* kFileExtension = ".vek";  // of a dropped file that opens

// encodeName gives the local file-system encoding, so names with non-ASCII characters reach
// std::filesystem intact.
std::filesystem::path FilePath(const QString& fileName) {
  return std::filesystem::path(QFile::encodeName(fileName).toStdString());
}

// The panel behind the window's controls takes dropped files.
class TFileDropFilter : public QObject {
 public:
  // The filter is parented to the panel, so it is deleted with it.
  TFileDropFilter(TMainForm* form, QWidget* panel) : QObject(panel), FForm(form) {
    panel->setAcceptDrops(true);
    panel->installEventFilter(this);
  }

 protected:
  // A drag carrying URLs is accepted and consumed; anything else goes to the base filter. On a
  // drop, local URLs become file paths and others stay URL strings. The drop is consumed even when
  // nothing opens.
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (drag->mimeData()->hasUrls()) {
          drag->acceptProposedAction();
          return true;
        }
        break;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        QStringList fileNames;
        for (const QUrl& url : drop->mimeData()->urls()) {
          fileNames.append(url.isLocalFile() ? url.toLocalFile() : url.toString());
        }
        drop->acceptProposedAction();
        FForm->PanelDragDropDragDrop(fileNames);
        return true;
      }
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TMainForm* FForm;
};

}  // namespace

void TMainForm::ConnectProjectCommands() {
  connect(MItemHeadNew, &QAction::triggered, this, [this] { OnClickMenuNew(); });
  connect(MItemHeadOpen, &QAction::triggered, this, [this] { OnClickMenuOpen(); });
  connect(MItemHeadSave, &QAction::triggered, this, [this] { OnClickMenuSave(); });
  connect(MItemHeadSaveAs, &QAction::triggered, this, [this] { OnClickMenuSaveAs(); });
  connect(MItemHeadCalculate, &QAction::triggered, this, [this] { OnClickCalculateVEK(); });
  connect(FResultPanel, &TResultPanel::ResultClicked, this, [this] { OnClickShowResult(); });
  ConnectCalculateAll();
  ConnectProjectPanel();
  new TFileDropFilter(this, PanelDragDrop);
  // What is only on screen reaches the case before the session saves or copies it.
  FSession.SetWriteInputs([this](TVek&) { WriteInputsToVek(); });

  const QString filter = QString::fromLatin1(kFileFilter);
  // The open dialog ignores its argument and always uses the project filter.
  FOpenFileDialog = [this, filter](const QString&) {
    return QFileDialog::getOpenFileName(this, QString(), QString(), filter);
  };
  FSaveFileDialog = [this, filter](const QString& proposedName) {
    return QFileDialog::getSaveFileName(this, QString(), proposedName, filter);
  };
}

// Replaces both dialogs, so that opening and saving can run without showing real file dialogs.
void TMainForm::SetFileDialogs(TFileDialog openDialog, TFileDialog saveDialog) {
  FOpenFileDialog = std::move(openDialog);
  FSaveFileDialog = std::move(saveDialog);
}

// Created on first use and reused; parented to this window.
TVekProjectSettingsForm* TMainForm::ProjectSettingsForm() {
  if (FProjectSettingsForm == nullptr) {
    FProjectSettingsForm = new TVekProjectSettingsForm(this);
  }
  return FProjectSettingsForm;
}

// Created on first use and reused; parented to this window.
TForm2* TMainForm::ResultSelectionForm() {
  if (FResultSelectionForm == nullptr) {
    FResultSelectionForm = new TForm2(this);
  }
  return FResultSelectionForm;
}

// A new project replaces the current one only when AskSaveChanges allows it.
void TMainForm::OnClickMenuNew() {
  if (!AskSaveChanges()) {
    return;
  }
  NewProject();
}

void TMainForm::OnClickMenuOpen() {
  OpenProject();
}

void TMainForm::OnClickMenuSave() {
  SaveProject();
}

void TMainForm::OnClickMenuSaveAs() {
  SaveProjectAs();
}

// The session's path is decoded back from the local encoding; a session without a file gives an
// empty string.
QString TMainForm::Filename() const {
  return QFile::decodeName(QByteArray::fromStdString(FSession.GetFileName().string()));
}

// Returns true when the caller may replace the project: there is nothing to save, the user answers
// No, or answers Yes and the save succeeds. Cancel returns false.
bool TMainForm::AskSaveChanges() {
  if (!FSession.IsChangeForSave()) {
    return true;
  }
  switch (MessageService().Confirm(Text("SaveQuestion"))) {
    case TMessageBoxAction::mbaCancel:
      return false;
    case TMessageBoxAction::mbaNo:
      return true;
    case TMessageBoxAction::mbaYes:
      break;
  }
  // A save that fails keeps the project: the caller must not replace it.
  return SaveProject();
}

// A project without a file name goes through Save As, and the dialog's outcome becomes the result.
bool TMainForm::SaveProject() {
  const TSessionResult result = FSession.Save();
  if (result.Error == TSessionError::NoFileName) {
    return SaveProjectAs();
  }
  return ReportSaveResult(result);
}

// A cancelled dialog returns false, so AskSaveChanges keeps the current project.
bool TMainForm::SaveProjectAs() {
  const QString fileName = FSaveFileDialog(QString::fromLatin1(kProposedFileName));
  if (fileName.isEmpty()) {
    return false;
  }
  return ReportSaveResult(
      FSession.SaveAs(ProjectFileName(QFile::encodeName(fileName).toStdString())));
}

// Every failure shows the same generic save message.
bool TMainForm::ReportSaveResult(const TSessionResult& result) {
  if (!result.IsOk()) {
    MessageService().ShowError(Text("ErrorSaveProjectData"));
  }
  return result.IsOk();
}

// The save question comes before the file dialog, so cancelling the file dialog keeps the project,
// which may already have been saved.
void TMainForm::OpenProject(const QString& fileName) {
  if (!AskSaveChanges()) {
    return;
  }
  QString name = fileName;
  if (name.isEmpty()) {
    name = FOpenFileDialog(QString());
    if (name.isEmpty()) {
      return;
    }
  }
  TSessionResult result;
  try {
    // Reading recalculates every assigned component; a long one shows its progress and
    // may be cancelled.
    const TBusyCursor busy;
    TOpenProgress progress(this, QFileInfo(name).fileName(), Text("BtCancel"));
    result = FSession.Open(FilePath(name), progress.Progress(), TOpenProgress::kInterval);
  } catch (const std::bad_alloc&) {
    MessageService().ShowError(QStringLiteral("out of memory"));
    return;
  }
  if (result.Error == TSessionError::Cancelled) {
    return;  // the engineer's own choice: the open project stays as it was
  }
  if (result.Error == TSessionError::LoadFailed) {
    // What is wrong and where, below the usual message; the reason quotes the file escaped.
    MessageService().ShowError(Text(result.MessageKey.c_str()) + QStringLiteral("\n\n") +
                               QString::fromStdString(result.Reason));
    return;
  }
  // The reason is filled into AdminOnlyPosition below the message key's text.
  if (result.Error == TSessionError::AdminOnlyProject) {
    MessageService().ShowError(
        Text(result.MessageKey.c_str()) + QStringLiteral("\n\n") +
        QString::fromStdString(Language().PrintL("AdminOnlyPosition", {result.Reason})));
    return;
  }
  // Any other error shows only its message key's text.
  if (!result.IsOk()) {
    MessageService().ShowError(Text(result.MessageKey.c_str()));
    return;
  }
  // The project is shown only after a successful open, before any notes about it.
  ShowProject();
  // What opening renamed and what it left uncalculated is named once, for the whole project.
  const QString lineBreak = QString::fromUtf8(kComposedTextSeparator);
  QString message =
      QString::fromStdString(OpenRenamedText(FSession.OpenRenamed(), kComposedTextSeparator));
  if (!FSession.OpenSkipped().empty()) {
    message += (message.isEmpty() ? QString() : lineBreak + lineBreak) +
               SkippedComponentsText("OpenSkipped", FSession.OpenSkipped());
  }
  if (!message.isEmpty()) {
    MessageService().ShowError(message);
  }
}

void TMainForm::PanelDragDropDragDrop(const QStringList& fileNames) {
  // Opens only when exactly one file is dropped and its name ends in ".vek". The check is
  // case-sensitive, so "A.VEK" or two dropped files do nothing.
  if (fileNames.size() == 1 && fileNames.front().endsWith(QLatin1String(kFileExtension))) {
    OpenProject(fileNames.front());
  }
}

}  // namespace vek
