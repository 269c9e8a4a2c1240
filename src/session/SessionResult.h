#pragma once

#include <string>
#include <vector>

namespace vek {

// Why a command of the session did not do what it was asked.
enum class TSessionError {
  None,
  NoSelection,        // no component is selected (an empty project)
  NoSuchComponent,    // the index names no component
  DuplicatePosition,  // the mark is another component's
  LastComponent,      // the only component stays
  LoadFailed,         // the file could not be read
  AdminOnlyProject,   // only the admin mode opens the file
  NoFileName,         // save without a file name: the caller asks for one (save as)
  SaveFailed,         // the file could not be written
  AlreadyCalculated,  // the selected case is not uncalculated
  InputsMissing,      // the calculation lacks inputs
  InputsOutOfRange,   // a stored input lies outside its range (Missing names them)
  NoVariant,          // the search found no variant at all
  CalculationFailed,  // the engine stopped with an error
  NotAssigned,        // another variant needs an assigned one first
  UnknownVariant,     // the key is no variant of the result table
  Cancelled,          // the caller's progress cancelled it; nothing changed
};

// The answer of a command: what went wrong, the key of the user's message in the
// language tables, and what exactly was wrong (the rejected mark, the file's fault, the
// engine's text). Missing lists the inputs a calculation lacks or finds out of range.
struct TSessionResult {
  TSessionError Error = TSessionError::None;
  std::string MessageKey;
  std::string Reason;
  std::vector<std::string> Missing;

  bool IsOk() const { return Error == TSessionError::None; }
};

}  // namespace vek
