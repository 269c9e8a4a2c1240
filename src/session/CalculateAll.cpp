/*
 * Runs the checked calculation over every component index of the session's project, and marks the
 * session changed only when some component was newly calculated.
 */
#include "session/CalculateAll.h"

#include <vector>

namespace vek {

TCalculateAllResult CalculateAll(TVekSession& session, const TProgress& progress,
                                 std::chrono::milliseconds interval,
                                 const TMissingInputsOf& missingOf) {
  TVekProject* project = session.GetProject();
  // Without a project the result is empty: nothing calculated, nothing skipped, not cancelled.
  if (project == nullptr) {
    return {};
  }
  std::vector<int> indices(project->GetVekComponentList().size());
  for (std::size_t i = 0; i < indices.size(); ++i) {
    indices[i] = static_cast<int>(i);
  }
  TCalculateAllResult outcome = CalculateChecked(*project, indices, progress, interval, missingOf);
  if (!outcome.Calculated.empty()) {
    session.MarkChanged();
  }
  return outcome;
}

}  // namespace vek
