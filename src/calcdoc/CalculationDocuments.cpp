// Several calculation documents joined into one PDF, page by page.
#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "calcdoc/CalculationDocument.h"
#include "report/Report.h"
#include "report/ReportError.h"

namespace vek {
namespace {

// Qt takes the page size upright plus an orientation, so a page wider than tall is passed
// transposed as Landscape: a 297 × 210 mm report becomes a 210 × 297 mm page turned.
QPageLayout LayoutOf(const TReport& report) {
  const QSizeF size = report.PageSizeMm();
  const bool landscape = size.width() > size.height();
  return QPageLayout(QPageSize(landscape ? size.transposed() : size, QPageSize::Millimeter),
                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

}  // namespace

QByteArray RenderCalculationDocuments(const std::vector<std::string>& requests) {
  if (requests.empty()) {
    throw EReportError("no calculation document to render");
  }
  // Every document is laid out before the first page is painted, so that a faulty request
  // leaves no half-written PDF behind.
  std::vector<std::unique_ptr<TReport>> documents;
  documents.reserve(requests.size());
  for (const std::string& request : requests) {
    documents.push_back(PrepareCalculationDocument(request));
  }
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    // The writer and painter live in this scope so that the PDF is finished before the buffer's
    // bytes are read.
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("VEK"));
    // The first page takes its layout before begin(); each later page gets its own document's
    // layout just before newPage(), so documents of different sizes can follow one another.
    writer.setPageLayout(LayoutOf(*documents.front()));
    QPainter painter;
    if (!painter.begin(&writer)) {
      throw EReportError("report: the output device cannot be drawn on");
    }
    const double dotsPerMm = writer.logicalDpiX() / 25.4;
    bool first = true;
    for (const std::unique_ptr<TReport>& document : documents) {
      for (int page = 0; page < document->PageCount(); ++page) {
        // Only pages after the very first open a new page, since begin() has already opened one.
        if (!first) {
          writer.setPageLayout(LayoutOf(*document));
          writer.newPage();
        }
        first = false;
        document->PaintPage(page, painter, dotsPerMm);
      }
    }
    painter.end();
  }
  return buffer.data();
}

}  // namespace vek
