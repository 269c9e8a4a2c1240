#pragma once

#include <string>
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

}  // namespace vek
