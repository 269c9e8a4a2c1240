// The build without the report layer.
#include <stdexcept>

#include "pdf/DocumentPdf.h"

namespace vek {

// Returns false so that callers can learn, before calling, that each Save function here throws
// std::runtime_error in this build.
bool IsDocumentPdfAvailable() {
  return false;
}

// Ignores every argument; the throw ends each call, so no TMissingResult list is ever returned.
std::vector<TMissingResult> SaveDocumentPdf(TVEKPrintType, const TVekProject&, const TPrintContext&,
                                            const std::string&, const std::string&) {
  throw std::runtime_error("PDF documents need the report layer, which this build lacks");
}

void SaveCalculationDocumentsPdf(const std::vector<std::string>&, const std::string&,
                                 const std::string&) {
  throw std::runtime_error("PDF documents need the report layer, which this build lacks");
}

void SaveProjectCalculationPdf(const TProjectCalculation&, const std::string&, const std::string&) {
  throw std::runtime_error("PDF documents need the report layer, which this build lacks");
}

// Like the other Save functions here, this one writes no file at the given paths before it throws.
void SaveServiceDocumentPdf(const std::string&, const std::string&, const std::string&,
                            const std::string&) {
  throw std::runtime_error("PDF documents need the report layer, which this build lacks");
}

}  // namespace vek
