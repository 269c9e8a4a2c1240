#pragma once

#include <array>
#include <string>

#include "engine/VekResult.h"

namespace vek {

// The tool's own texts of a report, in one language. Proof titles, warnings and the
// pass/fail status come from the program's language tables.
struct TCliTexts {
  const char* Project;
  const char* Company;
  const char* Quantity;
  const char* State;
  const char* Error;
  const char* Assigned;
  const char* NotAssigned;
  const char* MaxUtilisation;
  const char* Result;
  const char* GeometryWarnings;
  const char* None;
  const char* Variants;
  // The columns of the variant table.
  std::array<const char*, 8> Header;
  // The states DEFAULT, CALCULATED and ASSIGNED.
  std::array<const char*, 3> States;
  // Why a component has no result.
  const char* MissingInputs;
  // An input outside its range: "input", then its name, value and range.
  const char* InputWord;
  const char* LiesOutside;
  const char* NoVariant;
  const char* CalculationFailed;
  // The progress line of a long calculation: "12/400", then this.
  const char* Progress;

  const char* StateText(TVEKState state) const { return States[static_cast<size_t>(state)]; }
};

// The texts of "de" or "en" (German for anything else).
const TCliTexts& CliTexts(const std::string& language);

}  // namespace vek
