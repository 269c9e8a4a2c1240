#pragma once

#include <string>
#include <vector>

#include "documents/VekPrintOut.h"
#include "project/VekProject.h"

namespace vek {

// The rows of the parts list and the tender texts exactly as the documents show them, in
// the current language and regional settings, as one JSON object:
// {"components":[{"position","serviceData"}],"partsList":[{"Number","Position","CountVek",
// "Vek"}],"tenderText":[{"MatPos","Count","Description"}]}. "serviceData" is the object the
// document service receives for a component's calculation document; null for a component
// without a selected result, and for one whose data cannot be built, which adds its
// position and reason to problems.
std::string DocumentsJsonReport(const TVekProject& project, const TPrintContext& context,
                                std::vector<std::string>& problems);

}  // namespace vek
