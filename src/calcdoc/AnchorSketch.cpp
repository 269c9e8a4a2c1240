#include "calcdoc/AnchorSketch.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "report/RichText.h"

namespace vek {

namespace {

// The sketch is laid out on a grid of 82 × 68 mm and scaled into its box.
constexpr double kSketchWidth = 82;
constexpr double kSketchHeight = 68;
constexpr double kArrow = 1.2;  // mm, length of a dimension arrow head

class TSketch {
 public:
  TSketch(QPainter& painter, const QSizeF& size, const QString& family)
      : FPainter(painter), FFamily(family) {
    FScale = std::min(size.width() / kSketchWidth, size.height() / kSketchHeight);
  }

  QPointF P(double x, double y) const { return {x * FScale, y * FScale}; }
  QRectF R(double x1, double y1, double x2, double y2) const { return {P(x1, y1), P(x2, y2)}; }

  void Pen(double widthMm, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(Qt::black, widthMm * FScale, style);
    pen.setCapStyle(Qt::FlatCap);
    FPainter.setPen(pen);
  }

  // A symbol with its subscript and the value, e.g. "h" "br" " = 1.200", its left end or
  // its centre (centred) at the baseline point (x, y).
  void Label(double x, double y, const QString& symbol, const QString& sub, const QString& tail,
             bool centred = false, double sizePt = 7) {
    QFont base(FFamily);
    base.setPixelSize(static_cast<int>(std::lround(sizePt / 72.0 * 25.4 * FScale)));
    QFont small = base;
    small.setPixelSize(std::max(1, static_cast<int>(std::lround(base.pixelSize() * 0.7))));
    const QFontMetricsF bm(base), sm(small);
    const double width =
        bm.horizontalAdvance(symbol) + sm.horizontalAdvance(sub) + bm.horizontalAdvance(tail);
    QPointF at = P(x, y);
    if (centred) {
      at.rx() -= width / 2;
    }
    FPainter.setPen(Qt::black);
    FPainter.setFont(base);
    FPainter.drawText(at, symbol);
    at.rx() += bm.horizontalAdvance(symbol);
    FPainter.setFont(small);
    FPainter.drawText(at + QPointF(0, base.pixelSize() * 0.2), sub);
    at.rx() += sm.horizontalAdvance(sub);
    FPainter.setFont(base);
    FPainter.drawText(at, tail);
  }

  // A dimension line between two points with arrow heads at both ends.
  void Dimension(double x1, double y1, double x2, double y2) {
    Pen(0.15);
    FPainter.drawLine(P(x1, y1), P(x2, y2));
    const double length = std::hypot(x2 - x1, y2 - y1);
    const double ux = (x2 - x1) / length, uy = (y2 - y1) / length;
    FPainter.setBrush(Qt::black);
    for (const auto& [px, py, sign] : {std::tuple{x1, y1, 1.0}, std::tuple{x2, y2, -1.0}}) {
      QPainterPath head;
      head.moveTo(P(px, py));
      head.lineTo(P(px + sign * ux * kArrow - uy * kArrow * 0.35,
                    py + sign * uy * kArrow + ux * kArrow * 0.35));
      head.lineTo(P(px + sign * ux * kArrow + uy * kArrow * 0.35,
                    py + sign * uy * kArrow - ux * kArrow * 0.35));
      head.closeSubpath();
      FPainter.drawPath(head);
    }
    FPainter.setBrush(Qt::NoBrush);
  }

  void Point(double x, double y) {
    FPainter.setPen(Qt::NoPen);
    FPainter.setBrush(Qt::black);
    FPainter.drawEllipse(P(x, y), 0.8 * FScale, 0.8 * FScale);
    FPainter.setBrush(Qt::NoBrush);
  }

  QPainter& Painter() { return FPainter; }

 private:
  QPainter& FPainter;
  QString FFamily;
  double FScale = 1;
};

QString Shown(const QString& value) {
  return value.isEmpty() ? QStringLiteral("–") : value;
}

}  // namespace

void PaintAnchorSideView(QPainter& painter, const QSizeF& size, const QString& family,
                         const TAnchorSketchValues& values) {
  TSketch s(painter, size, family);
  // Slab on the left: front edge at 38, top at 36.
  s.Pen(0.25);
  painter.setBrush(QBrush(QColor(0xB0, 0xB0, 0xB0), Qt::BDiagPattern));
  painter.drawRect(s.R(2, 36, 38, 48));
  // Panel on the right: inner face at 50, thickness 10, resting on the anchor at 38.
  painter.setBrush(QBrush(QColor(0xE4, 0xE4, 0xE4)));
  painter.drawRect(s.R(50, 6, 60, 38));
  // The anchor: from its rear end in the slab to the bearing under the panel.
  painter.setBrush(QBrush(QColor(0x40, 0x40, 0x40)));
  s.Pen(0.2);
  painter.drawRect(s.R(12, 38, 58, 40.5));
  painter.setBrush(Qt::NoBrush);

  // Locations B (rear end in the slab), A (front bearing on the slab's edge) and C (the
  // anchorage in the panel), as the window's drawing and the proofs name them.
  s.Point(14, 39.25);
  s.Point(38, 39.25);
  s.Point(55, 39.25);
  s.Label(14, 45, "B", "", "", true, 8);
  s.Label(38, 45, "A", "", "", true, 8);
  s.Label(55, 45, "C", "", "", true, 8);

  // e: slab front edge to the panel's inner face.
  s.Pen(0.1, Qt::DashLine);
  painter.drawLine(s.P(38, 48), s.P(38, 54));
  painter.drawLine(s.P(50, 38), s.P(50, 54));
  s.Dimension(38, 52, 50, 52);
  s.Label(44, 58, "e", "", " = " + Shown(values.E), true);

  // f: thickness of the panel.
  s.Pen(0.1, Qt::DashLine);
  painter.drawLine(s.P(50, 6), s.P(50, 1.5));
  painter.drawLine(s.P(60, 6), s.P(60, 1.5));
  s.Dimension(50, 3, 60, 3);
  s.Label(62, 4, "f", "", " = " + Shown(values.F));

  // h_br: height of the panel.
  s.Pen(0.1, Qt::DashLine);
  painter.drawLine(s.P(60, 6), s.P(66, 6));
  painter.drawLine(s.P(60, 38), s.P(66, 38));
  s.Dimension(64, 6, 64, 38);
  s.Label(66, 23, "h", "br", "");
  s.Label(66, 27, "= " + Shown(values.Hbr), "", "");

  // x: centre of the panel above the slab's top edge.
  s.Pen(0.1, Qt::DashDotLine);
  painter.drawLine(s.P(47, 22), s.P(62, 22));
  painter.drawLine(s.P(30, 36), s.P(48, 36));
  s.Dimension(45, 22, 45, 36);
  s.Label(27, 29, "x", "", " = " + Shown(values.X));

  // L: length of the anchor, from its rear end to its end in the panel.
  s.Pen(0.1, Qt::DashLine);
  painter.drawLine(s.P(12, 40.5), s.P(12, 64));
  painter.drawLine(s.P(58, 40.5), s.P(58, 64));
  s.Dimension(12, 62, 58, 62);
  s.Label(35, 67, "L", "", " = " + Shown(values.L), true);
}

}  // namespace vek
