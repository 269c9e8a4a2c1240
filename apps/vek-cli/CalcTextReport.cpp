// The readable report of "calc": one block per component and a table of its variants
// with the columns of the result selection.
#include <algorithm>
#include <array>
#include <ostream>
#include <sstream>
#include <string_view>

#include "CalcReport.h"
#include "core/NumberFormat.h"
#include "language/Language.h"
#include "project/DisplayText.h"

namespace vek {

namespace {

// Eight columns, matching the eight entries of TCliTexts::Header that become the first row of the
// table.
constexpr std::size_t kColumns = 8;
using TRow = std::array<std::string, kColumns>;

// Characters, not bytes: the texts are UTF-8.
std::size_t Width(const std::string& text) {
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), which is one per code
  // point. "maßgebend" is 10 bytes but has width 9, so columns stay aligned.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string Trimmed(const std::string& text) {
  // Only leading spaces are removed. An empty or all-space text becomes empty, which
  // AppendComponent shows as texts.None.
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

std::string Status(bool isAllProof) {
  // The pass/fail word comes from the program's language tables, not from TCliTexts.
  return Language().PrintL(isAllProof ? "RPass" : "RFail");
}

// The title of the decisive proof; the key itself where there is no title.
std::string ProofTitle(std::string_view key) {
  // A variant without a decisive proof shows "-" rather than an empty cell.
  if (key.empty()) {
    return "-";
  }
  const std::string title = Language().PrintL(key);
  // When the dictionary has no entry for the key, the raw key is shown instead of the not-found
  // marker.
  return title == kTranslationNotFound ? std::string(key) : title;
}

std::string Fixed2(double value) {
  return FormatFixed(value, 2);
}

void AppendTable(std::string& out, const std::vector<TRow>& rows) {
  // First pass: the widest cell of each column across all rows, header included.
  std::array<std::size_t, kColumns> widths{};
  for (const TRow& row : rows) {
    for (std::size_t c = 0; c < kColumns; ++c) {
      widths[c] = std::max(widths[c], Width(row[c]));
    }
  }
  for (const TRow& row : rows) {
    std::string line = "  ";
    for (std::size_t c = 0; c < kColumns; ++c) {
      line += row[c];
      if (c + 1 < kColumns) {
        // Each cell except the last is padded to its column width plus two spaces. With a column
        // width of 9, the cell "VEK type" (width 8) is followed by 3 spaces.
        line.append(widths[c] - Width(row[c]) + 2, ' ');
      }
    }
    // Trailing padding is cut off. A row whose cells are all empty becomes an empty line, because
    // npos + 1 wraps to 0.
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + "\n";
  }
}

// One "  Label: value" line.
void AppendLine(std::string& out, const char* label, const std::string& value) {
  out += "  ";
  out += label;
  out += ": " + value + "\n";
}

void AppendComponent(std::string& out, const TCliTexts& texts, const TVekComponent& component,
                     const std::optional<std::string>& error) {
  const TVek& vek = *component.GetVek();
  // Position and component names pass through EscapeControls before they reach the output.
  out += EscapeControls(component.GetPosition()) + ": " + EscapeControls(component.GetComponent()) +
         " (" + texts.Quantity + " " + std::to_string(component.GetQuantity()) + ")\n";
  AppendLine(out, texts.State, texts.StateText(vek.GetState()));
  if (error) {
    AppendLine(out, texts.Error, *error);
  }
  const TVEKResult selected = vek.GetSelectedVEKResult();
  // The assigned details appear only when the state is ASSIGNED and the selected result is not
  // empty. Every other case prints the NotAssigned text.
  if (vek.GetState() == TVEKState::ASSIGNED && !TVek::IsVEKResultEmpty(selected)) {
    const std::string warnings = Trimmed(GeoWarningText(selected.GeoWarning));
    AppendLine(out, texts.Assigned, vek.GetAssignedVek());
    AppendLine(out, texts.MaxUtilisation,
               Fixed2(selected.MaxWorkload) + " % (" + ProofTitle(selected.DecisiveProof) + ")");
    AppendLine(out, texts.Result, Status(selected.IsAllProof));
    AppendLine(out, texts.GeometryWarnings, warnings.empty() ? texts.None : warnings);
  } else {
    AppendLine(out, texts.Assigned, texts.NotAssigned);
  }
  const TVEKResultTable* table = vek.GetVEKModelResultDB();
  // The variants heading and table are left out when there is no table or it holds no variant.
  if (table && !table->Empty()) {
    TRow header;
    std::copy(texts.Header.begin(), texts.Header.end(), header.begin());
    std::vector<TRow> rows{header};
    for (const std::string& key : table->OrdinalKeys()) {
      // This report reads the stored summary of each variant through Get, while the JSON report
      // recalculates full records.
      const TVEKVariant& r = table->Get(key);
      rows.push_back({key, Status(r.IsAllProof), Fixed2(r.MaxWorkload), ProofTitle(r.DecisiveProof),
                      Trimmed(GeoWarningText(r.GeoWarning)), Fixed2(r.A_zd_max), Fixed2(r.B_zd_max),
                      Fixed2(r.B_xd_max)});
    }
    out += std::string("  ") + texts.Variants + ":\n";
    AppendTable(out, rows);
  }
}

}  // namespace

void WriteCalcTextReport(std::ostream& out, const TCalcOutcome& outcome) {
  // Both Project and Texts of the outcome are dereferenced, so both must be set.
  const TVekProject& project = *outcome.Project;
  const TCliTexts& texts = *outcome.Texts;
  std::string head;
  // The project and company lines appear only when those names are non-empty.
  if (!project.GetProject().empty()) {
    head += std::string(texts.Project) + ": " + EscapeControls(project.GetProject()) + "\n";
  }
  if (!project.GetCompany().empty()) {
    head += std::string(texts.Company) + ": " + EscapeControls(project.GetCompany()) + "\n";
  }
  out << head;
  // One component at a time: the report of a large project is larger than the project.
  const auto& components = project.GetVekComponentList();
  std::string block;
  for (std::size_t i = 0; i < components.size(); ++i) {
    // The block buffer is reused for each component and starts with an empty line that separates
    // the components. A missing Errors entry is passed as nullopt.
    block = "\n";
    AppendComponent(block, texts, *components[i],
                    i < outcome.Errors.size() ? outcome.Errors[i] : std::nullopt);
    out << block;
  }
}

std::string CalcTextReport(const TCalcOutcome& outcome) {
  std::ostringstream out;
  // Same output as the stream version, collected into a string.
  WriteCalcTextReport(out, outcome);
  return out.str();
}

}  // namespace vek
