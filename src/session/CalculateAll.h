#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/VekInputTable.h"
#include "session/VekSession.h"

namespace vek {

// A component that calculate-all left uncalculated, and why: the inputs it lacks, the
// stored inputs outside their ranges, or the engine's failure.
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

// Calculates every uncalculated component of the session's project side by side and
// assigns its default variant. Calculated components keep their results and chosen
// variants; incomplete ones and ones with stored inputs out of range are skipped and
// named, in project order. Without missingOf the engine's rule judges the stored cases.
TCalculateAllResult CalculateAll(
    TVekSession& session, const TProgress& progress = {},
    std::chrono::milliseconds interval = std::chrono::milliseconds(1000),
    const TMissingInputsOf& missingOf = {});

}  // namespace vek
