// The document commands of vek-cli: the rows as JSON, and each document as a PDF file.
#include "DocumentsCommand.h"

#include "CliCommon.h"
#include "DocumentsOptions.h"
#include "DocumentsReport.h"
#include "VekCli.h"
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
  if (ReportLayerMissing(args[0], err)) {
    return kExitFileError;
  }
  TDocumentsProject loaded;
  if (!loaded.Load(options, err)) {
    return kExitFileError;
  }
  const TSeparatorScope separator(options.Separator);
  const std::vector<TMissingResult> missing = SaveDocumentPdf(
      type, *loaded.Session.GetProject(), PrintContext(loaded.Settings, options), *options.Pdf);
  // An order that silently lacks positions is worse than none: name each, and fail unless
  // the caller accepts an incomplete list.
  for (const TMissingResult& position : missing) {
    err << "vek-cli: " << position.Position << ": "
        << Language().PrintL("RNoResult", {position.Reason})
        << (options.AllowIncomplete ? "" : "; not in the list") << "\n";
  }
  if (!missing.empty() && !options.AllowIncomplete) {
    err << "vek-cli: " << missing.size() << " position(s) without a result are missing from "
        << *options.Pdf << " (written); --allow-incomplete accepts that\n";
    return kExitIncomplete;
  }
  return kExitSuccess;
}

}  // namespace vek
