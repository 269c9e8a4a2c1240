// libFuzzer target for the document service's request (built by scripts/fuzz-fill-template.sh):
// any bytes as the body of POST /fill-template. Every input must end in a PDF or in a
// reason, never both and never neither; a crash, a hang, a sanitizer report or an
// exception that escapes is a finding.
#include <QByteArray>
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "calcdoc/CalculationDocument.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The renderer's fonts need a Gui application, one for the whole run.
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vek::TCalcDocOutcome outcome = vek::RenderCalculationDocumentInProcess(
      std::string_view(reinterpret_cast<const char*>(data), size));
  if (outcome.Error.empty() == outcome.Pdf.isEmpty()) {
    std::abort();
  }
  if (!outcome.Pdf.isEmpty() && !outcome.Pdf.startsWith("%PDF-")) {
    std::abort();
  }
  return 0;
}
