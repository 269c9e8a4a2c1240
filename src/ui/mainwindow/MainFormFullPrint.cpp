// The full print: the calculation document of the selected component, fetched from the
// document service or rendered in-process, written to "vek_calculation.pdf" and opened.
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QUrl>

#include "calcdoc/CalculationDocument.h"
#include "core/OutputFile.h"
#include "documents/VekPrintOut.h"
#include "language/Language.h"
#include "language/OutputFaultText.h"
#include "online/DocumentService.h"
#include "ui/dialogs/DesktopService.h"
#include "ui/dialogs/MessageService.h"
#include "ui/mainwindow/MainForm.h"
#include "ui/mainwindow/VekApplication.h"

namespace vek {
namespace {

// The file every full print writes, relative to the current directory.
constexpr const char* kCalculationFileName = "vek_calculation.pdf";

QString Composed(const char* key, const std::vector<QString>& args) {
  std::vector<std::string> texts;
  for (const QString& arg : args) {
    texts.push_back(arg.toStdString());
  }
  return DisplayText(QString::fromStdString(Language().PrintL(key, texts)));
}

// Shows the wait cursor while it lives.
class TBusyCursor {
 public:
  TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;
};

// The service's failure as the user reads it.
QString ServiceFaultText(const TServiceDocument& answer, const QUrl& endpoint, int timeoutMs) {
  const QString where = endpoint.toDisplayString();
  const QString detail = answer.Detail.isEmpty() ? QStringLiteral("–") : answer.Detail;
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

}  // namespace

void TMainForm::MItemHeadPrintFullClick() {
  const TVekProject* project = FSession.GetProject();
  if (FIsFullPrintRunning || project == nullptr || FSession.GetSelectedIndex() < 0) {
    return;
  }
  FIsFullPrintRunning = true;
  struct TDone {
    bool& Flag;
    ~TDone() { Flag = false; }
  } done{FIsFullPrintRunning};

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
    DesktopService().OpenUrl(QUrl::fromLocalFile(path));
  }
}

}  // namespace vek
