#include "session/CalculateAll.h"

#include <algorithm>
#include <utility>

namespace vek {

TCalculateAllResult CalculateAll(TVekSession& session, const TProgress& progress,
                                 std::chrono::milliseconds interval,
                                 const TMissingInputsOf& missingOf) {
  TCalculateAllResult outcome;
  const TVekProject* project = session.GetProject();
  if (project == nullptr) {
    return outcome;
  }
  const auto& components = project->GetVekComponentList();
  const auto skip = [&](int index) -> TSkippedComponent& {
    TSkippedComponent& skipped = outcome.Skipped.emplace_back();
    skipped.Index = index;
    skipped.Position = components[static_cast<std::size_t>(index)]->GetPosition();
    return skipped;
  };
  std::vector<int> pending;
  for (int index = 0; index < static_cast<int>(components.size()); ++index) {
    const TVek* vek = components[static_cast<std::size_t>(index)]->GetVek();
    if (vek == nullptr || vek->GetState() != TVEKState::DEFAULT) {
      continue;
    }
    std::vector<TVekMissingInput> missing =
        missingOf ? missingOf(index, *vek) : MissingInputs(*vek);
    if (!missing.empty()) {
      TSkippedComponent& skipped = skip(index);
      skipped.Error = TSessionError::InputsMissing;
      skipped.Missing = std::move(missing);
    } else if (std::vector<TVekInputOutOfRange> outside = InputsOutOfRange(*vek);
               !outside.empty()) {
      TSkippedComponent& skipped = skip(index);
      skipped.Error = TSessionError::InputsOutOfRange;
      skipped.OutOfRange = std::move(outside);
    } else {
      pending.push_back(index);
    }
  }
  const std::vector<TSessionResult> results =
      session.CalculateComponents(pending, progress, interval);
  for (std::size_t k = 0; k < pending.size(); ++k) {
    switch (results[k].Error) {
      case TSessionError::None:
        outcome.Calculated.push_back(pending[k]);
        break;
      case TSessionError::Cancelled:
        outcome.Cancelled = true;
        break;
      default: {
        TSkippedComponent& skipped = skip(pending[k]);
        skipped.Error = results[k].Error;
        skipped.Reason = results[k].Reason;
        break;
      }
    }
  }
  // The engine's failures join the list in project order.
  std::stable_sort(
      outcome.Skipped.begin(), outcome.Skipped.end(),
      [](const TSkippedComponent& a, const TSkippedComponent& b) { return a.Index < b.Index; });
  return outcome;
}

}  // namespace vek
