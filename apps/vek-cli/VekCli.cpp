// The command line of vek-cli: "calc" reports the design of a project's components,
// "rewrite" brings a project file up to date, "documents" lists the rows of the parts list
// and the tender texts.
#include "VekCli.h"

#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <utility>

#include "CalcReport.h"
#include "CalculateComponents.h"
#include "CliTexts.h"
#include "DocumentsReport.h"
#include "core/RegionalSettings.h"
#include "core/Release.h"
#include "language/DictionaryEnglish.h"
#include "language/DictionaryGerman.h"
#include "language/Language.h"
#include "session/VekSession.h"

namespace vek {

namespace {

constexpr const char* kUsage =
    "Usage: vek-cli calc [FILE.vek] [--json] [--lang de|en] [--admin]\n"
    "       vek-cli rewrite IN.vek OUT.vek [--admin]\n"
    "       vek-cli documents FILE.vek [--lang de|en] [--sep .|,] [--today TEXT] [--admin]\n"
    "       vek-cli --help\n";

void PrintHelp(std::ostream& out) {
  out << "vek-cli " << kReleaseVersion << " (" << kReleaseDate
      << ") - design of parapet anchors without the window\n\n"
      << kUsage
      << "\n"
         "calc [FILE.vek] [--json] [--lang de|en] [--admin]\n"
         "  Reads the project (without FILE: one default component \"Position 1\",\n"
         "  \"Unbenanntes Bauteil\", quantity 1), recalculating the components that had an\n"
         "  assigned variant. Every component not yet calculated whose inputs are complete\n"
         "  is calculated and gets the smallest variant that passes; one that cannot be\n"
         "  calculated gets an error saying what is missing. Prints per component the\n"
         "  assigned variant, its utilisation, decisive proof and warnings, and a table of\n"
         "  all variants.\n"
         "  --json       print instead one JSON object:\n"
         "               {\"components\":[{\"position\",\"component\",\"quantity\",\"state\",\n"
         "               \"assigned\",\"minOkAnchor\",\"error\",\"variants\":[...]}]}; each "
         "variant\n"
         "               holds every field of the result and its \"proofs\"; numbers in full\n"
         "               precision, non-finite numbers as null\n"
         "  --lang de|en language of the whole report (labels, column headers, proof\n"
         "               titles, warnings, messages); German by default\n"
         "  --admin      read the project as the program's admin mode does (below)\n\n"
         "rewrite IN.vek OUT.vek [--admin]\n"
         "  Reads a project as opening it does (assigned components are recalculated) and\n"
         "  writes it to OUT.vek. OUT.vek is replaced only once it is completely written;\n"
         "  a project that the reader would refuse (too many components, too large a file)\n"
         "  is not written at all.\n\n"
         "documents FILE.vek [--lang de|en] [--sep .|,] [--today TEXT] [--admin]\n"
         "  Reads and calculates the project as calc does and prints the rows of the parts\n"
         "  list and the tender texts exactly as the documents show them, as one JSON\n"
         "  object: {\"components\":[{\"position\",\"serviceData\"}],\n"
         "  \"partsList\":[{\"Number\",\"Position\",\"CountVek\",\"Vek\"}],\n"
         "  \"tenderText\":[{\"MatPos\",\"Count\",\"Description\"}]}. \"serviceData\" is the\n"
         "  object sent to the document service for the component's calculation document\n"
         "  ({\"docxPath\",\"responseType\",\"args\"}). A component without a result has\n"
         "  \"serviceData\" null, keeps an empty parts-list row and adds no tender row; why it\n"
         "  has none goes to stderr.\n"
         "  --lang de|en language of the texts; German by default\n"
         "  --sep .|,    decimal separator of the numbers; \".\" by default\n"
         "  --today TEXT the date of printing as the documents show it; today's date\n"
         "               (yyyy-mm-dd) by default\n"
         "  --admin      as for calc; the footer's version line then ends in \" admin-mode\"\n"
         "  The date and the admin mark belong to the documents' header and footer, which the\n"
         "  rows printed here do not carry; \"serviceData\" carries the date as \"date\" and\n"
         "  never the admin mark.\n\n"
         "Projects with the special anchor or a length above 950 mm need the admin mode of\n"
         "the program: without --admin they are refused, with --admin they are read.\n\n"
         "Exit codes: 0 success, 1 the file could not be read or written, or any other\n"
         "failure (out of memory included), with a message; 2 usage error.\n";
}

int UsageError(std::ostream& err, const std::string& message) {
  err << "vek-cli: " << message << "\n" << kUsage;
  return kExitUsageError;
}

struct TCalcOptions {
  std::optional<std::string> File;
  bool Json = false;
  bool Admin = false;
  std::string Language = "de";
};

// Answers the usage error, or nothing when the arguments are valid.
std::optional<std::string> ParseCalc(const std::vector<std::string>& args, TCalcOptions& options) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--json") {
      options.Json = true;
    } else if (arg == "--admin") {
      options.Admin = true;
    } else if (arg == "--lang" || arg.starts_with("--lang=")) {
      std::string value;
      if (arg == "--lang") {
        if (i + 1 == args.size()) {
          return "--lang needs de or en";
        }
        value = args[++i];
      } else {
        value = arg.substr(7);
      }
      if (value != "de" && value != "en") {
        return "unknown language \"" + value + "\" (de or en)";
      }
      options.Language = value;
    } else if (arg.starts_with("-") && arg != "-") {
      return "unknown option " + arg;
    } else if (options.File) {
      return "calc reads one file";
    } else {
      options.File = arg;
    }
  }
  return std::nullopt;
}

void SetLanguage(const std::string& language) {
  if (language == "en") {
    Language().SetDictionary(std::make_shared<TDictionaryEnglish>());
  } else {
    Language().SetDictionary(std::make_shared<TDictionaryGerman>());
  }
}

std::unique_ptr<TVekProject> DefaultProject() {
  auto project = std::make_unique<TVekProject>();
  auto component = std::make_unique<TVekComponent>(std::make_unique<TVek>(), "Position 1",
                                                   "Unbenanntes Bauteil", 1);
  project->AddVekComponent(component);
  return project;
}

// The admin option of the command line is the admin mode of the settings.
void SetAdminMode(TVEKSettingsStore& settings, bool admin) {
  TVEKSettings current = settings.GetSetttings();
  current.IsPassword = admin;
  settings.SetSettings(current);
}

// Opens the file in the session as the window does, in admin mode or outside it, with the
// progress lines of a long recalculation on err; reports a refused file on err and answers
// false then. Running out of memory propagates.
bool OpenProject(TVekSession& session, const std::string& fileName, std::ostream& err,
                 const TCliTexts& texts) {
  const TSessionResult result = session.Open(fileName, ProgressLine(&err, texts));
  if (result.Error == TSessionError::LoadFailed) {
    err << Language().PrintL(result.MessageKey) << "\n"
        << fileName << ": " << result.Reason << "\n";
    return false;
  }
  if (result.Error == TSessionError::AdminOnlyProject) {
    err << Language().PrintL(result.MessageKey) << "\n" << fileName << "\n";
    return false;
  }
  return true;
}

int Calc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  TCalcOptions options;
  if (const auto problem = ParseCalc(args, options)) {
    return UsageError(err, *problem);
  }
  SetLanguage(options.Language);
  TVEKSettingsStore settings;
  SetAdminMode(settings, options.Admin);
  TVekSession session(settings);
  if (!options.File) {
    session.ApplyProject(DefaultProject());
  } else if (!OpenProject(session, *options.File, err, CliTexts(options.Language))) {
    return kExitFileError;
  }
  TCalcOutcome outcome;
  outcome.Project = session.GetProject();
  outcome.Texts = &CliTexts(options.Language);
  outcome.Errors = CalculateProject(session, *outcome.Texts, &err);
  if (options.Json) {
    out << CalcJsonReport(outcome);
  } else {
    WriteCalcTextReport(out, outcome);
  }
  return kExitSuccess;
}

int Rewrite(const std::vector<std::string>& args, std::ostream& err) {
  std::vector<std::string> files;
  bool admin = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--admin") {
      admin = true;
    } else if (args[i].starts_with("-") && args[i] != "-") {
      return UsageError(err, "unknown option " + args[i]);
    } else {
      files.push_back(args[i]);
    }
  }
  if (files.size() != 2) {
    return UsageError(err, "rewrite needs IN.vek and OUT.vek");
  }
  SetLanguage("de");
  TVEKSettingsStore settings;
  SetAdminMode(settings, admin);
  TVekSession session(settings);
  if (!OpenProject(session, files[0], err, CliTexts("de"))) {
    return kExitFileError;
  }
  // Under exactly the given name: the window's ".vek" rule is for its save dialog.
  const TSessionResult saved = session.SaveAs(files[1]);
  if (!saved.IsOk()) {
    err << Language().PrintL(saved.MessageKey) << "\n" << files[1] << ": " << saved.Reason << "\n";
    return kExitFileError;
  }
  return kExitSuccess;
}

struct TDocumentsOptions {
  std::optional<std::string> File;
  bool Admin = false;
  std::string Language = "de";
  std::string Separator = ".";
  std::optional<std::string> Today;
};

// Answers the usage error, or nothing when the arguments are valid.
std::optional<std::string> ParseDocuments(const std::vector<std::string>& args,
                                          TDocumentsOptions& options) {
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
    } else if (arg.starts_with("-") && arg != "-") {
      return "unknown option " + arg;
    } else if (options.File) {
      return "documents reads one file";
    } else {
      options.File = arg;
    }
    if (missing) {
      return missing;
    }
  }
  if (!options.File) {
    return "documents needs FILE.vek";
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

int Documents(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  TDocumentsOptions options;
  if (const auto problem = ParseDocuments(args, options)) {
    return UsageError(err, *problem);
  }
  SetLanguage(options.Language);
  TVEKSettingsStore settings;
  SetAdminMode(settings, options.Admin);
  TVekSession session(settings);
  if (!OpenProject(session, *options.File, err)) {
    return kExitFileError;
  }
  const TCliTexts& texts = CliTexts(options.Language);
  const std::vector<std::optional<std::string>> errors = CalculateProject(session, texts, &err);
  const TVekProject& project = *session.GetProject();
  for (std::size_t i = 0; i < errors.size(); ++i) {
    if (errors[i]) {
      err << "vek-cli: " << project.GetVekComponentList()[i]->GetPosition() << ": " << *errors[i]
          << "\n";
    }
  }
  TPrintContext context{&settings, {}};
  if (options.Today) {
    context.Today = [today = *options.Today] { return today; };
  }
  // Only the documents' numbers take the separator; reading and calculating never do.
  const TSeparatorScope separator(options.Separator);
  std::vector<std::string> problems;
  out << DocumentsJsonReport(project, context, problems);
  for (const std::string& problem : problems) {
    err << "vek-cli: " << problem << "\n";
  }
  // A calculation document that cannot be built is a failure, not a quiet null.
  return problems.empty() ? kExitSuccess : kExitFileError;
}

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args[0] == "calc") {
    return Calc(args, out, err);
  }
  if (args[0] == "rewrite") {
    return Rewrite(args, err);
  }
  if (args[0] == "documents") {
    return Documents(args, out, err);
  }
  return UsageError(err, "unknown command \"" + args[0] + "\"");
}

// Writes a failure without building a string, since the failure may be the lack of
// memory; a stream that cannot take it any more is left alone.
void ReportFailure(std::ostream& err, const char* what) noexcept {
  try {
    err << "vek-cli: " << what << "\n";
    err.flush();
  } catch (...) {
  }
}

}  // namespace

int RunVekCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      PrintHelp(out);
      return kExitSuccess;
    }
  }
  if (args.empty()) {
    return UsageError(err, "no command given");
  }
  // Variant keys and reports always use the point.
  RegionalSettings().DecimalSeparator = ".";
  try {
    return RunCommand(args, out, err);
  } catch (const std::bad_alloc&) {
    ReportFailure(err, kOutOfMemory);
  } catch (const std::exception& failure) {
    ReportFailure(err, failure.what());
  } catch (...) {
    ReportFailure(err, "unknown failure");
  }
  return kExitFileError;
}

}  // namespace vek
