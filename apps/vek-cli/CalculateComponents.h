#pragma once

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "CliTexts.h"
#include "project/VekProject.h"
#include "session/VekSession.h"

namespace vek {

// Inputs of a design case that a calculation needs and that are not set. Fills an unset
// q_p from the simplified wind procedure first, when the procedure has a value for it.
std::vector<std::string> MissingCalculationInputs(TVek& vek, const TCliTexts& texts);

// Stored inputs of a design case outside their range, each as a sentence that names the
// input, its value and the allowed range.
std::vector<std::string> InputsOutOfRangeTexts(const TVek& vek, const TCliTexts& texts);

// Writes "vek-cli: 120/10000 <texts.Progress>" lines to progress, as RunInParallel reports
// them; no report without a stream.
TProgress ProgressLine(std::ostream* progress, const TCliTexts& texts);

// Calculates, through the session, every component of its project still in DEFAULT whose
// inputs are complete and within their ranges, several at a time, and assigns the default
// variant. Answers per component what kept it from a result, or nothing. While it runs
// longer than the interval, a progress line goes to progress once per interval. Running
// out of memory throws std::bad_alloc.
std::vector<std::optional<std::string>> CalculateProject(
    TVekSession& session, const TCliTexts& texts, std::ostream* progress = nullptr,
    std::chrono::milliseconds interval = std::chrono::milliseconds(1000));

}  // namespace vek
