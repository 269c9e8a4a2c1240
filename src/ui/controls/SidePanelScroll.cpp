#include "ui/controls/SidePanelScroll.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QScrollArea>
#include <QWheelEvent>

namespace vek {
namespace {

// The combo or number box that widget is or belongs to (the editor of a box), or null.
QWidget* InputBox(QObject* object) {
  for (auto* widget = qobject_cast<QWidget*>(object); widget != nullptr;
       widget = widget->parentWidget()) {
    if (qobject_cast<QComboBox*>(widget) != nullptr ||
        qobject_cast<QAbstractSpinBox*>(widget) != nullptr) {
      return widget;
    }
    if (widget->isWindow()) {
      break;
    }
  }
  return nullptr;
}

// The platform gives a box with wheel focus the focus as the wheel passes it,
// which would make every box it passes take the wheel.
void DropWheelFocus(QWidget* box) {
  if ((box->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus) {
    box->setFocusPolicy(Qt::StrongFocus);
  }
}

// Room kept between a field moved into view and the panel's edge.
constexpr int kFocusMargin = 20;

bool IsKeyboardFocus(Qt::FocusReason reason) {
  return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
}

}  // namespace

bool BoxTakesWheel(const QWidget* box, const QPoint& globalPointer) {
  const QWidget* focus = QApplication::focusWidget();
  const bool hasFocus = focus != nullptr && (focus == box || box->isAncestorOf(focus));
  return hasFocus && box->rect().contains(box->mapFromGlobal(globalPointer));
}

TSidePanelScroll::TSidePanelScroll(QScrollArea* area) : QObject(area), FArea(area) {}

TSidePanelScroll* TSidePanelScroll::Install(QScrollArea* area) {
  if (area == nullptr) {
    return nullptr;
  }
  auto* scroll = new TSidePanelScroll(area);
  if (QWidget* panel = area->widget()) {
    for (QWidget* widget : panel->findChildren<QWidget*>()) {
      if (InputBox(widget) == widget) {
        DropWheelFocus(widget);
      }
    }
  }
  qApp->installEventFilter(scroll);
  return scroll;
}

bool TSidePanelScroll::IsInPanel(const QWidget* widget) const {
  return FArea != nullptr && FArea->widget() != nullptr && widget != nullptr &&
         FArea->widget()->isAncestorOf(widget);
}

bool TSidePanelScroll::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Polish:
      // Boxes added to the panel later.
      if (QWidget* box = InputBox(watched); box == watched && IsInPanel(box)) {
        DropWheelFocus(box);
      }
      break;
    case QEvent::Wheel: {
      QWidget* box = InputBox(watched);
      auto* wheel = static_cast<QWheelEvent*>(event);
      if (box == watched && IsInPanel(box) &&
          !BoxTakesWheel(box, wheel->globalPosition().toPoint())) {
        QCoreApplication::sendEvent(FArea->viewport(), wheel);
        wheel->accept();
        return true;
      }
      break;
    }
    case QEvent::FocusIn: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (IsInPanel(widget) && IsKeyboardFocus(static_cast<QFocusEvent*>(event)->reason())) {
        // The whole field, not only its text cursor as ensureWidgetVisible takes
        // it for a number box, whose frame could then stay cut off.
        const QPoint middle = widget->mapTo(FArea->widget(), widget->rect().center());
        FArea->ensureVisible(middle.x(), middle.y(), 0, widget->height() / 2 + kFocusMargin);
      }
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vek
