#pragma once

#include <QSizeF>
#include <QString>

class QPainter;

namespace vek {

// The dimension values written beside the symbols, as shown in the document.
struct TAnchorSketchValues {
  QString E, X, Hbr, F;
};

// A side view of slab, anchor and panel, not to scale, with the dimensions e, x, h_br and
// f and the locations A, B and C. The painter's unit is one layout dot; `size` is the box.
void PaintAnchorSideView(QPainter& painter, const QSizeF& size, const QString& family,
                         const TAnchorSketchValues& values);

}  // namespace vek
