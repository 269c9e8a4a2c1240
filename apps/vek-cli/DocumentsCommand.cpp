// The document commands of vek-cli: the rows as JSON, and each document as a PDF file.
#include "DocumentsCommand.h"

#include "CliCommon.h"
#include "DocumentsOptions.h"
#include "DocumentsReport.h"
#include "VekCli.h"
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
  SaveDocumentPdf(type, *loaded.Session.GetProject(), PrintContext(loaded.Settings, options),
                  *options.Pdf, *options.File);
  return kExitSuccess;
}

}  // namespace vek
