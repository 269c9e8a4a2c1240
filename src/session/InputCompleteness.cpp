/*
 * Reduces the engine's missing-input records to their names, in the engine's order, for callers
 * that need names only.
 */
#include "session/InputCompleteness.h"

#include "engine/VekInputTable.h"

namespace vek {

std::vector<std::string> MissingInputNames(const TVek& vek) {
  std::vector<std::string> names;
  for (const TVekMissingInput& input : MissingInputs(vek)) {
    names.emplace_back(input.Name);
  }
  return names;
}

}  // namespace vek
