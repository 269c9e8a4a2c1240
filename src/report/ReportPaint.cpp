/*
 * Paints the pages a TReport has prepared onto a paged device, an in-memory PDF or a PDF file.
 * Page content is held in layout dots; PaintPage scales the painter to the device and draws rules,
 * pictures, drawings and last the texts, so texts lie on top. Print sets size and orientation with
 * zero margins and paints each page of the range; ToPdf and SavePdf build on Print.
 */
#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "report/Report.h"

#include <algorithm>
#include <string>
#include "report/ReportError.h"

namespace vek {

namespace {

// Millimetres to layout dots; the painter's scale turns these into device dots.
double Dots(double mm) {
  return mm * kLayoutDotsPerMm;
}

}  // namespace

void TReport::PaintPage(int index, QPainter& painter, double dotsPerMm) const {
  const TReportPage& page = FPages.at(static_cast<std::size_t>(index));
  painter.save();
  // Example: a device at 300 logical dpi gives 300 / 25.4 ≈ 11.81 dots per mm, and the scale is
  // that divided by kLayoutDotsPerMm.
  const double scale = dotsPerMm / kLayoutDotsPerMm;
  painter.scale(scale, scale);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
  for (const TPlacedRule& rule : page.Rules) {
    QPen pen(Qt::black);
    pen.setWidthF(Dots(rule.Width));
    // Flat caps keep a rule from reaching past its end points by half its width.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(QLineF(Dots(rule.Line.x1()), Dots(rule.Line.y1()), Dots(rule.Line.x2()),
                            Dots(rule.Line.y2())));
  }
  for (const TPlacedPicture& picture : page.Pictures) {
    const QImage& image = FPictures.at(picture.Resource);
    const QRectF box(Dots(picture.Rect.x()), Dots(picture.Rect.y()), Dots(picture.Rect.width()),
                     Dots(picture.Rect.height()));
    // The picture keeps its proportions, centred in its box.
    QSizeF size = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), size);
    target.moveCenter(box.center());
    painter.drawImage(target, image);
  }
  for (const TPlacedDrawing& drawing : page.Drawings) {
    const auto function = FDrawings.find(drawing.Drawing);
    if (function == FDrawings.end()) {
      continue;  // Prepare refuses a template whose drawing is missing
    }
    const QRectF box(Dots(drawing.Rect.x()), Dots(drawing.Rect.y()), Dots(drawing.Rect.width()),
                     Dots(drawing.Rect.height()));
    painter.save();
    // Each drawing function gets its own clip and an origin at the box's top left; save and
    // restore keep both from leaking into what follows.
    painter.setClipRect(box);
    painter.translate(box.topLeft());
    function->second(painter, box.size(), FTexts->Family());
    painter.restore();
  }
  for (const TPlacedText& text : page.Texts) {
    // A red that still reads as a dark line in black and white print.
    painter.setPen(text.Alert ? QColor(0xC0, 0x00, 0x00) : QColor(Qt::black));
    // The clip is set anew for each text, so a line wider than its box is cut at the box's edge.
    painter.setClipRect(QRectF(Dots(text.Box.x()), Dots(text.Box.y()), Dots(text.Box.width()),
                               Dots(text.Box.height())));
    for (const TTextLine& line : text.Lines) {
      for (const TTextFragment& fragment : line.Fragments) {
        painter.setFont(FTexts->Font(fragment.Font));
        painter.drawText(QPointF(Dots(fragment.X), Dots(fragment.Baseline)), fragment.Text);
      }
    }
  }
  painter.setClipping(false);
  painter.restore();
}

void TReport::Print(QPagedPaintDevice& device) const {
  Print(device, 1, PageCount());
}

void TReport::Print(QPagedPaintDevice& device, int fromPage, int toPage) const {
  if (FPages.empty()) {
    throw EReportError("report: no pages prepared");
  }
  // The range is clamped to the pages: 0 to 99 on five pages prints 1 to 5; 7 to 9 clamps to 7 to
  // 5 and throws.
  fromPage = std::max(fromPage, 1);
  toPage = std::min(toPage, PageCount());
  if (fromPage > toPage) {
    throw EReportError("report: no page from " + std::to_string(fromPage) + " to " +
                       std::to_string(toPage));
  }
  const QSizeF size = PageSizeMm();
  // A size wider than tall is passed transposed together with Landscape orientation.
  const bool landscape = size.width() > size.height();
  device.setPageLayout(
      QPageLayout(QPageSize(landscape ? size.transposed() : size, QPageSize::Millimeter),
                  landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
  QPainter painter;
  if (!painter.begin(&device)) {
    throw EReportError("report: the output device cannot be drawn on");
  }
  const double dotsPerMm = device.logicalDpiX() / 25.4;
  for (int i = fromPage - 1; i < toPage; ++i) {
    // newPage is called only between pages; the device starts on the first one.
    if (i > fromPage - 1) {
      device.newPage();
    }
    PaintPage(i, painter, dotsPerMm);
  }
  painter.end();
}

QByteArray TReport::ToPdf() const {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    // The writer lives in its own scope, so it is destroyed before the buffer's data is read.
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("VEK"));
    Print(writer);
  }
  return buffer.data();
}

void TReport::SavePdf(const QString& path) const {
  const QByteArray pdf = ToPdf();
  // QSaveFile replaces the target only on commit, so a failed write leaves an existing file as it
  // was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit()) {
    throw EReportError("PDF file \"" + path.toStdString() +
                       "\" cannot be written: " + file.errorString().toStdString());
  }
}

}  // namespace vek
