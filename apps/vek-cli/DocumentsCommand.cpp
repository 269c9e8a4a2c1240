// The document commands of vek-cli: the rows as JSON, and each document as a PDF file.
#include "DocumentsCommand.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "CliCommon.h"
#include "DocumentsOptions.h"
#include "DocumentsReport.h"
#include "ListXlsx.h"
#include "VekCli.h"
#include "documents/ListExport.h"
#include "documents/VariableTemplate.h"
#include "language/Language.h"
#include "pdf/DocumentPdf.h"
#include "session/VekSession.h"

namespace vek {

namespace {

// Writes beside the target and renames, so that an existing file is replaced only by a
// complete one; throws std::runtime_error naming the file.
void WriteFileReplacing(const std::string& path, const std::string& content) {
  const std::filesystem::path target(path);
  std::filesystem::path temporary = target;
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      throw std::runtime_error("cannot write " + path);
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    throw std::runtime_error("cannot write " + path);
  }
}

}  // namespace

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
    missing = SaveDocumentPdf(type, project, context, *options.Pdf);
  }
  if (options.Csv || options.Xlsx) {
    TVariableTemplate variables;
    TVekPrintOut printOut(&variables, type, &project, -1, context);
    if (type == TVEKPrintType::PARTS_LIST_PRINT) {
      printOut.CreatePartsList();
    } else {
      printOut.CreateTenderText();
    }
    const TListTable table = ListTable(printOut);
    if (options.Csv) {
      WriteFileReplacing(*options.Csv, ListCsv(table));
    }
    if (options.Xlsx) {
      WriteListXlsx(table,
                    *variables.Variable(type == TVEKPrintType::PARTS_LIST_PRINT ? "RPartsList"
                                                                                : "RTenderText"),
                    *options.Xlsx);
    }
    missing = printOut.GetMissingResults();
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
