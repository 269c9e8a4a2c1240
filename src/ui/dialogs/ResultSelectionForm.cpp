/*
 * Builds the modal dialog for choosing a result: a table with one row per variant of the result
 * table, a label naming the chosen variant, a passing-only filter, and the chosen row's proof
 * breakdown below a splitter. OnShowForm turns the bound TVEKResultTable into text lines with
 * BuildDataField, and FillGrid loads them after dropping any earlier choice. A click or a keyboard
 * move runs ShowChoice, which sets FShownVekStr and colours the label. SetSelectionByString does
 * the same for a key given from outside. OK copies the shown key into FSelectedVekStr only when
 * the table contains it.
 */
#include "ui/dialogs/ResultSelectionForm.h"

#include <string>

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/StandardFnc.h"
#include "engine/ProofBreakdown.h"
#include "engine/Vek.h"
#include "language/Language.h"
#include "ui/controls/PanelStyles.h"
#include "ui/controls/ProofBreakdown.h"
#include "ui/mainwindow/OperatorMaterial.h"

namespace vek {
namespace {

QString Text(const char* key) {
  return QString::fromStdString(Language().PrintL(key));
}

// Formats the value with two decimals through TStandardFnc::FloatToString.
QString Number(double value) {
  return QString::fromStdString(TStandardFnc::FloatToString(value, 2));
}

// The headers are the same in both languages.
constexpr const char* kHeaders[TForm2::kColumnCount] = {
    "VEK Type",  "Status",    "max. Auslastung [%]", "maßgebend",
    "Warnungen", "A_zd [kN]", "B_zd [kN]",           "B_xd [kN]"};
// The decisive proof gets the room its longer English titles need.
constexpr int kColumnWidths[TForm2::kColumnCount] = {150, 79, 120, 240, 120, 80, 80, 80};
// These are indexes into kHeaders: Status and Warnungen.
constexpr int kStatusColumn = 1;
constexpr int kWarningColumn = 4;
constexpr QSize kLogoSize(180, 40);
// The breakdown below the table needs room of its own.
constexpr int kBreakdownHeight = 300;

// Columns 2, 5, 6 and 7 hold the maximum workload and the three forces. FillGrid right-aligns them
// and gives them no tooltip.
bool IsNumberColumn(int column) {
  return column == 2 || column >= 5;
}

}  // namespace

// FVekModelResultDB starts at the form's own FOwnResultDB, so it is never null.
TForm2::TForm2(QWidget* parent)
    : QDialog(parent),
      ResultGrid(new QTableWidget(this)),
      LblResultSelectedAnchor(new QLabel(this)),
      Rectangle1(new QFrame(this)),
      LblResultVekResult(new QLabel(Rectangle1)),
      ImgTrevask(new QLabel(this)),
      ChBoxPassingOnly(new QCheckBox(this)),
      ProofBreakdownView(new TProofBreakdown(this)),
      BtOK(new QPushButton(this)),
      BtCancel(new QPushButton(this)),
      FVekModelResultDB(&FOwnResultDB) {
  setObjectName("Form2");
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  LblResultSelectedAnchor->setObjectName("LblResultSelectedAnchor");
  Rectangle1->setObjectName("Rectangle1");
  Rectangle1->setFrameShape(QFrame::NoFrame);
  Rectangle1->setAutoFillBackground(false);
  LblResultVekResult->setObjectName("LblResultVekResult");
  QFont chosenFont = LblResultVekResult->font();
  chosenFont.setBold(true);
  LblResultVekResult->setFont(chosenFont);
  auto* rectangleLayout = new QHBoxLayout(Rectangle1);
  rectangleLayout->setContentsMargins(4, 2, 4, 2);
  rectangleLayout->addWidget(LblResultVekResult);
  ImgTrevask->setObjectName("ImgTrevask");
  ImgTrevask->setPixmap(OperatorPicture(kMakerLogo, kLogoSize));

  ResultGrid->setObjectName("ResultGrid");
  ResultGrid->setColumnCount(kColumnCount);
  for (int column = 0; column < kColumnCount; ++column) {
    auto* header = new QTableWidgetItem(QString::fromUtf8(kHeaders[column]));
    ResultGrid->setHorizontalHeaderItem(column, header);
  }
  // A header never ends cut off, however narrow its column was meant to be.
  for (int column = 0; column < kColumnCount; ++column) {
    ResultGrid->setColumnWidth(
        column,
        qMax(kColumnWidths[column], ResultGrid->horizontalHeader()->sectionSizeHint(column)));
  }
  // Each row is the font's line height plus 8 pixels.
  ResultGrid->verticalHeader()->setDefaultSectionSize(ResultGrid->fontMetrics().height() + 8);
  ResultGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  ResultGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  ResultGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Columns can be dragged into a new order. CellText reads by logical column, so moving columns
  // does not change which cell is read.
  ResultGrid->horizontalHeader()->setSectionsMovable(true);
  ResultGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  ResultGrid->verticalHeader()->setVisible(false);
  // The slot takes the column first, so the lambda swaps the signal's arguments.
  connect(ResultGrid, &QTableWidget::cellClicked, this,
          [this](int row, int column) { ResultGridCellClick(column, row); });
  // Moving through the rows with the keyboard chooses as a click does.
  connect(ResultGrid, &QTableWidget::currentCellChanged, this,
          [this](int row, int column) { ResultGridCellClick(column, row); });

  ChBoxPassingOnly->setObjectName("ChBoxPassingOnly");
  // Toggling the box goes through SetPassingOnly, which then only filters.
  connect(ChBoxPassingOnly, &QCheckBox::toggled, this, &TForm2::SetPassingOnly);

  BtOK->setObjectName("BtOK");
  BtCancel->setObjectName("BtCancel");
  BtOK->setDefault(true);
  connect(BtOK, &QPushButton::clicked, this, &TForm2::BtOKClick);
  connect(BtCancel, &QPushButton::clicked, this, &TForm2::BtCancelClick);

  auto* top = new QHBoxLayout;
  top->addWidget(LblResultSelectedAnchor);
  top->addWidget(Rectangle1);
  top->addStretch(1);
  top->addWidget(ImgTrevask);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ChBoxPassingOnly);
  buttons->addStretch(1);
  buttons->addWidget(BtOK);
  buttons->addWidget(BtCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->setObjectName("ResultSplitter");
  splitter->addWidget(ResultGrid);
  splitter->addWidget(ProofBreakdownView);
  splitter->setChildrenCollapsible(false);
  layout->addWidget(splitter, 1);
  layout->addLayout(buttons);

  TranslationToFormObjects();
  // The window is taller by kBreakdownHeight. The splitter gives the table the client height less
  // 120 and gives the breakdown kBreakdownHeight.
  resize(kClientWidth, kClientHeight + kBreakdownHeight);
  splitter->setSizes({kClientHeight - 120, kBreakdownHeight});
}

void TForm2::TranslationToFormObjects() {
  setWindowTitle(Text("VekResultForm"));
  LblResultSelectedAnchor->setText(Text("LblResultSelectedAnchor"));
  // A shown variant key stays in the label; only the placeholder text is translated again.
  if (FShownVekStr.isEmpty()) {
    LblResultVekResult->setText(Text("LblResultVekResult"));
  }
  BtOK->setText(Text("BtOK"));
  BtCancel->setText(Text("BtCancel"));
  ChBoxPassingOnly->setText(Text("ChBoxPassingOnly"));
  ProofBreakdownView->TranslationToFormObjects();
}

void TForm2::SetVekModelResultDB(const TVEKResultTable* table) {
  // A null table falls back to FOwnResultDB, so BuildDataField and IsKeyOfTable can always
  // dereference the pointer.
  FVekModelResultDB = table != nullptr ? table : &FOwnResultDB;
}

void TForm2::OnShowForm() {
  FillGrid(ResultGrid, BuildDataField());
}

// Rows follow OrdinalKeys, with the columns in kHeaders order. Status is the translated RPass when
// IsAllProof is set and RFail otherwise.
TDataField TForm2::BuildDataField() const {
  TDataField dataField;
  const QString pass = Text("RPass");
  const QString fail = Text("RFail");
  for (const std::string& key : FVekModelResultDB->OrdinalKeys()) {
    const TVEKVariant& result = FVekModelResultDB->Get(key);
    dataField.push_back({QString::fromStdString(ShownVariantKey(key)),
                         result.IsAllProof ? pass : fail, Number(result.MaxWorkload),
                         QString::fromStdString(Language().PrintL(result.DecisiveProof)),
                         QString::fromStdString(GeoWarningText(result.GeoWarning)),
                         Number(result.A_zd_max), Number(result.B_zd_max),
                         Number(result.B_xd_max)});
  }
  if (dataField.empty()) {
    // An empty table still gives one blank row. Its key is empty, so IsKeyOfTable rejects it and
    // it can never be chosen.
    dataField.push_back(TDataLine{});
  }
  return dataField;
}

void TForm2::FillGrid(QTableWidget* grid, const TDataField& dataField) {
  // A new set of rows: nothing of the previous one stays chosen.
  ClearChoice();
  FSelectedVekStr.clear();
  // Updates are paused so the grid is not repainted for every item. Signals are blocked so that
  // filling the grid and clearing the current cell do not reach ShowChoice.
  grid->setUpdatesEnabled(false);
  {
    const QSignalBlocker blocker(grid);
    grid->clearSelection();
    grid->setRowCount(static_cast<int>(dataField.size()));
    for (int row = 0; row < static_cast<int>(dataField.size()); ++row) {
      for (int column = 0; column < kColumnCount; ++column) {
        auto* item = new QTableWidgetItem(dataField[row][column]);
        if (IsNumberColumn(column)) {
          item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        } else {
          // Text columns show their full text as a tooltip in case the column cuts it off.
          item->setToolTip(item->text());
        }
        grid->setItem(row, column, item);
      }
    }
    // With no current cell, nothing is chosen until a click or a keyboard move.
    grid->setCurrentCell(-1, -1);
  }
  grid->setUpdatesEnabled(true);
  // The checkbox keeps its state between fills, so the filter is applied to the new rows.
  ApplyFilter();
  FResultView = true;
}

void TForm2::SetPassingOnly(bool passingOnly) {
  // A call from outside with a value that differs from the box only sets the box. Its toggled
  // signal calls back with matching values, so the filter runs once. setChecked with an unchanged
  // value emits nothing.
  if (ChBoxPassingOnly->isChecked() != passingOnly) {
    ChBoxPassingOnly->setChecked(passingOnly);  // comes back here through toggled
    return;
  }
  ApplyFilter();
}

void TForm2::ApplyFilter() {
  const bool passingOnly = ChBoxPassingOnly->isChecked();
  const QString pass = Text("RPass");
  for (int row = 0; row < ResultGrid->rowCount(); ++row) {
    // A row is hidden only when the filter is on, the row's key is in the table, and its status is
    // not the pass text. The blank row of an empty table stays visible.
    ResultGrid->setRowHidden(
        row, passingOnly && IsKeyOfTable(CellText(row, 0)) && CellText(row, kStatusColumn) != pass);
  }
}

void TForm2::SetSelectionByString(const QString& key) {
  const QString pass = Text("RPass");
  int found = -1;
  // When several rows carry the key, the passing row is preferred.
  for (int row = 0; row < ResultGrid->rowCount() && found < 0; ++row) {
    if (CellText(row, 0) == key && CellText(row, kStatusColumn) == pass) {
      found = row;
    }
  }
  // An assigned variant that fails has only its fail row; it is still the one assigned.
  for (int row = 0; row < ResultGrid->rowCount() && found < 0; ++row) {
    if (CellText(row, 0) == key) {
      found = row;
    }
  }
  // A key the table does not contain clears the choice, the selection and FSelectedVekStr.
  if (found < 0 || !IsKeyOfTable(key)) {
    const QSignalBlocker blocker(ResultGrid);
    ResultGrid->clearSelection();
    ClearChoice();
    FSelectedVekStr.clear();
    return;
  }
  {
    const QSignalBlocker blocker(ResultGrid);
    // currentColumn is -1 when no cell is current, so the column is kept at 0 or more. Signals are
    // blocked so that ShowChoice runs only once, just below.
    ResultGrid->setCurrentCell(found, qMax(0, ResultGrid->currentColumn()));
  }
  ShowChoice(found);
  FSelectedVekStr = FShownVekStr;
}

void TForm2::ResultGridCellClick(int column, int row) {
  (void)column;
  ShowChoice(row);
}

void TForm2::BtOKClick() {
  // A key outside the table leaves FSelectedVekStr as it was: empty after FillGrid, or the key
  // SetSelectionByString set.
  if (IsKeyOfTable(FShownVekStr)) {
    FSelectedVekStr = FShownVekStr;
  }
  accept();
}

void TForm2::BtCancelClick() {
  reject();
}

void TForm2::ShowChoice(int row) {
  const QString key = CellText(row, 0);
  // The empty line of an empty table, or no row at all: nothing to choose.
  if (!IsKeyOfTable(key)) {
    return;
  }
  FShownVekStr = key;
  LblResultVekResult->setText(key);
  // Without FVek the label and its colour change, but the breakdown keeps its last content.
  if (FVek != nullptr) {
    ProofBreakdownView->ShowBreakdown(VariantBreakdown(*FVek, VariantKeyOf(key.toStdString())));
  }
  Rectangle1->setStyleSheet(QStringLiteral("#Rectangle1 { background: transparent; }"));
  // Fail wins over warning, and warning wins over pass. For example, a passing row with warning
  // text is coloured kColorWarning.
  QRgb color = kColorPass;
  if (CellText(row, kStatusColumn) == Text("RFail")) {
    color = kColorFail;
  } else if (!CellText(row, kWarningColumn).isEmpty()) {
    color = kColorWarning;
  }
  SetLabelColor(LblResultVekResult, color);
}

// FSelectedVekStr is left alone; the callers clear it themselves.
void TForm2::ClearChoice() {
  FShownVekStr.clear();
  ProofBreakdownView->Clear();
  LblResultVekResult->setText(Text("LblResultVekResult"));
  SetLabelColor(LblResultVekResult, kLabelColorBlack);
}

QString TForm2::CellText(int row, int column) const {
  const QTableWidgetItem* item = ResultGrid->item(row, column);
  // A missing item, for example at row -1, gives an empty string, which IsKeyOfTable rejects.
  return item != nullptr ? item->text() : QString();
}

bool TForm2::IsKeyOfTable(const QString& key) const {
  // An empty key is rejected before it is converted with VariantKeyOf and looked up in the bound
  // table.
  return !key.isEmpty() && FVekModelResultDB->Contains(VariantKeyOf(key.toStdString()));
}

}  // namespace vek
