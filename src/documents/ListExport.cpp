/*
 * Turns a built parts list or tender-text print-out into a header-plus-rows table and writes it as
 * CSV or XLSX. BuildListExport runs the print-out, ListTable copies its rows into columns with
 * per-column numeric flags, and WriteListFile picks the writer. Both writers end in
 * ReplaceListFile, which turns a failed output into EListFileError. ListCsv reads the regional
 * decimal separator on every call, so the same table can give different bytes under different
 * settings.
 */
#include "documents/ListExport.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "core/OutputFile.h"
#include "core/RegionalSettings.h"
#include "documents/ListXlsx.h"
#include "documents/VariableTemplate.h"
#include "language/Language.h"
#include "language/OutputFaultText.h"

namespace vek {

namespace {

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kLineEnd = "\r\n";

// A field holding the separator, a quotation mark or a line break is wrapped in quotes, with each
// inner quote doubled: with ';', a"b;c becomes "a""b;c". The apostrophe goes in before the quoting
// test, so it ends up inside the quotes. Numeric fields never get it, so a negative count stays a
// number.
std::string Field(const std::string& value, bool numeric, char separator) {
  std::string text = value;
  if (!numeric && !text.empty() &&
      (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@')) {
    text.insert(text.begin(), '\'');
  }
  if (text.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos) {
    return text;
  }
  std::string quoted = "\"";
  for (const char c : text) {
    quoted += c == '"' ? "\"\"" : std::string(1, c);
  }
  return quoted + "\"";
}

std::vector<std::string> Titles(std::initializer_list<const char*> keys) {
  std::vector<std::string> titles;
  for (const char* key : keys) {
    titles.push_back(Language().PrintL(key));
  }
  return titles;
}

}  // namespace

TListTable ListTable(const TVekPrintOut& printOut) {
  TListTable table;
  if (printOut.GetPrintType() == TVEKPrintType::PARTS_LIST_PRINT) {
    table.Header = Titles({"RNumber", "RPosition", "RCountVek", "RUnit", "RVek"});
    table.Numeric = {true, false, true, false, false};
    for (const TVEKPartsListItem& row : printOut.GetPartsList()) {
      table.Rows.push_back({row.Number, row.Position, row.CountVek, row.Unit, row.Vek});
    }
  } else {
    table.Header = Titles({"RMatPos", "RCount", "RUnit", "RDescription"});
    table.Numeric = {true, true, false, false};
    for (const TVEKTenderTextItem& row : printOut.GetTenderText()) {
      table.Rows.push_back({row.MatPos, row.Count, row.Unit, row.Description});
    }
  }
  return table;
}

std::string ListCsv(const TListTable& table) {
  // With a comma as the decimal separator, ',' would clash inside numbers, so ';' is used. Any
  // other setting, such as '.', gives ','.
  const char separator = RegionalSettings().DecimalSeparator == "," ? ';' : ',';
  std::string csv = kByteOrderMark;
  const auto line = [&](const std::vector<std::string>& fields, bool header) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) {
        csv += separator;
      }
      // Header titles are never treated as numeric. A row with more columns than the Numeric flags
      // writes its extra columns as text.
      const bool numeric = !header && i < table.Numeric.size() && table.Numeric[i];
      csv += Field(fields[i], numeric, separator);
    }
    csv += kLineEnd;
  };
  line(table.Header, true);
  for (const std::vector<std::string>& row : table.Rows) {
    line(row, false);
  }
  return csv;
}

TListExport BuildListExport(TVEKPrintType type, const TVekProject& project,
                            const TPrintContext& context) {
  TVariableTemplate variables;
  // The print-out keeps a pointer to variables. Both are locals of this function, so the template
  // outlives every use of the print-out.
  TVekPrintOut printOut(&variables, type, &project, -1, context);
  const bool partsList = type == TVEKPrintType::PARTS_LIST_PRINT;
  if (partsList) {
    printOut.CreatePartsList();
  } else {
    printOut.CreateTenderText();
  }
  return {ListTable(printOut), Language().PrintL(partsList ? "RPartsList" : "RTenderText"),
          printOut.GetMissingResults()};
}

void WriteListFile(const TListExport& list, TListFileFormat format, const std::string& path,
                   const std::vector<std::filesystem::path>& inputs) {
  if (format == TListFileFormat::CSV) {
    WriteListCsv(list.Table, path, inputs);
  } else {
    WriteListXlsx(list.Table, list.Title, path, inputs);
  }
}

void WriteListCsv(const TListTable& table, const std::string& path,
                  const std::vector<std::filesystem::path>& inputs) {
  ReplaceListFile(path, ListCsv(table), inputs);
}

void ReplaceListFile(const std::string& path, std::string_view bytes,
                     const std::vector<std::filesystem::path>& inputs) {
  const TOutputResult written = ReplaceOutputFile(path, bytes, inputs);
  if (!written.Ok()) {
    // Only a system fault carries an errno worth keeping. Other faults get an empty code, and the
    // caller falls back to the reason text.
    const std::error_code code = written.Fault == TOutputFault::SYSTEM
                                     ? std::error_code(written.Errno, std::generic_category())
                                     : std::error_code();
    throw EListFileError(path, OutputFaultText(written), code);
  }
}

}  // namespace vek
