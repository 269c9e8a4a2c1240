#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vek {

// "report FILE --position MARK | --all --pdf OUT.pdf": the calculation document of one
// component, or of every component with a result in one PDF. An admin command, as the
// full print is in the window.
int CalculationReport(const std::vector<std::string>& args, std::ostream& err);

}  // namespace vek
