#pragma once

#include <string>

#include "documents/VekPrintOut.h"
#include "project/VekProject.h"

namespace vek {

// The rows of the parts list and the tender texts exactly as the documents show them, in
// the current language and regional settings, as one JSON object:
// {"components":[{"position","serviceData"}],"partsList":[{"Number","Position","CountVek",
// "Vek"}],"tenderText":[{"MatPos","Count","Description"}]}. "serviceData" is null: the
// calculation document's data is not built here.
std::string DocumentsJsonReport(const TVekProject& project, const TPrintContext& context);

}  // namespace vek
