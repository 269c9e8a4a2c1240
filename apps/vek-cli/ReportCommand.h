#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vek {

// "report FILE --position MARK | --all --pdf OUT.pdf": the calculation document of one
// component, or with --all the project's calculation bound as one PDF (cover sheet,
// contents, summary, every component's document). An admin command, as the full print is
// in the window.
int CalculationReport(const std::vector<std::string>& args, std::ostream& err);

}  // namespace vek
