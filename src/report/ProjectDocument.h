#pragma once

#include <QString>

#include "documents/ReportTemplate.h"
#include "documents/VekPrintOut.h"
#include "project/VekProject.h"
#include "report/Report.h"

// The one way a project document becomes pages, for the window's preview and the
// command-line tool alike.
namespace vek {

// The template resource of a document the report layer renders; empty for the
// calculation document, which the document service renders.
QString DocumentTemplatePath(TVEKPrintType type);

// Hands the print-out the project, binds the dataset to it, builds the document's rows and
// variables into `report` (the print-out's template) and prepares the pages; loads the
// template first when the report has none. Throws EReportError (a template that cannot be
// loaded, no report font, ...); the report then keeps the pages it had.
void PrepareProjectDocument(TVekPrintOut& printOut, TReportDataSet& dataSet, TReport& report,
                            const TVekProject& project);

}  // namespace vek
