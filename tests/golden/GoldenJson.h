#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <ostream>

namespace vek::golden {

// Members keep the order of the report, so that expected files read like it.
using TJson = nlohmann::ordered_json;

// Numbers agree when they differ by at most this fraction of the larger magnitude.
inline constexpr double kRelativeTolerance = 1e-12;

// What the expected file keeps of a "calc --json" report: everything, except that in a
// component with many variants only the assigned variant keeps its proof table.
TJson Expectation(const TJson& report);

// Compares a report with an expected file: numbers within the relative tolerance,
// strings, flags and nulls exactly, the same members and elements. Writes one line per
// difference and answers their number.
std::size_t CompareReports(const TJson& expected, const TJson& report, std::ostream& out);

}  // namespace vek::golden
