// The parts list and the tender texts as spreadsheet files, written by the same code as
// vek-cli's --csv and --xlsx.
#include <exception>
#include <system_error>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "documents/ListExport.h"
#include "language/Language.h"
#include "ui/dialogs/MessageService.h"
#include "ui/dialogs/PrintPreviewForm.h"
#include "ui/mainwindow/MainForm.h"
#include "ui/mainwindow/OpenProgress.h"
#include "ui/mainwindow/VekApplication.h"

namespace vek {
namespace {

// Each argument becomes a std::string, Language fills them into the text under key, and
// DisplayText prepares the result for showing.
QString Composed(const char* key, const std::vector<QString>& args) {
  std::vector<std::string> texts;
  for (const QString& arg : args) {
    texts.push_back(arg.toStdString());
  }
  return DisplayText(QString::fromStdString(Language().PrintL(key, texts)));
}

// Any format other than CSV maps to "xlsx".
QString Extension(TListFileFormat format) {
  return format == TListFileFormat::CSV ? QStringLiteral("csv") : QStringLiteral("xlsx");
}

// Why a list could not be written: the writer gives it in the user's language already.
QString ReasonText(const EListFileError& error) {
  return QString::fromStdString(error.Reason());
}

}  // namespace

// One entry per export action. Each lambda captures its list type and format by value, so the
// table may go out of scope after connecting.
void TMainForm::CreateListExports() {
  const std::pair<QAction*, std::pair<TVEKPrintType, TListFileFormat>> exports[] = {
      {MItemHeadExportPartsListCsv, {TVEKPrintType::PARTS_LIST_PRINT, TListFileFormat::CSV}},
      {MItemHeadExportPartsListXlsx, {TVEKPrintType::PARTS_LIST_PRINT, TListFileFormat::XLSX}},
      {MItemHeadExportTenderTextCsv, {TVEKPrintType::TENDER_TEXT_PRINT, TListFileFormat::CSV}},
      {MItemHeadExportTenderTextXlsx, {TVEKPrintType::TENDER_TEXT_PRINT, TListFileFormat::XLSX}},
  };
  for (const auto& [action, list] : exports) {
    connect(action, &QAction::triggered, this,
            [this, type = list.first, format = list.second] { ExportList(type, format); });
  }
}

void TMainForm::ExportList(TVEKPrintType type, TListFileFormat format) {
  // A position mark or quantity typed but not yet confirmed belongs in the list.
  CommitComponentEdits();
  const TVekProject* project = FSession.GetProject();
  // Checked after the commit, so without a project the command ends silently.
  if (project == nullptr) {
    return;
  }
  TListExport list;
  // Any exception while building the list is shown as a message and nothing is written.
  try {
    list = BuildListExport(type, *project, TPrintContext{&FSettings, {}});
  } catch (...) {
    MessageService().ShowError(UncaughtErrorText(std::current_exception()));
    return;
  }
  // An order that lacks positions leaves only when the user says so, as a print does.
  if (!list.Missing.empty()) {
    // Each missing position becomes a "position: reason" line. The count and the joined lines fill
    // ListExportAsk, and only Yes goes on.
    QStringList listed;
    for (const TMissingResult& missing : list.Missing) {
      listed << QStringLiteral("%1: %2").arg(QString::fromStdString(missing.Position),
                                             QString::fromStdString(missing.Reason));
    }
    const QString question =
        Composed("ListExportAsk", {QString::number(listed.size()), listed.join(QLatin1Char('\n'))});
    if (MessageService().Confirm(question) != TMessageBoxAction::mbaYes) {
      return;
    }
  }

  const QString title = QString::fromStdString(list.Title);
  const QString extension = Extension(format);
  // A project name that is empty after trimming falls back to the list title.
  QString name = QString::fromStdString(project->GetProject()).trimmed();
  if (name.isEmpty()) {
    name = title;
  }
  // Named after the project, beside the project file once it has one.
  const QString fileName = DocumentFileName(name) + QLatin1Char('.') + extension;
  // Without a project file only the bare name is proposed. For example, with the project at
  // "/work/a.vek" and the name "Hall.xlsx", the proposal is "/work/Hall.xlsx".
  const QString proposed = Filename().isEmpty()
                               ? fileName
                               : QFileInfo(Filename()).absoluteDir().absoluteFilePath(fileName);
  // The default save dialog is installed only when none is set, so a replacement assigned
  // beforehand stays in use.
  if (!FExportFileDialog) {
    FExportFileDialog = [this](const QString& proposedName) {
      // The file filter follows the extension of the proposed name.
      const bool csv = proposedName.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
      return QFileDialog::getSaveFileName(
          this, QString(), proposedName,
          Text(csv ? "ListExportFilterCsv" : "ListExportFilterXlsx"));
    };
  }
  QString path = FExportFileDialog(proposed);
  if (path.isEmpty()) {
    return;
  }
  // The check ignores case: "list.CSV" is kept as it is, while "list" becomes "list.csv".
  if (!path.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive)) {
    path += QLatin1Char('.') + extension;
  }
  // The absolute path is used both for writing and for the messages below.
  path = QFileInfo(path).absoluteFilePath();
  const QString formatName = extension.toUpper();
  try {
    const TBusyCursor busy;
    // encodeName turns the path into the local file-system encoding before it becomes a
    // std::string. The session's project file name goes along to the writer.
    WriteListFile(list, format, QFile::encodeName(path).toStdString(), {FSession.GetFileName()});
  } catch (const EListFileError& error) {
    MessageService().ShowError(Composed(
        "ListExportNotWritten", {title, QDir::toNativeSeparators(path), ReasonText(error)}));
    return;
  } catch (...) {
    MessageService().ShowError(UncaughtErrorText(std::current_exception()));
    return;
  }
  // On success the message names the title and the upper-case format, and shows where the file was
  // written.
  MessageService().ShowFileLocation(Composed("ListExportWritten", {title, formatName}),
                                    QDir::toNativeSeparators(path));
}

}  // namespace vek
