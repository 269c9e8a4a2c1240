/*
 * Renders the documents to PDF in-process with Qt Gui. Each save function first creates a
 * TGuiScope so that a QGuiApplication exists while it works. It then produces the PDF bytes from a
 * report, the calculation renderer, the project binder or the document service, and passes them to
 * WritePdf, which throws a std::runtime_error when the file cannot be replaced.
 * IsDocumentPdfAvailable is always true in this build.
 */
#include "pdf/DocumentPdf.h"

#include <memory>

#include <stdexcept>

#include <QFile>
#include <QGuiApplication>

#include "calcdoc/CalculationDocument.h"
#include "calcdoc/ProjectCalculationDocument.h"
#include "core/OutputFile.h"
#include "documents/DocumentRows.h"
#include "language/OutputFaultText.h"
#include "online/DocumentService.h"
#include "report/ProjectDocument.h"
#include "report/Report.h"

namespace vek {
namespace {

// A Gui application for the fonts and the PDF writer while a document is rendered, on the
// offscreen platform unless the caller chose one; an application that exists already
// (the tests') is used as it is.
class TGuiScope {
 public:
  // When an application already exists, FApplication stays empty, so the scope neither creates nor
  // destroys one. A platform already set in the environment is kept, and the offscreen setting is
  // not removed when the scope ends.
  TGuiScope() {
    if (QCoreApplication::instance() != nullptr) {
      return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    FApplication = std::make_unique<QGuiApplication>(FArgc, FArgv);
  }
  TGuiScope(const TGuiScope&) = delete;
  TGuiScope& operator=(const TGuiScope&) = delete;

 private:
  // Qt requires the argc and argv given to an application to outlive it. They are members declared
  // before FApplication, so they are constructed before it and destroyed after it.
  char FName[8] = "vek-cli";
  char* FArgv[2] = {FName, nullptr};
  int FArgc = 1;
  std::unique_ptr<QGuiApplication> FApplication;
};

// Replaces the file at path with pdf, only by a complete file.
void WritePdf(const QByteArray& pdf, const std::string& path, const std::string& input) {
  // The project file is passed along so that the replacement can refuse to write over it.
  const TOutputResult written =
      ReplaceOutputFile(path, std::string_view(pdf.constData(), pdf.size()), {input});
  if (!written.Ok()) {
    throw std::runtime_error("PDF file \"" + path +
                             "\" cannot be written: " + OutputFaultText(written));
  }
}

}  // namespace

bool IsDocumentPdfAvailable() {
  return true;
}

std::vector<TMissingResult> SaveDocumentPdf(TVEKPrintType type, const TVekProject& project,
                                            const TPrintContext& context, const std::string& path,
                                            const std::string& input) {
  const TGuiScope gui;
  // Any type other than PARTS_LIST_PRINT gets the tender-text data set.
  TReportDataSet dataSet = type == TVEKPrintType::PARTS_LIST_PRINT ? CreatePartsListDataSet()
                                                                   : CreateTenderTextDataSet();
  TReport report;
  TVekPrintOut printOut(&report, type, &project, -1, context);
  PrepareProjectDocument(printOut, dataSet, report, project);
  WritePdf(report.ToPdf(), path, input);
  // Positions that could not be ordered are returned only after the PDF has been written, so an
  // incomplete document is still saved.
  return printOut.GetMissingResults();
}

void SaveCalculationDocumentsPdf(const std::vector<std::string>& requests, const std::string& path,
                                 const std::string& input) {
  const TGuiScope gui;
  WritePdf(RenderCalculationDocuments(requests), path, input);
}

void SaveProjectCalculationPdf(const TProjectCalculation& binder, const std::string& path,
                               const std::string& input) {
  const TGuiScope gui;
  WritePdf(*RenderProjectCalculation(binder), path, input);
}

void SaveServiceDocumentPdf(const std::string& request, const std::string& serviceUrl,
                            const std::string& path, const std::string& input) {
  // The application's event loop carries the request.
  const TGuiScope gui;
  QString base = QString::fromStdString(serviceUrl);
  // Every trailing slash is removed, so a URL ending in two slashes gives the same endpoint as one
  // ending in none.
  while (base.endsWith('/')) {
    base.chop(1);
  }
  const QUrl endpoint = FillTemplateEndpoint(base);
  const TServiceDocument answer = PostCalculationDocument(
      endpoint, QByteArray::fromStdString(request), kDocumentServiceTimeoutMs);
  // A failed answer throws before WritePdf, so no file is touched.
  if (!answer.Ok()) {
    throw std::runtime_error(answer.Describe(endpoint, kDocumentServiceTimeoutMs).toStdString() +
                             "; nothing written");
  }
  WritePdf(answer.Pdf, path, input);
}

}  // namespace vek
