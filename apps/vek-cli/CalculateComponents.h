#pragma once

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "CliTexts.h"
#include "project/VekProject.h"
#include "session/CalculateAll.h"
#include "session/VekSession.h"

namespace vek {

// Why a component was left uncalculated, as one line: the inputs it lacks, its stored
// inputs outside their range (each with its value and the allowed range), or the
// engine's failure.
std::string SkippedText(const TSkippedComponent& skipped, const TCliTexts& texts);

// Writes "vek-cli: 120/10000 <texts.Progress>" lines to progress, as RunInParallel reports
// them; no report without a stream.
TProgress ProgressLine(std::ostream* progress, const TCliTexts& texts);

// Calculates, with the session's calculate-all, every component of its project still in
// DEFAULT whose inputs are complete and within their ranges, several at a time, and
// assigns the default variant. Answers per component what kept it from a result, or
// nothing. While it runs longer than the interval, a progress line goes to progress once
// per interval. Running out of memory throws std::bad_alloc.
std::vector<std::optional<std::string>> CalculateProject(
    TVekSession& session, const TCliTexts& texts, std::ostream* progress = nullptr,
    std::chrono::milliseconds interval = std::chrono::milliseconds(1000));

}  // namespace vek
