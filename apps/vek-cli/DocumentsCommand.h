#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "documents/VekPrintOut.h"

namespace vek {

// "documents FILE": the rows of the parts list and the tender texts as JSON on out.
int Documents(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// "parts-list FILE --pdf OUT.pdf" and "tender-text FILE --pdf OUT.pdf": the document of
// the print type rendered to a PDF file.
int DocumentPdf(const std::vector<std::string>& args, std::ostream& err, TVEKPrintType type);

}  // namespace vek
