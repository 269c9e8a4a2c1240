// The document commands of vek-cli: the rows as JSON, and each document as a PDF file.
#include "DocumentsCommand.h"

#include "CliCommon.h"
#include "DocumentsOptions.h"
#include "DocumentsReport.h"
#include "VekCli.h"
#include "documents/ListExport.h"
#include "language/Language.h"
#include "pdf/DocumentPdf.h"
#include "session/VekSession.h"

namespace vek {

int Documents(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  TDocumentsOptions options;
  if (const auto problem = ParseDocuments(args, options, TDocumentCommand::ROWS)) {
    return UsageError(err, *problem);
  }
  TDocumentsProject loaded;
  if (!loaded.Load(options, err)) {
    return kExitFileError;
  }
  // Only the documents' numbers take the separator; reading and calculating never do.
  const TSeparatorScope separator(options.Separator);
  std::vector<std::string> problems;
  out << DocumentsJsonReport(*loaded.Session.GetProject(), PrintContext(loaded.Settings, options),
                             problems);
  for (const std::string& problem : problems) {
    err << "vek-cli: " << problem << "\n";
  }
  // A calculation document that cannot be built is a failure, not a quiet null.
  return problems.empty() ? kExitSuccess : kExitFileError;
}

int DocumentPdf(const std::vector<std::string>& args, std::ostream& err, TVEKPrintType type) {
  TDocumentsOptions options;
  if (const auto problem = ParseDocuments(args, options, TDocumentCommand::PROJECT_PDF)) {
    return UsageError(err, *problem);
  }
  if (options.Pdf && ReportLayerMissing(args[0], err)) {
    return kExitFileError;
  }
  TDocumentsProject loaded;
  if (!loaded.Load(options, err)) {
    return kExitFileError;
  }
  const TSeparatorScope separator(options.Separator);
  const TVekProject& project = *loaded.Session.GetProject();
  const TPrintContext context = PrintContext(loaded.Settings, options);
  std::vector<TMissingResult> missing;
  if (options.Pdf) {
    missing = SaveDocumentPdf(type, project, context, *options.Pdf, *options.File);
  }
  if (options.Csv || options.Xlsx) {
    const TListExport list = BuildListExport(type, project, context);
    if (options.Csv) {
      WriteListFile(list, TListFileFormat::CSV, *options.Csv, {*options.File});
    }
    if (options.Xlsx) {
      WriteListFile(list, TListFileFormat::XLSX, *options.Xlsx, {*options.File});
    }
    missing = list.Missing;
  }
  const std::string written = options.Pdf   ? *options.Pdf
                              : options.Csv ? *options.Csv
                                            : *options.Xlsx;
  // An order that silently lacks positions is worse than none: name each, and fail unless
  // the caller accepts an incomplete list.
  for (const TMissingResult& position : missing) {
    err << "vek-cli: " << position.Position << ": "
        << Language().PrintL("RNoResult", {position.Reason})
        << (options.AllowIncomplete ? "" : "; not in the list") << "\n";
  }
  if (!missing.empty() && !options.AllowIncomplete) {
    err << "vek-cli: " << missing.size() << " position(s) without a result are missing from "
        << written << " (written); --allow-incomplete accepts that\n";
    return kExitIncomplete;
  }
  return kExitSuccess;
}

}  // namespace vek
