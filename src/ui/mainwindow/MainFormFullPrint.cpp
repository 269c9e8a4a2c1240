// The full print: the calculation document of the selected component, fetched from the
// document service or rendered in-process, written to "vek_calculation.pdf" and opened; and
// the calculation of the whole project bound as one PDF the user names.
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

#include "calcdoc/CalculationDocument.h"
#include "calcdoc/ProjectCalculationDocument.h"
#include "core/OutputFile.h"
#include "documents/ProjectCalculation.h"
#include "documents/VekPrintOut.h"
#include "language/Language.h"
#include "language/OutputFaultText.h"
#include "online/DocumentService.h"
#include "online/HttpGet.h"
#include "ui/dialogs/DesktopService.h"
#include "ui/dialogs/MessageService.h"
#include "ui/mainwindow/MainForm.h"
#include "ui/mainwindow/OpenProgress.h"
#include "ui/mainwindow/VekApplication.h"

namespace vek {
namespace {

// The file every full print writes, relative to the current directory.
constexpr const char* kCalculationFileName = "vek_calculation.pdf";
// The name the whole project's calculation proposes for a project not saved yet.
constexpr const char* kProjectCalculationFileName = "vek_project_calculation.pdf";

QString Composed(const char* key, const std::vector<QString>& args) {
  std::vector<std::string> texts;
  for (const QString& arg : args) {
    texts.push_back(arg.toStdString());
  }
  return DisplayText(QString::fromStdString(Language().PrintL(key, texts)));
}

// The transport's failure in the user's language; Qt's own texts are English.
QString NetworkErrorText(QNetworkReply::NetworkError error) {
  switch (error) {
    case QNetworkReply::ConnectionRefusedError:
      return Composed("NetworkConnectionRefused", {});
    case QNetworkReply::HostNotFoundError:
      return Composed("NetworkHostNotFound", {});
    case QNetworkReply::RemoteHostClosedError:
      return Composed("NetworkConnectionClosed", {});
    case QNetworkReply::TimeoutError:
      return Composed("NetworkTimeout", {});
    case QNetworkReply::SslHandshakeFailedError:
      return Composed("NetworkSecureConnection", {});
    default:
      return Composed("NetworkOtherError", {QString::number(static_cast<int>(error))});
  }
}

// The service's failure as the user reads it.
QString ServiceFaultText(const TServiceDocument& answer, const QUrl& endpoint, int timeoutMs) {
  const QString where = endpoint.toDisplayString();
  QString detail = answer.Detail.isEmpty() ? QStringLiteral("–") : answer.Detail;
  if (answer.Fault == TServiceFault::UNREACHABLE && answer.NetworkError != QNetworkReply::NoError) {
    detail = NetworkErrorText(answer.NetworkError);
  } else if (answer.Fault == TServiceFault::UNREACHABLE && !IsWebAddress(endpoint)) {
    detail = Composed("NetworkNoWebAddress", {});  // refused before any request
  }
  switch (answer.Fault) {
    case TServiceFault::NONE:
      break;
    case TServiceFault::UNREACHABLE:
      return Composed("FullPrintServiceUnreachable", {where, detail});
    case TServiceFault::TIMEOUT:
      return Composed("FullPrintServiceTimeout", {where, QString::number(timeoutMs / 1000.0)});
    case TServiceFault::STATUS:
      return Composed("FullPrintServiceStatus", {where, QString::number(answer.Status), detail});
    case TServiceFault::NOT_PDF:
      return Composed("FullPrintServiceNotPdf", {where, detail});
    case TServiceFault::TOO_LARGE:
      return Composed("FullPrintServiceTooLarge", {where});
  }
  return QString();
}

// The document of the request, from the configured service or rendered here; nothing
// after the failure has been shown.
std::optional<QByteArray> FetchDocument(const std::string& request, int timeoutMs) {
  const TBusyCursor busy;
  const QString service = DocumentServiceUrl();
  if (!service.isEmpty()) {
    const QUrl endpoint = FillTemplateEndpoint(service);
    TServiceDocument answer =
        PostCalculationDocument(endpoint, QByteArray::fromStdString(request), timeoutMs);
    if (!answer.Ok()) {
      MessageService().ShowError(ServiceFaultText(answer, endpoint, timeoutMs));
      return std::nullopt;
    }
    return std::move(answer.Pdf);
  }
  TCalcDocOutcome outcome = RenderCalculationDocumentInProcess(request);
  if (outcome.Pdf.isEmpty()) {
    MessageService().ShowError(
        Composed("FullPrintRenderFailed", {QString::fromStdString(outcome.Error)}));
    return std::nullopt;
  }
  return std::move(outcome.Pdf);
}

// Replaces the file at path with pdf, only once it is written whole and never through a
// link or over the open project; false after the failure has been shown.
bool WriteDocument(const QString& path, const QByteArray& pdf,
                   const std::filesystem::path& project) {
  const TOutputResult written =
      ReplaceOutputFile(QFile::encodeName(path).toStdString(),
                        std::string_view(pdf.constData(), pdf.size()), {project});
  if (written.Ok()) {
    return true;
  }
  MessageService().ShowError(
      Composed("FullPrintNotWritten",
               {QDir::toNativeSeparators(path), QString::fromStdString(OutputFaultText(written))}));
  return false;
}

// Holds a command's running flag while the command lasts, so that it cannot start twice.
class TRunning {
 public:
  explicit TRunning(bool& flag) : FFlag(flag) { FFlag = true; }
  ~TRunning() { FFlag = false; }
  TRunning(const TRunning&) = delete;
  TRunning& operator=(const TRunning&) = delete;

 private:
  bool& FFlag;
};

}  // namespace

void TMainForm::MItemHeadPrintFullClick() {
  const TVekProject* project = FSession.GetProject();
  if (FIsFullPrintRunning || project == nullptr || FSession.GetSelectedIndex() < 0) {
    return;
  }
  const TRunning running(FIsFullPrintRunning);

  // A position mark typed but not yet confirmed belongs in the document.
  CommitComponentEdits();
  FVekFullPrintOut->SetVekProject(project);
  FVekFullPrintOut->SetVekComponentIndex(FSession.GetSelectedIndex());
  TRenderDataStatus status;
  try {
    status = FVekFullPrintOut->CreateRenderServiceData();
  } catch (...) {
    MessageService().ShowError(UncaughtErrorText(std::current_exception()));
    return;
  }
  if (status.Error == TRenderDataError::NO_RESULT) {
    MessageService().ShowInformation(DisplayText(status.Message()));
    return;
  }
  if (!status.Ok()) {
    MessageService().ShowError(DisplayText(status.Message()));
    return;
  }
  const std::optional<QByteArray> pdf =
      FetchDocument(FVekFullPrintOut->GetRenderData(), FDocumentServiceTimeoutMs);
  if (!pdf) {
    return;
  }
  // Named in full, so that the message and the viewer get the same file whatever the
  // current directory is later.
  const QString path = QDir::current().absoluteFilePath(QString::fromLatin1(kCalculationFileName));
  if (WriteDocument(path, *pdf, FSession.GetFileName())) {
    OpenOnDesktop(QUrl::fromLocalFile(path));
  }
}

}  // namespace vek

namespace vek {

void TMainForm::MItemHeadPrintProjectClick() {
  const TVekProject* project = FSession.GetProject();
  if (FIsFullPrintRunning || project == nullptr || !IsAdminMode()) {
    return;
  }
  const TRunning running(FIsFullPrintRunning);

  CommitComponentEdits();
  TProjectCalculation binder;
  try {
    binder = BuildProjectCalculation(*project, TPrintContext{&FSettings, {}});
  } catch (...) {
    MessageService().ShowError(UncaughtErrorText(std::current_exception()));
    return;
  }
  if (binder.DocumentCount() == 0) {
    MessageService().ShowInformation(Text("ProjectCalculationNoResult"));
    return;
  }
  // Beside the project file and named after it, once it has one.
  const QFileInfo projectFile(Filename());
  const QString proposed =
      Filename().isEmpty()
          ? QDir::current().absoluteFilePath(QString::fromLatin1(kProjectCalculationFileName))
          : projectFile.absoluteDir().absoluteFilePath(projectFile.completeBaseName() +
                                                       QStringLiteral(".pdf"));
  if (!FPdfFileDialog) {
    FPdfFileDialog = [this](const QString& proposedName) {
      return QFileDialog::getSaveFileName(this, Text("MItemHeadPrintProject"), proposedName,
                                          Text("ProjectCalculationFilter"));
    };
  }
  QString path = FPdfFileDialog(proposed);
  if (path.isEmpty()) {
    return;
  }
  if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
    path += QStringLiteral(".pdf");
  }
  path = QFileInfo(path).absoluteFilePath();
  std::optional<QByteArray> pdf;
  try {
    const TBusyCursor busy;
    TOpenProgress progress(this, Text("ProjectCalculationProgress"), Text("BtCancel"));
    const TProgress step = progress.Progress();
    pdf = RenderProjectCalculation(binder, step);
  } catch (const std::exception& error) {
    MessageService().ShowError(
        Composed("FullPrintRenderFailed", {QString::fromStdString(error.what())}));
    return;
  }
  // Cancelled: nothing is written, an earlier file stays.
  if (pdf && WriteDocument(path, *pdf, FSession.GetFileName())) {
    OpenOnDesktop(QUrl::fromLocalFile(path));
  }
}

}  // namespace vek
