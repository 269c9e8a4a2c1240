#pragma once

#include <QSizeF>
#include <QString>

class QPainter;

namespace vek {

// The dimension values written beside the symbols (mm), as shown in the document.
struct TAnchorSketchValues {
  QString E, X, Hbr, F, L;
};

// A side view of slab, anchor and panel, not to scale, with the dimensions e, x, h_br, f
// and the anchor's length L and the locations B (rear end), A (front bearing on the slab)
// and C (anchorage in the panel). The painter's unit is one layout dot; `size` is the box.
void PaintAnchorSideView(QPainter& painter, const QSizeF& size, const QString& family,
                         const TAnchorSketchValues& values);

}  // namespace vek
