#include "pdf/DocumentPdf.h"

#include <memory>

#include <QFile>
#include <QGuiApplication>

#include "documents/DocumentRows.h"
#include "report/ProjectDocument.h"
#include "report/Report.h"

namespace vek {
namespace {

// A Gui application for the fonts and the PDF writer while a document is rendered, on the
// offscreen platform unless the caller chose one; an application that exists already
// (the tests') is used as it is.
class TGuiScope {
 public:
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
  char FName[8] = "vek-cli";
  char* FArgv[2] = {FName, nullptr};
  int FArgc = 1;
  std::unique_ptr<QGuiApplication> FApplication;
};

}  // namespace

bool IsDocumentPdfAvailable() {
  return true;
}

void SaveDocumentPdf(TVEKPrintType type, const TVekProject& project, const TPrintContext& context,
                     const std::string& path) {
  const TGuiScope gui;
  TReportDataSet dataSet = type == TVEKPrintType::PARTS_LIST_PRINT ? CreatePartsListDataSet()
                                                                   : CreateTenderTextDataSet();
  TReport report;
  TVekPrintOut printOut(&report, type, &project, -1, context);
  PrepareProjectDocument(printOut, dataSet, report, project);
  report.SavePdf(QFile::decodeName(path.c_str()));
}

}  // namespace vek
