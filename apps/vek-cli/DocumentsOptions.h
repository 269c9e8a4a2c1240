#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/RegionalSettings.h"
#include "documents/VekPrintOut.h"
#include "session/VekSession.h"

// The options and the loading step the document commands of vek-cli share.
namespace vek {

// Which document command reads the options: "documents" (rows as JSON), a PDF of the
// whole project ("parts-list", "tender-text"), or the calculation document ("report").
enum class TDocumentCommand { ROWS, PROJECT_PDF, REPORT };

struct TDocumentsOptions {
  std::optional<std::string> File;
  bool Admin = false;
  std::string Language = "de";
  std::string Separator = ".";
  std::optional<std::string> Today;
  std::optional<std::string> Pdf;
  // parts-list and tender-text: the list as CSV as well as or instead of the PDF.
  std::optional<std::string> Csv;
  std::optional<std::string> Xlsx;
  // parts-list and tender-text: positions without a result are no failure.
  bool AllowIncomplete = false;
  // "report" only: one position, or every component with a result.
  std::optional<std::string> Position;
  bool All = false;
  std::optional<std::string> Service;
};

// Answers the usage error, or nothing when the arguments are valid for the command.
std::optional<std::string> ParseDocuments(const std::vector<std::string>& args,
                                          TDocumentsOptions& options, TDocumentCommand command);

// The regional decimal separator for the scope of one command.
class TSeparatorScope {
 public:
  explicit TSeparatorScope(const std::string& separator)
      : FPrevious(std::exchange(RegionalSettings().DecimalSeparator, separator)) {}
  ~TSeparatorScope() { RegionalSettings().DecimalSeparator = FPrevious; }
  TSeparatorScope(const TSeparatorScope&) = delete;
  TSeparatorScope& operator=(const TSeparatorScope&) = delete;

 private:
  std::string FPrevious;
};

// Says on err that the command needs the report layer when this build has none (built
// without the window); answers whether it is missing.
bool ReportLayerMissing(const std::string& command, std::ostream& err);

// The project of a documents command: the settings in the chosen mode and a session.
struct TDocumentsProject {
  TVEKSettingsStore Settings;
  TVekSession Session{Settings};
  // Sets the language and the mode, then reads and calculates the project as calc does;
  // reports on err why a component stays without a result. Answers false when the file
  // was refused (already reported).
  bool Load(const TDocumentsOptions& options, std::ostream& err);
  // Why each component was left without a result, as reported on err; none for the others.
  std::vector<std::optional<std::string>> Reasons;
};

TPrintContext PrintContext(const TVEKSettingsStore& settings, const TDocumentsOptions& options);

}  // namespace vek
