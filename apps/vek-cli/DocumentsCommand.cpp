// The document commands of vek-cli: the rows as JSON, and each document as a PDF file.
#include "DocumentsCommand.h"

#include <optional>
#include <utility>

#include "CalculateComponents.h"
#include "CliCommon.h"
#include "CliTexts.h"
#include "DocumentsReport.h"
#include "VekCli.h"
#include "core/RegionalSettings.h"
#include "pdf/DocumentPdf.h"
#include "session/VekSession.h"

namespace vek {

namespace {

struct TDocumentsOptions {
  std::optional<std::string> File;
  bool Admin = false;
  std::string Language = "de";
  std::string Separator = ".";
  std::optional<std::string> Today;
  std::optional<std::string> Pdf;
};

// Answers the usage error, or nothing when the arguments are valid. The PDF commands take
// and need --pdf; "documents" knows no such option.
std::optional<std::string> ParseDocuments(const std::vector<std::string>& args,
                                          TDocumentsOptions& options, bool isPdfCommand) {
  const std::string& command = args[0];
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // "--name VALUE" or "--name=VALUE"; false when arg is not this option.
    std::optional<std::string> missing;
    auto take = [&](const std::string& name, std::string& value) {
      if (arg.starts_with(name + "=")) {
        value = arg.substr(name.size() + 1);
      } else if (arg != name) {
        return false;
      } else if (i + 1 == args.size()) {
        missing = name + " needs a value";
      } else {
        value = args[++i];
      }
      return true;
    };
    std::string value;
    if (arg == "--admin") {
      options.Admin = true;
    } else if (take("--lang", value)) {
      if (!missing && value != "de" && value != "en") {
        return "unknown language \"" + value + "\" (de or en)";
      }
      options.Language = value;
    } else if (take("--sep", value)) {
      if (!missing && value != "." && value != ",") {
        return "unknown decimal separator \"" + value + "\" (. or ,)";
      }
      options.Separator = value;
    } else if (take("--today", value)) {
      options.Today = value;
    } else if (isPdfCommand && take("--pdf", value)) {
      if (!missing && value.empty()) {
        return "--pdf needs a file name";
      }
      options.Pdf = value;
    } else if (arg.starts_with("-") && arg != "-") {
      return "unknown option " + arg;
    } else if (options.File) {
      return command + " reads one file";
    } else {
      options.File = arg;
    }
    if (missing) {
      return missing;
    }
  }
  if (!options.File) {
    return command + " needs FILE.vek";
  }
  if (isPdfCommand && !options.Pdf) {
    return command + " needs --pdf OUT.pdf";
  }
  return std::nullopt;
}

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

// Reads and calculates the project as calc does; reports on err why a component stays
// without a result. Answers false when the file was refused (already reported).
bool LoadForDocuments(TVekSession& session, const TDocumentsOptions& options, std::ostream& err) {
  const TCliTexts& texts = CliTexts(options.Language);
  if (!OpenProject(session, *options.File, err, texts)) {
    return false;
  }
  const std::vector<std::optional<std::string>> errors = CalculateProject(session, texts, &err);
  const TVekProject& project = *session.GetProject();
  for (std::size_t i = 0; i < errors.size(); ++i) {
    if (errors[i]) {
      err << "vek-cli: " << project.GetVekComponentList()[i]->GetPosition() << ": " << *errors[i]
          << "\n";
    }
  }
  return true;
}

TPrintContext PrintContext(const TVEKSettingsStore& settings, const TDocumentsOptions& options) {
  TPrintContext context{&settings, {}};
  if (options.Today) {
    context.Today = [today = *options.Today] { return today; };
  }
  return context;
}

}  // namespace

int Documents(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  TDocumentsOptions options;
  if (const auto problem = ParseDocuments(args, options, false)) {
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
  if (const auto problem = ParseDocuments(args, options, true)) {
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
