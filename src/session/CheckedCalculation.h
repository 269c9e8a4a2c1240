#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/ParallelFor.h"
#include "engine/VekInputTable.h"
#include "project/VekProject.h"
#include "session/SessionResult.h"

namespace vek {

// A component that a calculation of several left uncalculated, and why: the inputs it
// lacks, the stored inputs outside their ranges, or the engine's failure.
struct TSkippedComponent {
  int Index = -1;
  std::string Position;
  TSessionError Error = TSessionError::None;
  std::vector<TVekMissingInput> Missing;
  std::vector<TVekInputOutOfRange> OutOfRange;
  std::string Reason;
};

struct TCalculateAllResult {
  std::vector<int> Calculated;  // newly calculated, each with its default variant
  std::vector<TSkippedComponent> Skipped;
  bool Cancelled = false;  // the components not begun stay uncalculated
};

// The inputs of the component at this index that a calculation lacks; the window judges
// the selected one as its boxes show it.
using TMissingInputsOf = std::function<std::vector<TVekMissingInput>(int index, const TVek&)>;

// The search on a case whose inputs are checked, and its default variant assigned.
// Touches nothing but the case, so that several cases can be calculated at once.
TSessionResult CalculateDesignCase(TVek& vek);

// Calculates these uncalculated cases side by side, each as CalculateDesignCase does,
// and answers per case in the given order; progress is reported as RunInParallel does.
// When it cancels, the cases that had begun keep their results and the others answer
// Cancelled, unchanged; began tells which began. Running out of memory throws
// std::bad_alloc once all have ended.
std::vector<TSessionResult> CalculateDesignCases(const std::vector<TVek*>& cases,
                                                 const TProgress& progress,
                                                 std::chrono::milliseconds interval);

// The one rule before any calculation of a stored case: the completeness check (the
// engine's MissingInputs unless missingOf judges it), then the range check; only a case
// that passes both is calculated. Checks and calculates these uncalculated components of
// the project side by side and assigns their default variants; the others are named in
// project order with what kept them uncalculated.
TCalculateAllResult CalculateChecked(TVekProject& project, const std::vector<int>& indices,
                                     const TProgress& progress, std::chrono::milliseconds interval,
                                     const TMissingInputsOf& missingOf = {});

}  // namespace vek
