/*
 * Project entries keep their quantity and type as members and mirror them as display strings in
 * custom item roles. The delegate paints only from those roles, so each setter rewrites its role
 * to keep the drawing current. The delegate draws the stock item background without text, then the
 * bold, elided name on the left and "Σ n" on the right of the first line, and an optional colour
 * square plus the type on the second. At checks the custom item type before casting a row back.
 */
#include "ui/controls/VekProjectListBoxItem.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>

namespace vek {
namespace {

constexpr int kPadding = 4;

}  // namespace

TVekProjectListBoxItem::TVekProjectListBoxItem(QListWidget* owner)
    : QListWidgetItem(owner, kItemType) {
  // Both line roles are set here, so a fresh item draws "Σ 0" and "N/A" before any setter runs.
  setData(kQuantityLineRole, QuantityLine());
  setData(kTypeLineRole, TypeLine());
}

void TVekProjectListBoxItem::SetQuantity(int quantity) {
  FQuantity = quantity;
  setData(kQuantityLineRole, QuantityLine());
}

void TVekProjectListBoxItem::SetType(const QString& inType) {
  FType = inType;
  RefreshType();
}

void TVekProjectListBoxItem::SetTypeColor(const QColor& color) {
  // An invalid colour clears the role, which paint reads as no outcome square.
  setData(kTypeColorRole, color.isValid() ? QVariant(color) : QVariant());
}

QColor TVekProjectListBoxItem::GetTypeColor() const {
  return data(kTypeColorRole).value<QColor>();
}

void TVekProjectListBoxItem::RefreshType() {
  setData(kTypeLineRole, TypeLine());
}

QString TVekProjectListBoxItem::QuantityLine() const {
  return QStringLiteral("Σ ") + QString::number(FQuantity);
}

QString TVekProjectListBoxItem::TypeLine() const {
  return FType;
}

TVekProjectListBoxItem* TVekProjectListBoxItem::At(const QListWidget* list, int row) {
  if (list == nullptr) {
    return nullptr;
  }
  QListWidgetItem* item = list->item(row);
  return item != nullptr && item->type() == kItemType ? static_cast<TVekProjectListBoxItem*>(item)
                                                      : nullptr;
}

void TVekProjectListBoxItem::InstallDelegate(QListWidget* list) {
  if (list != nullptr) {
    // The delegate is parented to list, so the list deletes it.
    list->setItemDelegate(new TVekProjectListDelegate(list));
  }
}

void TVekProjectListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  const QString name = opt.text;
  // With the text cleared, the style draws only the background, selection and focus; the name is
  // painted by hand below.
  opt.text.clear();
  const QWidget* widget = opt.widget;
  QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

  const bool selected = (opt.state & QStyle::State_Selected) != 0;
  const QColor textColour =
      opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
  const QRect area = opt.rect.adjusted(kPadding, kPadding / 2, -kPadding, -kPadding / 2);
  const int lineHeight = opt.fontMetrics.height();
  const QRect firstLine(area.left(), area.top(), area.width(), lineHeight);
  const QRect secondLine(area.left(), area.top() + lineHeight, area.width(), lineHeight);

  painter->save();
  painter->setPen(textColour);
  const QString quantity = index.data(TVekProjectListBoxItem::kQuantityLineRole).toString();
  // The name rectangle is narrowed by this width, so a long name is elided before it reaches the
  // number.
  const int quantityWidth = opt.fontMetrics.horizontalAdvance(quantity) + kPadding;
  painter->drawText(firstLine, Qt::AlignRight | Qt::AlignVCenter, quantity);
  QFont nameFont = opt.font;
  nameFont.setBold(true);
  painter->setFont(nameFont);
  const QRect nameRect = firstLine.adjusted(0, 0, -quantityWidth, 0);
  painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(nameFont).elidedText(name, Qt::ElideRight, nameRect.width()));
  painter->setFont(opt.font);
  QColor typeColour = textColour;
  if (!selected) {
    // An unselected type line uses the placeholder colour; a selected one keeps the highlighted
    // text colour for contrast.
    typeColour = opt.palette.color(QPalette::PlaceholderText);
  }
  QRect typeLine = secondLine;
  const QVariant outcome = index.data(TVekProjectListBoxItem::kTypeColorRole);
  if (outcome.isValid()) {
    // A square in the outcome's colour, as the result panel shows it.
    const int side = lineHeight / 2 + 2;
    const QRect mark(typeLine.left(), typeLine.center().y() - side / 2, side, side);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(outcome.value<QColor>());
    painter->setPen(outcome.value<QColor>().darker(130));
    painter->drawRoundedRect(mark, 2, 2);
    painter->setBrush(Qt::NoBrush);
    // mark.right() is the square's last pixel column, so the extra 1 starts the text a full
    // padding past it.
    typeLine.setLeft(mark.right() + kPadding + 1);
  }
  painter->setPen(typeColour);
  const QString type = index.data(TVekProjectListBoxItem::kTypeLineRole).toString();
  painter->drawText(typeLine, Qt::AlignLeft | Qt::AlignVCenter,
                    opt.fontMetrics.elidedText(type, Qt::ElideRight, typeLine.width()));
  painter->restore();
}

QSize TVekProjectListDelegate::sizeHint(const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  // The height is two text lines plus one padding, matching the area paint shrinks by kPadding / 2
  // at top and bottom; a font height of 16 gives 2 * 16 + 4 = 36 pixels.
  size.setHeight(2 * option.fontMetrics.height() + kPadding);
  return size;
}

}  // namespace vek
