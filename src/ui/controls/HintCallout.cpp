/*
 * Shows a hint callout for hovered controls and menu bar entries. Registering stores a fixed text
 * or a text key as a property on the control or action and installs this object as an event
 * filter. Enter, menu bar mouse moves, Leave and Hide events then drive OnMouseEnter and
 * OnMouseLeave. OnMouseEnter builds a hidden box below the hovered area, or above it when only
 * that fits, and starts a single-shot timer: its first timeout shows the box and its second
 * removes it. Guarded pointers track the one attached callout, so a deleted box or control leaves
 * them null.
 */
#include "ui/controls/HintCallout.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolBar>
#include <QVBoxLayout>

#include "language/Language.h"

namespace vek {
namespace {

// HintText reads the fixed text property first and falls back to the key.
constexpr const char* kHintKeyProperty = "hintKey";
constexpr const char* kHintTextProperty = "hintText";
// The pointer of the callout: its distance from the left edge, width and length.
constexpr int kCalloutOffset = 8;
constexpr int kPointerWidth = 16;
constexpr int kPointerLength = 8;

// White rounded box with a pointer towards the control and a soft shadow.
class TCalloutBox : public QWidget {
 public:
  TCalloutBox(QWidget* form, bool pointerUp) : QWidget(form), FPointerUp(pointerUp) {
    setObjectName("HintCallout");
    // Hovering and clicks pass through the box to the window beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(THintCallout::kWidth, THintCallout::kHeight);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(10);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 90));
    setGraphicsEffect(shadow);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel insets keep the 1-pixel border on pixel centres, and the pointer side gives
    // up kPointerLength pixels for the triangle.
    const QRectF box = QRectF(rect()).adjusted(0.5, FPointerUp ? kPointerLength : 0.5, -0.5,
                                               FPointerUp ? -0.5 : -kPointerLength);
    QPainterPath path;
    path.addRoundedRect(box, 4, 4);
    QPainterPath pointer;
    const double left = kCalloutOffset;
    if (FPointerUp) {
      // The triangle's base sits one pixel inside the box, so the union below gives a single
      // outline with no line across the base; the tip is at x 16, midway between 8 and 24.
      pointer.moveTo(left, box.top() + 1);
      pointer.lineTo(left + kPointerWidth / 2.0, 0.5);
      pointer.lineTo(left + kPointerWidth, box.top() + 1);
    } else {
      pointer.moveTo(left, box.bottom() - 1);
      pointer.lineTo(left + kPointerWidth / 2.0, height() - 0.5);
      pointer.lineTo(left + kPointerWidth, box.bottom() - 1);
    }
    pointer.closeSubpath();
    path = path.united(pointer);
    painter.setPen(QPen(QColor(0xB4, 0xB4, 0xB4), 1));
    painter.setBrush(Qt::white);
    painter.drawPath(path);
  }

 private:
  bool FPointerUp;
};

QRect ActionRect(QWidget* host, QAction* action) {
  if (auto* bar = qobject_cast<QMenuBar*>(host)) {
    return bar->actionGeometry(action);
  }
  return {};
}

QAction* ActionAt(QWidget* host, const QPoint& pos) {
  if (auto* bar = qobject_cast<QMenuBar*>(host)) {
    return bar->actionAt(pos);
  }
  return nullptr;
}

QString HintText(const QObject* object) {
  if (object == nullptr) {
    return {};
  }
  const QVariant text = object->property(kHintTextProperty);
  if (text.isValid()) {
    return text.toString();
  }
  const QString key = object->property(kHintKeyProperty).toString();
  // The key is translated when the hover starts, so the language current at that moment applies;
  // with neither property the text is empty, and OnMouseEnter ignores empty text.
  return key.isEmpty() ? QString() : QString::fromStdString(Language().PrintL(key.toStdString()));
}

}  // namespace

THintCallout::THintCallout(QObject* parent) : QObject(parent) {
  FTimer.setSingleShot(true);
  connect(&FTimer, &QTimer::timeout, this, &THintCallout::OnTimer);
}

THintCallout::~THintCallout() {
  // FCallout is a guarded pointer, so this is null once the window has already deleted the box.
  delete FCallout;
}

void THintCallout::Register(QWidget* control, const std::string& textKey) {
  if (control == nullptr) {
    return;
  }
  control->setProperty(kHintKeyProperty, QString::fromStdString(textKey));
  control->installEventFilter(this);
}

void THintCallout::RegisterText(QWidget* control, const QString& text) {
  if (control == nullptr) {
    return;
  }
  control->setProperty(kHintTextProperty, text);
  control->installEventFilter(this);
}

void THintCallout::Register(QAction* action, QWidget* host, const std::string& textKey) {
  if (action == nullptr || host == nullptr) {
    return;
  }
  // A tool bar shows the action as its own widget, which gets an ordinary control hint; a host
  // that is neither a tool bar nor a menu bar is ignored.
  if (auto* toolBar = qobject_cast<QToolBar*>(host)) {
    Register(toolBar->widgetForAction(action), textKey);
    return;
  }
  if (qobject_cast<QMenuBar*>(host) == nullptr) {
    return;
  }
  action->setProperty(kHintKeyProperty, QString::fromStdString(textKey));
  // Without mouse tracking, a menu bar sends MouseMove only while a button is held, and the filter
  // follows the bar's entries through MouseMove.
  host->setMouseTracking(true);
  host->installEventFilter(this);
}

void THintCallout::SetTimes(int showDelayMs, int displayTimeMs) {
  FShowDelayMs = showDelayMs;
  FDisplayTimeMs = displayTimeMs;
}

bool THintCallout::IsShown() const {
  return FCallout != nullptr && FCallout->isVisible();
}

QString THintCallout::Text() const {
  return FLabel != nullptr ? FLabel->text() : QString();
}

void THintCallout::OnMouseEnter(QWidget* control, const QRect& areaInControl, const QString& text) {
  Detach();
  FTimer.stop();
  if (control == nullptr || text.isEmpty()) {
    return;
  }
  QWidget* form = control->window();
  const QPoint topLeft = control->mapTo(form, areaInControl.topLeft());
  // Example: on an 800 x 600 window, an area at (700, 580) of height 20 gives x = clamp(700, 0,
  // 500) = 500. Below it, y = 602 would end at 662, past 600, while 580 - 2 - 60 = 518 fits, so
  // the callout goes above at y 518. It stays below when neither side fits.
  const int x = std::clamp(topLeft.x(), 0, std::max(0, form->width() - kWidth));
  int y = topLeft.y() + areaInControl.height() + kGap;
  const bool below = y + kHeight <= form->height() || topLeft.y() - kGap - kHeight < 0;
  if (!below) {
    y = topLeft.y() - kGap - kHeight;
  }
  auto* box = new TCalloutBox(form, below);
  auto* label = new QLabel(text, box);
  label->setObjectName("HintCalloutLabel");
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  label->setStyleSheet("color: black; background: transparent;");
  auto* layout = new QVBoxLayout(box);
  // The wider margin is on the pointer side, which keeps the label clear of the triangle.
  layout->setContentsMargins(5, below ? 10 : 2, 5, below ? 2 : 10);
  layout->addWidget(label);
  box->move(x, y);
  box->hide();
  FCallout = box;
  FLabel = label;
  FControl = control;
  FTimer.start(FShowDelayMs);
}

void THintCallout::OnMouseLeave() {
  FTimer.stop();
  Detach();
}

void THintCallout::OnLanguageChange() {
  OnMouseLeave();
}

void THintCallout::OnTimer() {
  FTimer.stop();
  if (FCallout == nullptr) {
    return;
  }
  // On the first timeout the box is shown and the timer restarts for the display time; on the
  // second the box is taken down.
  if (FCallout->isHidden()) {
    FCallout->show();
    FCallout->raise();
    FTimer.start(FDisplayTimeMs);
  } else {
    Detach();
  }
}

void THintCallout::Detach() {
  if (QWidget* box = FCallout) {
    // The pointers are cleared before hiding, so IsShown and Text already report no hint;
    // deleteLater defers the deletion to the event loop.
    FCallout = nullptr;
    FLabel = nullptr;
    box->hide();
    box->deleteLater();
  }
  FControl = nullptr;
  FAction = nullptr;
}

bool THintCallout::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr) {
    return false;
  }
  // A menu bar gets hints per entry from the mouse position; every other watched widget gets its
  // hint on Enter, over its whole rectangle.
  const bool isHost = qobject_cast<QMenuBar*>(widget) != nullptr;
  switch (event->type()) {
    case QEvent::Enter:
      if (!isHost) {
        OnMouseEnter(widget, widget->rect(), HintText(widget));
      }
      break;
    case QEvent::MouseMove:
      if (isHost) {
        QAction* action = ActionAt(widget, static_cast<QMouseEvent*>(event)->position().toPoint());
        if (action == nullptr || HintText(action).isEmpty()) {
          // Over a gap or an entry without a hint, the hint ends only if this bar owns it.
          if (FControl == widget) {
            OnMouseLeave();
          }
        } else if (FControl != widget || FAction != action) {
          OnMouseEnter(widget, ActionRect(widget, action), HintText(action));
          FAction = action;
        }
      }
      break;
    case QEvent::Leave:
    case QEvent::Hide:
      // Only the widget that owns the hint ends it, so a leave from another registered widget does
      // not cancel it.
      if (FControl == widget) {
        OnMouseLeave();
      }
      break;
    default:
      break;
  }
  return false;
}

THintCallout& HintCallout() {
  // The guarded pointer becomes null if the application deletes the callout, and the next call
  // then creates a new one.
  static QPointer<THintCallout> callout;
  if (callout == nullptr) {
    callout = new THintCallout(QCoreApplication::instance());
  }
  return *callout;
}

void RegisterHint(QWidget* control, const std::string& textKey) {
  HintCallout().Register(control, textKey);
}

}  // namespace vek
