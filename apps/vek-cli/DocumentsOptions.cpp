/*
 * Parses the command line of the document commands into TDocumentsOptions and loads a project for
 * them. ParseDocuments accepts only the options that fit the command kind and returns the first
 * problem as text. TDocumentsProject::Load sets the language and admin mode, opens and calculates
 * the file, and reports each component left without a result. PrintContext builds the print
 * context from the loaded settings and an optional fixed date.
 */
#include "DocumentsOptions.h"

#include "CalculateComponents.h"
#include "CliCommon.h"
#include "CliTexts.h"
#include "pdf/DocumentPdf.h"

namespace vek {

std::optional<std::string> ParseDocuments(const std::vector<std::string>& args,
                                          TDocumentsOptions& options, TDocumentCommand command) {
  // args[0] is the command name used in messages, so args must not be empty.
  const std::string& name = args[0];
  const bool takesPdf = command != TDocumentCommand::ROWS;
  const bool isReport = command == TDocumentCommand::REPORT;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // "--name VALUE" or "--name=VALUE"; false when arg is not this option.
    std::optional<std::string> missing;
    // take answers true whenever arg names this option, even when its value is missing. In that
    // case missing is set, the branch's validation is skipped by its !missing test, and the loop
    // returns the missing-value message.
    auto take = [&](const std::string& option, std::string& value) {
      if (arg.starts_with(option + "=")) {
        value = arg.substr(option.size() + 1);
      } else if (arg != option) {
        return false;
      } else if (i + 1 == args.size()) {
        missing = option + " needs a value";
      } else {
        value = args[++i];
      }
      return true;
    };
    std::string value;
    // Options not valid for this command fail their branch condition and reach the "unknown
    // option" case.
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
    } else if (takesPdf && take("--pdf", value)) {
      if (!missing && value.empty()) {
        return "--pdf needs a file name";
      }
      options.Pdf = value;
    } else if (command == TDocumentCommand::PROJECT_PDF && take("--csv", value)) {
      if (!missing && value.empty()) {
        return "--csv needs a file name";
      }
      options.Csv = value;
    } else if (command == TDocumentCommand::PROJECT_PDF && take("--xlsx", value)) {
      if (!missing && value.empty()) {
        return "--xlsx needs a file name";
      }
      options.Xlsx = value;
    } else if (command == TDocumentCommand::PROJECT_PDF && arg == "--allow-incomplete") {
      options.AllowIncomplete = true;
    } else if (isReport && take("--position", value)) {
      options.Position = value;
    } else if (isReport && arg == "--all") {
      options.All = true;
    } else if (isReport && take("--service", value)) {
      if (!missing && value.empty()) {
        return "--service needs the service's address";
      }
      options.Service = value;
    } else if (arg.starts_with("-") && arg != "-") {
      return "unknown option " + arg;
    } else if (options.File) {
      return name + " reads one file";
    } else {
      options.File = arg;
    }
    // Checked after the whole chain, because any branch that called take may have set it.
    if (missing) {
      return missing;
    }
  }
  if (!options.File) {
    return name + " needs FILE.vek";
  }
  // A PROJECT_PDF command needs at least one output; any combination of the three is accepted.
  if (command == TDocumentCommand::PROJECT_PDF && !options.Pdf && !options.Csv && !options.Xlsx) {
    return name + " needs --pdf OUT.pdf, --csv OUT.csv or --xlsx OUT.xlsx";
  }
  if (isReport && !options.Pdf) {
    return name + " needs --pdf OUT.pdf";
  }
  // Exactly one of the two is required: giving both, or neither, fails.
  if (isReport && options.Position.has_value() == options.All) {
    return name + " needs either --position MARK or --all";
  }
  return std::nullopt;
}

bool ReportLayerMissing(const std::string& command, std::ostream& err) {
  if (IsDocumentPdfAvailable()) {
    return false;
  }
  err << "vek-cli: " << command << " is not available: this build has no report layer "
      << "(built with VEK_BUILD_GUI=OFF)\n";
  return true;
}

bool TDocumentsProject::Load(const TDocumentsOptions& options, std::ostream& err) {
  // Language and admin mode are set before opening, so the open's messages and its mode follow the
  // options.
  SetLanguage(options.Language);
  SetAdminMode(Settings, options.Admin);
  TVekSession& session = Session;
  const TCliTexts& texts = CliTexts(options.Language);
  if (!OpenProject(session, *options.File, err, texts)) {
    return false;
  }
  // The reasons are kept on the object for later use, indexed like the project's component list.
  Reasons = CalculateProject(session, texts, &err);
  const std::vector<std::optional<std::string>>& errors = Reasons;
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
  // Without --today the context's Today stays empty. With it, the lambda keeps a copy of the
  // string and returns it on every call.
  TPrintContext context{&settings, {}};
  if (options.Today) {
    context.Today = [today = *options.Today] { return today; };
  }
  return context;
}

}  // namespace vek
