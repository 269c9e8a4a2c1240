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
  SetLanguage(options.Language);
  TVEKSettingsStore settings;
  SetAdminMode(settings, options.Admin);
  TVekSession session(settings);
  if (!LoadForDocuments(session, options, err)) {
    return kExitFileError;
  }
  // Only the documents' numbers take the separator; reading and calculating never do.
  const TSeparatorScope separator(options.Separator);
  std::vector<std::string> problems;
  out << DocumentsJsonReport(*session.GetProject(), PrintContext(settings, options), problems);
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
  if (!IsDocumentPdfAvailable()) {
    err << "vek-cli: " << args[0] << " is not available: this build has no report layer "
        << "(built with VEK_BUILD_GUI=OFF)\n";
    return kExitFileError;
  }
  SetLanguage(options.Language);
  TVEKSettingsStore settings;
  SetAdminMode(settings, options.Admin);
  TVekSession session(settings);
  if (!LoadForDocuments(session, options, err)) {
    return kExitFileError;
  }
  const TSeparatorScope separator(options.Separator);
  SaveDocumentPdf(type, *session.GetProject(), PrintContext(settings, options), *options.Pdf);
  return kExitSuccess;
}

}  // namespace vek
