/*
 * Builds a read-only table of wind pressures, with zones and their region groups across the top,
 * three building-height bands down the side, and one value cell per column and band. kColumns
 * fixes the column order and which regions share a column, and kHeights fixes the row order. The
 * constructor creates the labels in a grid, keeps the value cells in FCells by column and band,
 * and then calls TranslationToFormObjects. That call sets every text and, through FillCells, asks
 * TVek::IdentifyQp for each value. CellText reads a filled cell back for a zone, region and
 * height.
 */
#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/NumberFormat.h"
#include "core/RegionalSettings.h"
#include "core/StandardFnc.h"
#include "engine/Vek.h"
#include "language/Language.h"
#include "ui/dialogs/DetailInformationForms.h"
#include "ui/dialogs/MessageService.h"

namespace vek {
namespace {

using enum TVEKWindZone;
using enum TVEKRegion;
using enum TVEKBuildingHeight;

// One column of the table: the regions of a zone that share their pressures, and the
// label over its head.
struct TPressureColumn {
  TVEKWindZone Zone;
  std::vector<TVEKRegion> Regions;
  // LabelName is the label's object name and must differ per column, because
  // TranslationToFormObjects finds the label by it. TextKey is the language key, which several
  // columns share: the inland columns of zones 2 to 4 all show LblRegionInland.
  const char* LabelName;
  const char* TextKey;
};

// Columns in grid order, grouped by ascending zone. The zone head row counts each zone's entries
// as its span and places the groups one after another, so an entry out of zone order would put a
// zone number over the wrong columns.
const std::array<TPressureColumn, 8> kColumns = {{
    {WZ_1, {INLAND}, "LblRegionInland", "LblRegionInland"},
    {WZ_2, {INLAND}, "LblRegionInland2", "LblRegionInland"},
    {WZ_2,
     {BALTIC_SEA_COAST, BALTIC_SEA_ISLAND},
     "LblRegionCoastAndIslandBalticSea",
     "LblRegionCoastAndIslandBalticSea"},
    {WZ_3, {INLAND}, "LblRegionInland3", "LblRegionInland"},
    {WZ_3,
     {BALTIC_SEA_COAST, BALTIC_SEA_ISLAND},
     "LblRegionCoastAndIslandBalticSea2",
     "LblRegionCoastAndIslandBalticSea"},
    {WZ_4, {INLAND}, "LblRegionInland4", "LblRegionInland"},
    {WZ_4,
     {BALTIC_SEA_COAST, BALTIC_SEA_ISLAND, NORTH_SEA_COAST},
     "LblRegionCoastAndIslandBalticSeaAndCoastNorthSea",
     "LblRegionCoastAndIslandBalticSeaAndCoastNorthSea"},
    {WZ_4, {NORTH_SEA_ISLAND}, "LblRegionIslandNorthSea", "LblRegionIslandNorthSea"},
}};

// Row order of the value bands. kHeightTexts holds the row heads at the same indices, and
// FCells[c][h] uses the same h.
constexpr std::array<TVEKBuildingHeight, 3> kHeights = {
    LESS_THAN_OR_EQUAL_10, GREATER_THAN_10_LESS_THAN_18, GREATER_THAN_10_LESS_THAN_25};
const std::array<const char*, 3> kHeightTexts = {"h ≤ 10 m", "10 m < h ≤ 18 m", "18 m < h ≤ 25 m"};
constexpr int kPressureDecimals = 2;
// Rows 0 to 2 hold the zone numbers, the region heads and the band spanning the table, so the
// first height band is row 3.
constexpr int kFirstValueRow = 3;

QString Text(const char* key) {
  return DisplayText(QString::fromStdString(Language().PrintL(key)));
}

// Every table cell is a centred, word-wrapped label; style gives head cells their shaded
// background and value cells a white one.
QLabel* NewCell(QWidget* parent, const QString& name, const QString& style) {
  auto* cell = new QLabel(parent);
  cell->setObjectName(name);
  cell->setAlignment(Qt::AlignCenter);
  cell->setWordWrap(true);
  cell->setStyleSheet(style);
  return cell;
}

const QString kHeadStyle = QStringLiteral(
    "QLabel { border: 1px solid #7a8591; background: #e4eaf0; padding: 4px; font-weight: bold; }");
const QString kCellStyle =
    QStringLiteral("QLabel { border: 1px solid #7a8591; background: white; padding: 4px; }");

}  // namespace

TDetailInformationWindForm::TDetailInformationWindForm(QWidget* parent)
    : QDialog(parent), ImgWindPressureTable(new QWidget(this)), BtOK(new QPushButton(this)) {
  setObjectName(QStringLiteral("DetailInformationWindForm"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  ImgWindPressureTable->setObjectName(QStringLiteral("ImgWindPressureTable"));
  auto* grid = new QGridLayout(ImgWindPressureTable);
  grid->setSpacing(0);
  grid->setContentsMargins(0, 0, 0, 0);

  LblWindZone = NewCell(ImgWindPressureTable, QStringLiteral("LblWindZone"), kHeadStyle);
  // Column 0, rows 0 and 1: the corner head above the height column.
  grid->addWidget(LblWindZone, 0, 0, 2, 1);
  // The zone numbers over their columns, then the regions over each column head.
  for (int zone = 1, column = 0; zone <= 4; ++zone) {
    // Worked: zone 1 has one column, zone 2 two, zone 3 two and zone 4 three. The zone heads
    // therefore start at grid columns 1, 2, 4 and 6 with spans 1, 2, 2 and 3, because column
    // counts the value columns already used and grid column 0 holds the height heads. The match
    // compares each zone's integer value with 1 to 4.
    const auto span = static_cast<int>(std::count_if(
        kColumns.begin(), kColumns.end(),
        [zone](const TPressureColumn& c) { return static_cast<int>(c.Zone) == zone; }));
    grid->addWidget(
        NewCell(ImgWindPressureTable, QStringLiteral("LblZone%1").arg(zone), kHeadStyle), 0,
        column + 1, 1, span);
    // Reads back the label just placed in the grid to give it the zone number.
    qobject_cast<QLabel*>(grid->itemAtPosition(0, column + 1)->widget())
        ->setText(QString::number(zone));
    column += span;
  }
  for (std::size_t c = 0; c < kColumns.size(); ++c) {
    grid->addWidget(
        NewCell(ImgWindPressureTable, QString::fromLatin1(kColumns[c].LabelName), kHeadStyle), 1,
        static_cast<int>(c) + 1);
    // Equal stretch keeps all eight value columns the same width, while column 0 takes only what
    // the height texts need.
    grid->setColumnStretch(static_cast<int>(c) + 1, 1);
  }
  LblWindPressureAndHeight =
      NewCell(ImgWindPressureTable, QStringLiteral("LblWindPressureAndHeight"), kHeadStyle);
  // Spans the height column and all eight value columns.
  grid->addWidget(LblWindPressureAndHeight, 2, 0, 1, static_cast<int>(kColumns.size()) + 1);
  // One vector per column, filled below band by band, so FCells[c] ends with one cell per height
  // band in kHeights order.
  FCells.resize(kColumns.size());
  for (std::size_t h = 0; h < kHeights.size(); ++h) {
    const int row = kFirstValueRow + static_cast<int>(h);
    QLabel* band =
        NewCell(ImgWindPressureTable, QStringLiteral("LblHeight%1").arg(h + 1), kHeadStyle);
    band->setText(QString::fromUtf8(kHeightTexts[h]));
    grid->addWidget(band, row, 0);
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
      QLabel* cell =
          NewCell(ImgWindPressureTable, QStringLiteral("CellQp%1_%2").arg(c).arg(h), kCellStyle);
      grid->addWidget(cell, row, static_cast<int>(c) + 1);
      FCells[c].push_back(cell);
    }
  }

  BtOK->setObjectName(QStringLiteral("BtOK"));
  BtOK->setDefault(true);
  connect(BtOK, &QPushButton::clicked, this, &TDetailInformationWindForm::OnClickOK);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BtOK);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 16, 16, 16);
  layout->addWidget(ImgWindPressureTable);
  layout->addStretch(1);
  layout->addLayout(buttons);
  // Comes last because it needs every label created above.
  TranslationToFormObjects();
  resize(kClientWidth, kClientHeight);
}

void TDetailInformationWindForm::TranslationToFormObjects() {
  setWindowTitle(Text("DetailInformationWindForm"));
  LblWindZone->setText(Text("LblWindZone"));
  LblWindPressureAndHeight->setText(Text("LblWindPressureAndHeight"));
  for (const TPressureColumn& column : kColumns) {
    // findChild finds the label by the object name given in the constructor; its text comes from
    // TextKey.
    findChild<QLabel*>(QString::fromLatin1(column.LabelName))->setText(Text(column.TextKey));
  }
  BtOK->setText(Text("BtOK"));
  // The decimal separator and the note of a missing value follow the language too.
  FillCells();
}

void TDetailInformationWindForm::FillCells() {
  const std::string& separator = RegionalSettings().DecimalSeparator;
  for (std::size_t c = 0; c < kColumns.size(); ++c) {
    // The regions of a column share their values; the first one speaks for them.
    const TPressureColumn& column = kColumns[c];
    for (std::size_t h = 0; h < kHeights.size(); ++h) {
      // A null real from IdentifyQp means no fixed value, and the cell shows the site-specific
      // note instead. Any other value shows with two decimals and the regional decimal separator.
      const double qp = TVek::IdentifyQp(column.Zone, column.Regions.front(), kHeights[h]);
      FCells[c][h]->setText(TStandardFnc::IsNullReal(qp) ? Text("LblWindPressureSiteSpecific")
                                                         : QString::fromStdString(FormatFixed(
                                                               qp, kPressureDecimals, separator)));
    }
  }
}

// Worked: WZ_4, NORTH_SEA_COAST and the lowest band match column 6, the only zone 4 column listing
// that region, and band index 0, so the text of FCells[6][0] is returned. A region that no column
// of that zone lists, or a height outside kHeights, gives an empty string.
QString TDetailInformationWindForm::CellText(TVEKWindZone zone, TVEKRegion region,
                                             TVEKBuildingHeight height) const {
  const auto h = std::find(kHeights.begin(), kHeights.end(), height);
  for (std::size_t c = 0; c < kColumns.size(); ++c) {
    const TPressureColumn& column = kColumns[c];
    if (column.Zone == zone && h != kHeights.end() &&
        std::find(column.Regions.begin(), column.Regions.end(), region) != column.Regions.end()) {
      return FCells[c][static_cast<std::size_t>(h - kHeights.begin())]->text();
    }
  }
  return QString();
}

void TDetailInformationWindForm::OnClickOK() {
  close();
}

}  // namespace vek
