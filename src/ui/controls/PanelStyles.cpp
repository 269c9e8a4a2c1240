/*
 * Looks up named panel styles in a fixed table and turns the match into a style sheet that applies
 * to one panel through its object name. The chosen name is kept as a dynamic property on the
 * panel, so it can be read back later. Label text colours are set through the palette, not through
 * style sheets.
 */
#include "ui/controls/PanelStyles.h"

#include <QLabel>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace vek {

namespace {

// Dynamic property that holds the name last passed to SetPanelStyle; PanelStyleName reads it back.
constexpr const char* kStyleProperty = "vekPanelStyle";

struct TPanelStyle {
  const char* Name;
  const char* Background;
  const char* Border;
  const char* Text;
};

constexpr TPanelStyle kPanelStyles[] = {
    {kPanelStyleGreen, "#3f9c35", "#2e7a27", "#ffffff"},
    {kPanelStyleOrange, "#f0a030", "#c47d16", "#000000"},
    {kPanelStyleRed, "#d0342c", "#a3241e", "#ffffff"},
    {kPanelHeadStyleWhite, "#ffffff", "#b4b4b4", "#000000"},
};

}  // namespace

// A linear search by name. The first matching entry's background is returned, and no match gives a
// default-constructed, invalid QColor.
QColor PanelStyleColor(const QString& styleName) {
  for (const TPanelStyle& style : kPanelStyles) {
    if (styleName == QLatin1String(style.Name)) {
      return QColor(QLatin1String(style.Background));
    }
  }
  return {};
}

void SetPanelStyle(QWidget* panel, const QString& styleName) {
  // Stored before the lookup, so an unknown name is remembered as well, even though its style
  // sheet is cleared below.
  panel->setProperty(kStyleProperty, styleName);
  for (const TPanelStyle& style : kPanelStyles) {
    if (styleName == QLatin1String(style.Name)) {
      const QString name = panel->objectName();
      // %1 is the panel's object name, so the rules reach only this panel and the QLabels inside
      // it. Those labels get the style's text colour over a transparent background.
      panel->setStyleSheet(
          QStringLiteral("#%1 { background-color: %2; border: 1px solid %3; border-radius: 4px; }"
                         " #%1 QLabel { color: %4; background: transparent; }")
              .arg(name, QLatin1String(style.Background), QLatin1String(style.Border),
                   QLatin1String(style.Text)));
      return;
    }
  }
  panel->setStyleSheet(QString());
}

QString PanelStyleName(const QWidget* panel) {
  return panel->property(kStyleProperty).toString();
}

// Sets WindowText in a copy of the label's palette, since that is the role a QLabel draws its text
// with.
void SetLabelColor(QLabel* label, QRgb color) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor::fromRgba(color));
  label->setPalette(palette);
}

QRgb LabelColor(const QLabel* label) {
  return label->palette().color(QPalette::WindowText).rgba();
}

}  // namespace vek
