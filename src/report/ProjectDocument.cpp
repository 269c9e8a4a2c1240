/*
 * Turns a print-out into prepared report pages: it picks the template by print type and loads it
 * only when the report has none. It binds the dataset and the project, and builds the parts list
 * or tender text before preparing.
 */
#include "report/ProjectDocument.h"

#include "report/ReportError.h"

namespace vek {

QString DocumentTemplatePath(TVEKPrintType type) {
  switch (type) {
    case TVEKPrintType::PARTS_LIST_PRINT:
      return QStringLiteral(":/report/PartsList.json");
    case TVEKPrintType::TENDER_TEXT_PRINT:
      return QStringLiteral(":/report/TenderText.json");
    case TVEKPrintType::FULL_PRINT:
      break;
  }
  return {};
}

void PrepareProjectDocument(TVekPrintOut& printOut, TReportDataSet& dataSet, TReport& report,
                            const TVekProject& project) {
  const TVEKPrintType type = printOut.GetPrintType();
  const QString path = DocumentTemplatePath(type);
  // A full print has no template path, so it is refused before the report or print-out is changed.
  if (path.isEmpty()) {
    throw EReportError("report: the calculation document is not rendered locally");
  }
  if (report.Layout().Name.empty()) {
    report.LoadTemplate(path);
  }
  report.AddDataSet(&dataSet);
  printOut.SetVekProject(&project);
  printOut.SetFrxUserDataSet(&dataSet);
  // Only a tender text reaches the other branch, since a full print has already thrown.
  if (type == TVEKPrintType::PARTS_LIST_PRINT) {
    printOut.CreatePartsList();
  } else {
    printOut.CreateTenderText();
  }
  report.Prepare();
}

}  // namespace vek
