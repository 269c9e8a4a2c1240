#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "documents/VekPrintOut.h"
#include "project/VekProject.h"

// The project's calculation bound as one file: the cover sheet's texts, one summary row per
// component and, for every component with a result, its calculation document's request.
namespace vek {

struct TProjectCalculationEntry {
  std::string Position;
  std::string Component;
  std::string Quantity;
  std::string Anchor;       // the assigned variant as shown; "–" without a result
  std::string Utilisation;  // the maximum utilisation in per cent; "–" without a result
  std::string Decisive;     // the engine's decisive check, numbered and named
  std::string Status;       // pass or fail; without a result the reason
  bool Failed = false;      // a variant that fails, or no result: set apart in the summary
  // The calculation document's request object; empty when the component has no document.
  std::string Request;
};

struct TProjectCalculation {
  std::string Language;  // "DE" or "EN", the language the texts are in
  std::string Project;
  std::string Company;
  std::string Address;
  std::string Reviser;
  std::string Date;     // the day of printing
  std::string Version;  // the program's version line, with the admin-mode mark
  std::vector<TProjectCalculationEntry> Entries;

  std::size_t DocumentCount() const;
};

// Why the component at the index has no result, as its caller learnt it (missing inputs, no
// passing variant, ...); empty: the component was not calculated.
using TNoResultReason = std::function<std::string(std::size_t index)>;

// Every component of the project in list order, in the current language and with the
// regional separator.
TProjectCalculation BuildProjectCalculation(const TVekProject& project,
                                            const TPrintContext& context,
                                            const TNoResultReason& reason = {});

}  // namespace vek
