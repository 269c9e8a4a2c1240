#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "documents/VekPrintOut.h"

// The parts list and the tender texts as tables for a spreadsheet: one header line of
// the documents' column titles, then the rows exactly as the documents show them.
namespace vek {

struct TListTable {
  std::vector<std::string> Header;
  std::vector<std::vector<std::string>> Rows;
  std::vector<bool> Numeric;  // per column: whole numbers, written as numbers
};

// The table of the print-out's last build (parts list or tender texts), with the titles
// in the current language.
TListTable ListTable(const TVekPrintOut& printOut);

// The table as CSV: UTF-8 with a byte order mark, fields separated by ';' where the
// regional decimal separator is a comma and by ',' otherwise, lines ended by CR LF, a
// field quoted when it holds the separator, a quotation mark or a line break. A text
// that a spreadsheet would read as a formula (it begins with '=', '+', '-' or '@') is
// prefixed with an apostrophe, so that a position mark can never run as one.
std::string ListCsv(const TListTable& table);

// A list file that could not be written: which file, the system's reason and, where the
// system gave one, its error code (for a text in the user's language).
class EListFileError : public std::runtime_error {
 public:
  EListFileError(const std::string& path, const std::string& reason, std::error_code code = {})
      : std::runtime_error("cannot write " + path + ": " + reason),
        FPath(path),
        FReason(reason),
        FCode(code) {}
  const std::string& Path() const { return FPath; }
  const std::string& Reason() const { return FReason; }
  std::error_code Code() const { return FCode; }

 private:
  std::string FPath;
  std::string FReason;
  std::error_code FCode;
};

// One list of a project, built for a file: the window and vek-cli export through this.
struct TListExport {
  TListTable Table;
  std::string Title;  // the document's title in the current language; the sheet's name
  std::vector<TMissingResult> Missing;
};

// Builds the parts list (PARTS_LIST_PRINT) or the tender texts (TENDER_TEXT_PRINT).
TListExport BuildListExport(TVEKPrintType type, const TVekProject& project,
                            const TPrintContext& context);

enum class TListFileFormat { CSV, XLSX };

// Writes the list at `path` as CSV (WriteListCsv) or as a workbook (WriteListXlsx) whose
// sheet is named after the list's title; throws EListFileError.
// A path that is (or links to) one of `inputs`, a folder, a device or a FIFO is refused and
// not touched; a link at the path is replaced by the file.
void WriteListFile(const TListExport& list, TListFileFormat format, const std::string& path,
                   const std::vector<std::filesystem::path>& inputs = {});

// Writes ListCsv(table) at `path`. An existing file is replaced only by a complete one;
// throws EListFileError.
void WriteListCsv(const TListTable& table, const std::string& path,
                  const std::vector<std::filesystem::path>& inputs = {});

// Replaces the file at `path` with bytes as every output file is replaced
// (ReplaceOutputFile); throws EListFileError with the reason in the program's language.
void ReplaceListFile(const std::string& path, std::string_view bytes,
                     const std::vector<std::filesystem::path>& inputs);

}  // namespace vek
