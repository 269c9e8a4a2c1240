// "vek-cli report": the calculation documents of a project as a PDF file.
#include "ReportCommand.h"

#include "CliCommon.h"
#include "DocumentsOptions.h"
#include "VekCli.h"
#include "documents/ProjectCalculation.h"
#include "pdf/DocumentPdf.h"

namespace vek {

// The checks run in a fixed order: options, admin mode, the --all and --service clash, the report
// layer, and then loading. Each check returns before any output is attempted. Usage problems
// return kExitUsageError through UsageError, and every later failure returns kExitFileError.
int CalculationReport(const std::vector<std::string>& args, std::ostream& err) {
  TDocumentsOptions options;
  if (const auto problem = ParseDocuments(args, options, TDocumentCommand::REPORT)) {
    return UsageError(err, *problem);
  }
  if (!options.Admin) {
    return UsageError(err,
                      "report writes the calculation document, which the program offers in its "
                      "admin mode only: add --admin");
  }
  if (options.All && options.Service) {
    return UsageError(err,
                      "--all cannot take --service: the document service answers one PDF per "
                      "component, which this tool does not join; without --service the same "
                      "renderer runs in-process");
  }
  if (ReportLayerMissing("report", err)) {
    return kExitFileError;
  }
  TDocumentsProject loaded;
  if (!loaded.Load(options, err)) {
    return kExitFileError;
  }
  const TSeparatorScope separator(options.Separator);
  const TVekProject& project = *loaded.Session.GetProject();
  TVekPrintOut full(nullptr, TVEKPrintType::FULL_PRINT, &project, -1,
                    PrintContext(loaded.Settings, options));
  std::vector<std::string> requests;
  bool found = false;
  const TVekProject::TVekComponentList& components = project.GetVekComponentList();
  // With --position, only the matching component is rendered. With --all, every component is
  // tried, and those without a result are skipped silently.
  for (std::size_t i = 0; i < components.size(); ++i) {
    const std::string& position = components[i]->GetPosition();
    if (options.Position && position != *options.Position) {
      continue;
    }
    found = true;
    full.SetVekComponentIndex(static_cast<int>(i));
    const TRenderDataStatus status = full.CreateRenderServiceData();
    if (status.Ok()) {
      requests.push_back(full.GetRenderData());
    } else if (options.Position || status.Error != TRenderDataError::NO_RESULT) {
      // With --all a component without a result has no document; why went to stderr above
      // and stands in the summary.
      err << "vek-cli: " << position << ": " << status.Message() << "; nothing written\n";
      return kExitFileError;
    }
  }
  // found stays false only when no component passed the position filter.
  if (!found) {
    err << "vek-cli: " << *options.File << " has no component at position \"" << *options.Position
        << "\"; nothing written\n";
    return kExitFileError;
  }
  // This is reached with --all when every component lacked a result.
  if (requests.empty()) {
    err << "vek-cli: no component of " << *options.File
        << " has a calculated result; nothing written\n";
    return kExitFileError;
  }
  // The service receives only the first request; with --position, that is the single matching
  // component. --all rebuilds the project calculation from the project itself rather than from the
  // collected requests.
  if (options.Service) {
    SaveServiceDocumentPdf(requests.front(), *options.Service, *options.Pdf, *options.File);
  } else if (options.All) {
    // Components without a result stand in the summary with the reason given above.
    const auto reason = [&loaded](std::size_t index) {
      // Gives the loaded reason for a component index. The result is an empty string when the
      // index is beyond the stored reasons or no reason is set.
      return index < loaded.Reasons.size() ? loaded.Reasons[index].value_or("") : std::string();
    };
    SaveProjectCalculationPdf(
        BuildProjectCalculation(project, PrintContext(loaded.Settings, options), reason),
        *options.Pdf, *options.File);
  } else {
    SaveCalculationDocumentsPdf(requests, *options.Pdf, *options.File);
  }
  return kExitSuccess;
}

}  // namespace vek
