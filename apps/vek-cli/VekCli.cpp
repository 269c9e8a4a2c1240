// The command line of vek-cli: "calc" reports the design of a project's components,
// "rewrite" brings a project file up to date, "documents" lists the rows of the parts list
// and the tender texts, "parts-list" and "tender-text" render those documents to PDF,
// "report" the calculation documents.
#include "VekCli.h"

#include <exception>
#include <memory>
#include <new>
#include <optional>

#include "CalcReport.h"
#include "CalculateComponents.h"
#include "CliCommon.h"
#include "CliTexts.h"
#include "DocumentsCommand.h"
#include "ReportCommand.h"
#include "core/RegionalSettings.h"
#include "core/Release.h"
#include "language/Language.h"
#include "session/VekSession.h"

namespace vek {

namespace {

// The short synopsis that both the help and every usage error print. The option parsers have to
// accept what it lists.
constexpr const char* kUsage =
    "Usage: vek-cli calc [FILE.vek] [--json] [--lang de|en] [--admin]\n"
    "       vek-cli rewrite IN.vek OUT.vek [--admin]\n"
    "       vek-cli documents FILE.vek [--lang de|en] [--sep .|,] [--today TEXT] [--admin]\n"
    "       vek-cli parts-list FILE.vek --pdf OUT.pdf [--lang de|en] [--sep .|,] [--today TEXT]\n"
    "                          [--admin] [--allow-incomplete] [--csv OUT.csv]\n"
    "                          [--xlsx OUT.xlsx]\n"
    "       vek-cli tender-text FILE.vek --pdf OUT.pdf [same options as parts-list]\n"
    "       vek-cli report FILE.vek (--position MARK | --all) --pdf OUT.pdf --admin\n"
    "                      [--lang de|en] [--sep .|,] [--today TEXT] [--service URL]\n"
    "       vek-cli --help\n";

// Writes the version, the release date, the synopsis and the long description of each command to
// out. RunVekCli calls it before any parsing whenever --help or -h appears.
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
         "  \"partsList\":[{\"Number\",\"Position\",\"CountVek\",\"Unit\",\"Vek\"}],\n"
         "  \"tenderText\":[{\"MatPos\",\"Count\",\"Unit\",\"Description\"}]}. \"serviceData\" is "
         "the\n"
         "  object sent to the document service for the component's calculation document\n"
         "  ({\"docxPath\",\"responseType\",\"args\"}). A component without a result has\n"
         "  \"serviceData\" null, keeps its parts-list row (whose \"Vek\" says why) and adds no\n"
         "  tender row; why it has none goes to stderr.\n"
         "  --lang de|en language of the texts; German by default\n"
         "  --sep .|,    decimal separator of the numbers; \".\" by default\n"
         "  --today TEXT the date of printing as the documents show it; today's date\n"
         "               (yyyy-mm-dd) by default\n"
         "  --admin      as for calc; the footer's version line then ends in \" admin-mode\"\n"
         "  The date and the admin mark belong to the documents' header and footer, which the\n"
         "  rows printed here do not carry; \"serviceData\" carries the date as \"date\" and\n"
         "  never the admin mark.\n\n"
         "parts-list FILE.vek --pdf OUT.pdf [--lang de|en] [--sep .|,] [--today TEXT] [--admin]\n"
         "tender-text FILE.vek --pdf OUT.pdf [--lang de|en] [--sep .|,] [--today TEXT] [--admin]\n"
         "  Reads and calculates the project as documents does and writes the parts list or\n"
         "  the tender texts as the program's print preview shows them (A4, header and footer\n"
         "  on every page, \"page/pages\") to OUT.pdf; the options are those of documents,\n"
         "  --today and --admin now visible in the header and the footer. Needs no display.\n"
         "  OUT.pdf is replaced only by a complete file; one that cannot be written is an\n"
         "  error (exit code 1). Positions without a result keep their parts-list row, which\n"
         "  says so, but are missing from the order: each is named on stderr and the command\n"
         "  ends with exit code 3 (the PDF is still written) unless --allow-incomplete is\n"
         "  given. --csv OUT.csv writes the rows (as documents prints them) as CSV as well as\n"
         "  or instead of the PDF: UTF-8 with a byte order mark, one header line of the\n"
         "  column titles, fields separated by ';' with --sep , and by ',' otherwise; --xlsx\n"
         "  OUT.xlsx writes them as a workbook (header row bold and frozen, counts as\n"
         "  numbers). A build without the window (VEK_BUILD_GUI=OFF) lacks the report layer\n"
         "  for the PDF and says so.\n\n"
         "report FILE.vek (--position MARK | --all) --pdf OUT.pdf --admin [--lang de|en]\n"
         "       [--sep .|,] [--today TEXT] [--service URL]\n"
         "  Reads and calculates the project as documents does and writes the calculation\n"
         "  document (the program's full print: inputs, loads, internal forces, every proof\n"
         "  with its utilisation, the summary) to OUT.pdf. The full print is an admin command\n"
         "  of the program, so report needs --admin; without it the command is refused as a\n"
         "  usage error (exit code 2).\n"
         "  --position MARK  the component of that position mark; one without a calculated\n"
         "                   result, or no such position, is an error (exit code 1)\n"
         "  --all            the project's calculation bound as one PDF: a cover sheet with\n"
         "                   signature fields and a revision line, the contents, a summary\n"
         "                   of every component (one without a result with the reason\n"
         "                   stderr gives), then every calculated component's document in\n"
         "                   the project's order on new pages with its own page numbers;\n"
         "                   every sheet numbered in the whole file, PDF bookmarks to each\n"
         "                   part; no component with a result is an error (exit code 1)\n"
         "  --service URL    fetch the document from the document service at URL (POST\n"
         "                   URL/fill-template, waiting up to 60 s) instead of rendering\n"
         "                   it in-process with the same renderer; an answer that is not a\n"
         "                   PDF, another status than 200, a refused connection or no\n"
         "                   answer in time is an error (exit code 1) and writes nothing.\n"
         "                   Only with --position: the service answers one PDF per\n"
         "                   component, so --all with --service is a usage error\n"
         "  The other options are those of documents. OUT.pdf is replaced only by a\n"
         "  complete file.\n\n"
         "Projects with the special anchor or a length above 950 mm need the admin mode of\n"
         "the program: without --admin they are refused, with --admin they are read.\n\n"
         "Exit codes: 0 success, 1 the file could not be read or written, or any other\n"
         "failure (out of memory included), with a message; 2 usage error; 3 parts-list or\n"
         "tender-text written without positions that have no result.\n";
}

}  // namespace

// Prefixes the message with "vek-cli: " and then repeats the whole synopsis. It always answers
// kExitUsageError, so callers can return it directly. It sits outside the anonymous namespace, and
// CalculationReport uses it too.
int UsageError(std::ostream& err, const std::string& message) {
  err << "vek-cli: " << message << "\n" << kUsage;
  return kExitUsageError;
}

namespace {

// Options of calc. When File is empty, calc uses the default project instead of reading one.
struct TCalcOptions {
  std::optional<std::string> File;
  bool Json = false;
  bool Admin = false;
  std::string Language = "de";
};

// Answers the usage error, or nothing when the arguments are valid.
std::optional<std::string> ParseCalc(const std::vector<std::string>& args, TCalcOptions& options) {
  // The loop starts at 1 because args[0] is the command name. A later --lang replaces an earlier
  // one. A lone "-" counts as a file name, and a second file name is refused. substr(7) strips
  // "--lang=", so "--lang=en" gives "en".
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--json") {
      options.Json = true;
    } else if (arg == "--admin") {
      options.Admin = true;
    } else if (arg == "--lang" || arg.starts_with("--lang=")) {
      std::string value;
      if (arg == "--lang") {
        // --lang given as the last argument has no value to take.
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

// The single-component project that calc uses without a file, named as the help text describes it.
std::unique_ptr<TVekProject> DefaultProject() {
  auto project = std::make_unique<TVekProject>();
  auto component = std::make_unique<TVekComponent>(std::make_unique<TVek>(), "Position 1",
                                                   "Unbenanntes Bauteil", 1);
  project->AddVekComponent(component);
  return project;
}

int Calc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  TCalcOptions options;
  if (const auto problem = ParseCalc(args, options)) {
    return UsageError(err, *problem);
  }
  // The language and the admin mode are set before the session is built from the settings and
  // before the project is opened, so reading and all its messages see them.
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
  // Calculation errors go to err as they happen and are also kept in the outcome for the report.
  outcome.Errors = CalculateProject(session, *outcome.Texts, &err);
  if (options.Json) {
    out << CalcJsonReport(outcome);
  } else {
    WriteCalcTextReport(out, outcome);
  }
  // calc succeeds even when components could not be calculated; those failures appear in the
  // report, not in the exit code.
  return kExitSuccess;
}

// Every argument that is not an option counts as a file name, and exactly two are required.
// Messages are always in German.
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
    // The message key is translated in the current language, followed by the target name and the
    // reason the save gave.
    err << Language().PrintL(saved.MessageKey) << "\n" << files[1] << ": " << saved.Reason << "\n";
    return kExitFileError;
  }
  return kExitSuccess;
}

// Dispatches on args[0], which RunVekCli guarantees exists. parts-list and tender-text share one
// handler and differ only in the print type.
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
  if (args[0] == "parts-list") {
    return DocumentPdf(args, err, TVEKPrintType::PARTS_LIST_PRINT);
  }
  if (args[0] == "tender-text") {
    return DocumentPdf(args, err, TVEKPrintType::TENDER_TEXT_PRINT);
  }
  if (args[0] == "report") {
    return CalculationReport(args, err);
  }
  return UsageError(err, "unknown command \"" + args[0] + "\"");
}

// Writes a failure without building a string, since the failure may be the lack of
// memory; a stream that cannot take it any more is left alone.
void ReportFailure(std::ostream& err, const char* what) noexcept {
  // Takes a const char* and appends nothing that must be built first, so it can still report a
  // lack of memory. Any exception from the stream is swallowed to keep the noexcept promise.
  try {
    err << "vek-cli: " << what << "\n";
    err.flush();
  } catch (...) {
  }
}

}  // namespace

int RunVekCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // The help check runs over every argument before the empty check and before dispatch, so "calc x
  // --help" prints help and calculates nothing.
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
  // Every exception from a command becomes a message on err and kExitFileError. bad_alloc is
  // caught first because it derives from std::exception, and its report uses the fixed
  // kOutOfMemory text.
  try {
    return RunCommand(args, out, err);
  } catch (const std::bad_alloc&) {
    ReportFailure(err, kOutOfMemory);
  } catch (const std::exception& failure) {
    ReportFailure(err, failure.what());
  } catch (...) {
    ReportFailure(err, "unknown failure");
  }
  // This is reached only after one of the handlers above.
  return kExitFileError;
}

}  // namespace vek
