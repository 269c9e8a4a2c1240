/*
 * Fills a read-only five-column table from one variant's proof results. A bold heading above names
 * the variant and its overall outcome, and a wrapped label below lists geometry warnings.
 * ShowBreakdown clears everything first and then builds one row of items per proof; texts come
 * from the language lookup and numbers from TStandardFnc::FloatToString. The utilisation column
 * stores each ratio under kUtilisationRole, and a custom delegate reads it to draw a bar behind
 * the number. The read-back methods return the shown texts and fonts straight from the table
 * items.
 */
#include "ui/controls/ProofBreakdown.h"

#include <cmath>
#include <string>

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/StandardFnc.h"
#include "language/Language.h"

namespace vek {

namespace {

constexpr int kNumberDecimals = 2;
// Pixel widths in TColumn order; the last section also stretches to fill the grid's width.
constexpr int kColumnWidths[TProofBreakdown::kColumnCount] = {330, 200, 150, 80, 90};
constexpr const char* kHeaderKeys[TProofBreakdown::kColumnCount] = {
    "ProofBreakdownProof", "ProofBreakdownValues", "ProofBreakdownUtilisation",
    "ProofBreakdownStatus", "ProofBreakdownOffset"};

// The text of a language key in the current language.
QString Text(const char* key) {
  return QString::fromStdString(Language().PrintL(key));
}

QString Number(double value) {
  return QString::fromStdString(TStandardFnc::FloatToString(value, kNumberDecimals));
}

// The magnitude is formatted and the sign is added by hand. A negative offset gets the typographic
// minus, a positive one gets "+", and zero gets no sign.
QString OffsetText(double offset) {
  const QString number = QString::fromStdString(TStandardFnc::FloatToString(std::abs(offset), -1));
  if (offset > 0) {
    return QStringLiteral("+") + number;
  }
  return offset < 0 ? QStringLiteral("\u2212") + number : number;
}

// Rows that cannot be computed show an em dash. Utilisation rows show design value / resistance in
// N/mm², or nothing when either value is missing. All other rows show the existing value, the
// relation and the limit.
QString ValuesText(const TProofRow& row) {
  if (!row.IsComputable) {
    return QStringLiteral("\u2014");
  }
  if (row.IsUtilisation) {
    if (!row.DesignValue || !row.Resistance) {
      return QString();
    }
    return Number(*row.DesignValue) + QStringLiteral(" / ") + Number(*row.Resistance) +
           QStringLiteral(" N/mm\u00B2");
  }
  QString relation = QString::fromStdString(row.Operator);
  // The two-character operators are shown as ≤ and ≥; any other operator string is shown
  // unchanged.
  if (row.Operator == "<=") {
    relation = QStringLiteral("\u2264");
  } else if (row.Operator == ">=") {
    relation = QStringLiteral("\u2265");
  }
  return Number(row.Existing) + QLatin1Char(' ') + relation + QLatin1Char(' ') + Number(row.Limit);
}

// Paints the utilisation's bar behind its number: green up to 100 %, red above, full
// from 100 % on.
class TUtilisationBarDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // Only cells that carry kUtilisationRole get a bar; all others go straight to the default
    // painting.
    const QVariant ratio = index.data(TProofBreakdown::kUtilisationRole);
    if (ratio.isValid()) {
      const double value = ratio.toDouble();
      const QRect area = option.rect.adjusted(2, 3, -2, -3);
      // The ratio is clamped to 0..1 for the bar's length, but the colour uses the raw value. In a
      // 100-pixel area, 0.73 fills 73 pixels in the pass colour, and 1.2 fills all 100 in the fail
      // colour.
      const double filled = value > 1.0 ? 1.0 : (value > 0 ? value : 0.0);
      QRect bar = area;
      bar.setWidth(static_cast<int>(area.width() * filled));
      painter->save();
      painter->fillRect(area, QColor(0xFFEEEEEE));
      painter->fillRect(bar, QColor(value > 1.0 ? TProofBreakdown::kBarColorFail
                                                : TProofBreakdown::kBarColorPass));
      painter->restore();
    }
    QStyleOptionViewItem opt = option;
    // Clearing the background brush stops the base painting from covering the bar; the base class
    // then draws the number on top.
    opt.backgroundBrush = Qt::NoBrush;
    QStyledItemDelegate::paint(painter, opt, index);
  }
};

}  // namespace

TProofBreakdown::TProofBreakdown(QWidget* parent)
    : QWidget(parent),
      FLblVariant(new QLabel(this)),
      FGrid(new QTableWidget(this)),
      FLblWarnings(new QLabel(this)) {
  setObjectName(QStringLiteral("ProofBreakdown"));
  FLblVariant->setObjectName(QStringLiteral("LblBreakdownVariant"));
  QFont bold = FLblVariant->font();
  bold.setBold(true);
  FLblVariant->setFont(bold);
  FLblWarnings->setObjectName(QStringLiteral("LblBreakdownWarnings"));
  FLblWarnings->setWordWrap(true);
  FGrid->setObjectName(QStringLiteral("ProofBreakdownGrid"));
  FGrid->setColumnCount(kColumnCount);
  // A pure display: no editing, no selection and no keyboard focus.
  FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FGrid->setSelectionMode(QAbstractItemView::NoSelection);
  FGrid->setFocusPolicy(Qt::NoFocus);
  FGrid->verticalHeader()->setVisible(false);
  FGrid->verticalHeader()->setDefaultSectionSize(FGrid->fontMetrics().height() + 6);
  FGrid->horizontalHeader()->setStretchLastSection(true);
  for (int column = 0; column < kColumnCount; ++column) {
    FGrid->setColumnWidth(column, kColumnWidths[column]);
  }
  // The delegate is parented to the grid, which deletes it.
  FGrid->setItemDelegateForColumn(kUtilisation, new TUtilisationBarDelegate(FGrid));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(FLblVariant);
  layout->addWidget(FGrid, 1);
  layout->addWidget(FLblWarnings);
  // Headers are set before the first breakdown. Clear then leaves the grid empty and the warnings
  // label hidden.
  TranslationToFormObjects();
  Clear();
}

void TProofBreakdown::TranslationToFormObjects() {
  QStringList headers;
  for (const char* key : kHeaderKeys) {
    headers << Text(key);
  }
  FGrid->setHorizontalHeaderLabels(headers);
}

void TProofBreakdown::Clear() {
  FLblVariant->clear();
  FLblWarnings->clear();
  FLblWarnings->setVisible(false);
  FGrid->setRowCount(0);
}

void TProofBreakdown::ShowBreakdown(const TVariantProofs& proofs) {
  // Clearing first drops the previous variant's rows and warnings, so an empty key leaves an empty
  // view.
  Clear();
  if (proofs.Key.empty()) {
    return;
  }
  const QString pass = Text("RPass");
  const QString fail = Text("RFail");
  // The heading is the shown form of the variant key, an en dash, and the pass or fail text for
  // the whole variant.
  FLblVariant->setText(QString::fromStdString(ShownVariantKey(proofs.Key)) +
                       QStringLiteral(" \u2013 ") + (proofs.IsAllProof ? pass : fail));
  // The warnings label appears only when the engine reported geometry warnings.
  if (!proofs.GeoWarningText.empty()) {
    FLblWarnings->setText(Text("ProofBreakdownWarnings") +
                          QString::fromStdString(proofs.GeoWarningText));
    FLblWarnings->setVisible(true);
  }
  // The row count is set before filling, so setItem has cells to fill.
  FGrid->setRowCount(static_cast<int>(proofs.Rows.size()));
  for (int r = 0; r < static_cast<int>(proofs.Rows.size()); ++r) {
    const TProofRow& row = proofs.Rows[static_cast<std::size_t>(r)];
    QString title = QString::fromStdString(row.Title);
    // The decisive proof's title gets a leading triangle and the translated "decisive" note in
    // brackets; all of its cells are made bold below.
    if (row.IsDecisive) {
      title = QStringLiteral("\u25B6 ") + title + QStringLiteral(" (") +
              Text("ProofBreakdownDecisive") + QLatin1Char(')');
    }
    QString utilisation;
    // A row that cannot be computed says so in this column, while a computable row without
    // utilisation leaves it empty.
    if (!row.IsComputable) {
      utilisation = Text("ProofNotComputable");
    } else if (row.IsUtilisation) {
      utilisation = Number(row.UtilisationPercent);
    }
    const QString cells[kColumnCount] = {title, ValuesText(row), utilisation,
                                         row.IsProof ? pass : fail,
                                         row.OffsetMm ? OffsetText(*row.OffsetMm) : QString()};
    for (int column = 0; column < kColumnCount; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      // Numbers are right-aligned. The title stays left-aligned and carries a tooltip, because its
      // fixed column width can cut off long titles.
      if (column != kTitle) {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      } else {
        item->setToolTip(cells[column]);
      }
      if (row.IsDecisive) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
      }
      // A failed status is drawn in the bar's fail colour.
      if (column == kStatus && !row.IsProof) {
        item->setForeground(QColor(kBarColorFail));
      }
      // This is the same condition under which the utilisation number is shown, so a bar never
      // appears in an empty or "not computable" cell.
      if (column == kUtilisation && row.IsUtilisation && row.IsComputable) {
        item->setData(kUtilisationRole, row.Utilisation);
      }
      // The grid takes ownership of each item.
      FGrid->setItem(r, column, item);
    }
  }
}

int TProofBreakdown::RowCount() const {
  return FGrid->rowCount();
}

// A cell without an item reads as empty text.
QString TProofBreakdown::CellText(int row, int column) const {
  const QTableWidgetItem* item = FGrid->item(row, column);
  return item != nullptr ? item->text() : QString();
}

// Boldness is read from the title cell, which is bold exactly when the row is decisive.
bool TProofBreakdown::IsRowBold(int row) const {
  const QTableWidgetItem* item = FGrid->item(row, kTitle);
  return item != nullptr && item->font().bold();
}

QString TProofBreakdown::WarningText() const {
  return FLblWarnings->isVisible() || !FLblWarnings->text().isEmpty() ? FLblWarnings->text()
                                                                      : QString();
}

}  // namespace vek
