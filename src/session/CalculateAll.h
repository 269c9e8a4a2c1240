#pragma once

#include <chrono>

#include "session/CheckedCalculation.h"
#include "session/VekSession.h"

namespace vek {

// Calculates every uncalculated component of the session's project side by side and
// assigns its default variant. Calculated components keep their results and chosen
// variants; incomplete ones and ones with stored inputs out of range are skipped and
// named, in project order. Without missingOf the engine's rule judges the stored cases.
TCalculateAllResult CalculateAll(
    TVekSession& session, const TProgress& progress = {},
    std::chrono::milliseconds interval = std::chrono::milliseconds(1000),
    const TMissingInputsOf& missingOf = {});

}  // namespace vek
