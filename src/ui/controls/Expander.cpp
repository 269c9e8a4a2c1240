/*
 * Makes a collapsible panel out of a header button and one content widget stacked without margins.
 * Clicking the header toggles the expanded state through SetExpanded, which swaps the arrow, shows
 * or hides the content and emits ExpandedChanged.
 */
#include "ui/controls/Expander.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace vek {

TExpander::TExpander(const QString& name, QWidget* content, QWidget* parent)
    : QWidget(parent), FHeader(new QToolButton(this)), FContent(content) {
  setObjectName(name);
  FHeader->setObjectName(name + QStringLiteral("Header"));
  FHeader->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // The down arrow matches the initial expanded state; SetExpanded changes the arrow only when the
  // state changes.
  FHeader->setArrowType(Qt::DownArrow);
  FHeader->setAutoRaise(true);
  FHeader->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  FHeader->setFocusPolicy(Qt::StrongFocus);
  FHeader->setStyleSheet(
      QStringLiteral("QToolButton { font-weight: bold; text-align: left; padding: 3px 4px;"
                     " background-color: #e4e8ee; border: none; border-bottom: 1px solid #c2c8d0; }"
                     "QToolButton:focus { background-color: #d3dcea; }"));
  // Focus given to the expander goes to the header, so keyboard focus lands on the button that
  // toggles the group.
  setFocusProxy(FHeader);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(FHeader);
  content->setParent(this);
  layout->addWidget(content);
  // Vertically the expander never grows past its size hint, so hiding the content lets it shrink
  // to the header.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

  connect(FHeader, &QToolButton::clicked, this, [this] { SetExpanded(!FIsExpanded); });
}

QString TExpander::Text() const {
  return FHeader->text();
}

void TExpander::SetText(const QString& text) {
  FHeader->setText(text);
}

void TExpander::SetExpanded(bool expanded) {
  // Setting the current state again changes nothing and emits no signal.
  if (expanded == FIsExpanded) {
    return;
  }
  FIsExpanded = expanded;
  FHeader->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
  FContent->setVisible(expanded);
  emit ExpandedChanged(expanded);
}

}  // namespace vek
