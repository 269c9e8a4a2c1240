#pragma once

#include <QObject>
#include <QPointer>

class QScrollArea;
class QWidget;

namespace vek {

// The scrolling of a panel of inputs inside a scroll area:
// - the wheel scrolls the panel, also while the pointer passes a combo or
//   number box; such a box takes the wheel only while it has the focus and the
//   pointer is over it (an open list takes the wheel by itself), so that
//   scrolling cannot change a value unnoticed;
// - the focus moved by the keyboard brings its field into view.
class TSidePanelScroll : public QObject {
  Q_OBJECT

 public:
  // Watches the application's events for the inputs inside area; the object
  // is a child of area.
  static TSidePanelScroll* Install(QScrollArea* area);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit TSidePanelScroll(QScrollArea* area);

  bool IsInPanel(const QWidget* widget) const;

  QPointer<QScrollArea> FArea;
};

// Whether a box under the pointer may turn the wheel into a value change.
bool BoxTakesWheel(const QWidget* box, const QPoint& globalPointer);

}  // namespace vek
