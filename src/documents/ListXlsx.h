#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "documents/ListExport.h"

namespace vek {

// Writes the table as an XLSX workbook at `path`: one sheet named `sheet`, the header row
// bold and frozen, columns wide enough for their texts, whole-number columns as numbers,
// everything else as text (never as a formula). An existing file is replaced only by a
// complete one; throws EListFileError.
void WriteListXlsx(const TListTable& table, const std::string& sheet, const std::string& path,
                   const std::vector<std::filesystem::path>& inputs = {});

}  // namespace vek
