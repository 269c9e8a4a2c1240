#include "documents/ListXlsx.h"

#include <stdlib.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace vek {

namespace {

// Column widths in characters: at least the title, at most this for the long texts,
// which wrap inside their cells.
constexpr double kMaxColumnWidth = 80;
constexpr double kWidthMargin = 2;
// What a sheet name may not hold, and how long it may be.
constexpr const char* kSheetNameForbidden = "[]:*?/\\";
constexpr std::size_t kMaxSheetName = 31;

// Characters, not bytes, of a UTF-8 text's longest line.
double LongestLine(const std::string& text) {
  double longest = 0, current = 0;
  for (const char c : text) {
    if (c == '\n') {
      longest = std::max(longest, current);
      current = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++current;
    }
  }
  return std::max(longest, current);
}

std::string SheetName(std::string name) {
  for (char& c : name) {
    if (std::string_view(kSheetNameForbidden).find(c) != std::string_view::npos) {
      c = '_';
    }
  }
  // Cut at a character boundary.
  std::size_t cut = 0, characters = 0;
  while (cut < name.size() && characters < kMaxSheetName) {
    ++cut;
    while (cut < name.size() && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) {
      ++cut;
    }
    ++characters;
  }
  name.resize(cut);
  return name.empty() ? "Sheet1" : name;
}

// Removes the private folder with what it holds when the export ends, however it ends.
struct TFolderRemoval {
  std::string Folder;
  ~TFolderRemoval() {
    std::error_code ignored;
    std::filesystem::remove_all(Folder, ignored);
  }
};

}  // namespace

void WriteListXlsx(const TListTable& table, const std::string& sheet, const std::string& path,
                   const std::vector<std::filesystem::path>& inputs) {
  // The library writes a file of its own; it goes into a folder only this process uses, and
  // its bytes then replace the output as every output is replaced.
  std::string folder = (std::filesystem::temp_directory_path() / "vek-xlsx-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    const std::error_code code(errno, std::generic_category());
    throw EListFileError(path, code.message(), code);
  }
  const TFolderRemoval removal{folder};
  const std::filesystem::path temporary = std::filesystem::path(folder) / "list.xlsx";
  const std::string temporaryName = temporary.string();
  lxw_workbook* workbook = workbook_new(temporaryName.c_str());
  if (workbook == nullptr) {
    throw EListFileError(path, "out of memory");
  }
  const std::string name = SheetName(sheet);
  lxw_worksheet* worksheet = workbook_add_worksheet(workbook, name.c_str());
  lxw_format* bold = workbook_add_format(workbook);
  format_set_bold(bold);
  lxw_format* wrapped = workbook_add_format(workbook);
  format_set_text_wrap(wrapped);
  format_set_align(wrapped, LXW_ALIGN_VERTICAL_TOP);
  lxw_format* top = workbook_add_format(workbook);
  format_set_align(top, LXW_ALIGN_VERTICAL_TOP);

  std::vector<double> widths(table.Header.size(), 0);
  for (std::size_t c = 0; c < table.Header.size(); ++c) {
    worksheet_write_string(worksheet, 0, static_cast<lxw_col_t>(c), table.Header[c].c_str(), bold);
    widths[c] = LongestLine(table.Header[c]);
  }
  for (std::size_t r = 0; r < table.Rows.size(); ++r) {
    const auto row = static_cast<lxw_row_t>(r + 1);
    for (std::size_t c = 0; c < table.Rows[r].size() && c < widths.size(); ++c) {
      const std::string& value = table.Rows[r][c];
      const auto column = static_cast<lxw_col_t>(c);
      long long number = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
      if (c < table.Numeric.size() && table.Numeric[c] && !value.empty() && error == std::errc() &&
          end == value.data() + value.size()) {
        worksheet_write_number(worksheet, row, column, static_cast<double>(number), top);
      } else {
        const bool multiline = value.find('\n') != std::string::npos;
        worksheet_write_string(worksheet, row, column, value.c_str(), multiline ? wrapped : top);
      }
      widths[c] = std::max(widths[c], LongestLine(value));
    }
  }
  for (std::size_t c = 0; c < widths.size(); ++c) {
    worksheet_set_column(worksheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                         std::min(widths[c] + kWidthMargin, kMaxColumnWidth), nullptr);
  }
  worksheet_freeze_panes(worksheet, 1, 0);
  errno = 0;
  if (const lxw_error closed = workbook_close(workbook); closed != LXW_NO_ERROR) {
    // The library's own text for a file it cannot create only guesses at permissions.
    const std::error_code code = closed == LXW_ERROR_CREATING_XLSX_FILE && errno != 0
                                     ? std::error_code(errno, std::generic_category())
                                     : std::error_code();
    throw EListFileError(path, code ? code.message() : lxw_strerror(closed), code);
  }
  std::ifstream in(temporary, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in && !in.eof()) {
    const std::error_code code(EIO, std::generic_category());
    throw EListFileError(path, code.message(), code);
  }
  ReplaceListFile(path, bytes, inputs);
}

}  // namespace vek
