// Layout of the anchor group.
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/controls/PanelStyles.h"
#include "ui/mainwindow/MainForm.h"
#include "ui/mainwindow/MainFormBuild.h"

namespace vek {

using namespace mainform;

namespace {

// The section of the special anchor, one edit each, in the order of its record.
struct TSpecialSizeField {
  // Forms the object names: "EditAnchor" plus the suffix for the edit, and
  // "LblAnchor<suffix>Symbol1" and "LblAnchor<suffix>Measure" for its labels. The "L_ws" entry is
  // the exception.
  const char* Suffix;
  // Rich text with HTML entities and sub tags, read as UTF-8 for the symbol label.
  const char* Symbol;
  // Read as UTF-8; null leaves the unit label with an empty text.
  const char* Unit;
};

// Each entry's position sets where its edit sits in the grid and its index in SpecialSizeEdits,
// and index 3 must stay the "T" entry because EditAnchorT is taken from it. The array is sized by
// kSpecialSizeEditCount, so it cannot hold more entries than that count.
constexpr TSpecialSizeField kSpecialSizeFields[TMainForm::kSpecialSizeEditCount] = {
    {"H", "h", "mm"},
    {"B", "b", "mm"},
    {"B2", "b<sub>2</sub>", "mm"},
    {"T", "t", "mm"},
    {"R", "r", "mm"},
    {"C_nom_i", "c<sub>nom,i</sub>", "mm"},
    {"C_nom_e", "c<sub>nom,e</sub>", "mm"},
    {"Phi", "&Oslash;", "mm"},
    {"I", "i", "mm"},
    {"O", "o", "mm"},
    {"D_con", "d<sub>con</sub>", "mm"},
    {"El_con", "&#8467;<sub>con</sub>", "mm"},
    {"A", "a", "mm"},
    {"D_1", "d<sub>1</sub>", "mm"},
    {"A_Sp_S", "A<sub>Sp,S</sub>", "mm²"},
    {"D_w", "d<sub>w</sub>", "mm"},
    {"A_sp", "a<sub>sp</sub>", "mm"},
    {"B_sp", "b<sub>sp</sub>", "mm"},
    {"A_tp", "a<sub>tp</sub>", "mm"},
    {"T_tp", "t<sub>tp</sub>", "mm"},
    {"D_s", "d<sub>s</sub>", "mm"},
    {"S", "s", "mm"},
    {"N_t", "n<sub>t</sub>", nullptr},  // a count: the unit text is translated
    {"H_t", "h<sub>t</sub>", "mm"},
    {"B_t", "b<sub>t</sub>", "mm"},
    {"T_t", "t<sub>t</sub>", "mm"},
    {"G_t", "g<sub>t</sub>", "mm"},
    {"C_t", "c<sub>t</sub>", "mm"},
    {"El_t", "&#8467;<sub>t</sub>", "mm"},
    {"L_t", "L<sub>t</sub>", "mm"},
    {"S_t_t_t", "s<sub>t,t,t</sub>", "mm"},
    {"D_L", "d<sub>L</sub>", "mm"},
    {"D_J", "d<sub>J</sub>", "mm"},
    {"L_ws", "&#8467;<sub>ws</sub>", "mm"},
};

// Fixed pixel width given to every special-size edit, so both columns of edits line up.
constexpr int kSpecialSizeEditWidth = 64;

// Zero margins and spacing let the sub-panels stack flush; CreateAnchorPanel then overrides the
// outer margins.
QVBoxLayout* MakeGroupLayout(QWidget* panel) {
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return layout;
}

}  // namespace

QWidget* TMainForm::CreateAnchorPanel() {
  // The outer panel gets no parent here; it is handed back to the caller, which must place it.
  PanelPSMAnchor = MakePanel(nullptr, QStringLiteral("PanelPSMAnchor"));
  QVBoxLayout* layout = MakeGroupLayout(PanelPSMAnchor);
  // The content height is the sum of the visible panels plus 30 (see PanelContentHeight).
  layout->setContentsMargins(0, 6, 0, 24);

  QWidget* size = MakePanel(PanelPSMAnchor, QStringLiteral("PanelAnchorSize"));
  QGridLayout* sizeGrid = MakeInputGrid(size);
  sizeGrid->setContentsMargins(8, 2, 8, 2);
  // Row 0 has an empty text and is named "Automatic"; rows 1 to 8 are the sizes. Index 0 is
  // selected at the start.
  CBoxAnchorSize = MakeComboBox(
      size, QStringLiteral("CBoxAnchorSize"),
      {QString(), QStringLiteral("VEK - 1"), QStringLiteral("VEK - 2"), QStringLiteral("VEK - 3"),
       QStringLiteral("VEK - 4"), QStringLiteral("VEK - 5"), QStringLiteral("VEK - 6"),
       QStringLiteral("VEK - 7"), QStringLiteral("VEK - 8")},
      0);
  // Names are paired with the items by position, so both lists must keep the same length and
  // order.
  SetItemNames(
      CBoxAnchorSize,
      {QStringLiteral("LBoxItemAnchorSizeAutomatic"), QStringLiteral("LBoxItemAnchorSizeVEK1"),
       QStringLiteral("LBoxItemAnchorSizeVEK2"), QStringLiteral("LBoxItemAnchorSizeVEK3"),
       QStringLiteral("LBoxItemAnchorSizeVEK4"), QStringLiteral("LBoxItemAnchorSizeVEK5"),
       QStringLiteral("LBoxItemAnchorSizeVEK6"), QStringLiteral("LBoxItemAnchorSizeVEK7"),
       QStringLiteral("LBoxItemAnchorSizeVEK8")});
  AddComboRow(sizeGrid, MakeLabel(size, QStringLiteral("LblAnchorSize")), CBoxAnchorSize);
  layout->addWidget(size);

  PanelAnchorSpecialSize = MakePanel(PanelPSMAnchor, QStringLiteral("PanelAnchorSpecialSize"));
  auto* special = new QGridLayout(PanelAnchorSpecialSize);
  special->setContentsMargins(8, 4, 8, 4);
  special->setHorizontalSpacing(4);
  special->setVerticalSpacing(3);
  // The heading fills row 0 across all seven columns: symbol, edit and unit at 0 to 2, a spacer at
  // 3, then symbol, edit and unit at 4 to 6.
  special->addWidget(MakeHeading(PanelAnchorSpecialSize, QStringLiteral("LblAnchorSpecialSize")), 0,
                     0, 1, 7);
  // Column 3 is at least 12 wide and takes all the extra width, which pushes the two halves apart.
  special->setColumnMinimumWidth(3, 12);
  special->setColumnStretch(3, 1);
  // Rounded-up half. With 34 fields, half is 17: entries 0 to 16 fill rows 1 to 17 of the left
  // half, and entries 17 to 33 fill rows 1 to 17 of the right half. With an odd count, the right
  // half is one row shorter.
  const int half = (kSpecialSizeEditCount + 1) / 2;
  for (int i = 0; i < kSpecialSizeEditCount; ++i) {
    const TSpecialSizeField& field = kSpecialSizeFields[i];
    const QString suffix = QString::fromLatin1(field.Suffix);
    // The pattern would give "LblAnchorL_wsSymbol1", so this one entry is given the names "Label2"
    // and "Label3" instead.
    const bool isLws = suffix == QLatin1String("L_ws");
    // The weld-seam length has labels of its own names.
    QLabel* symbol = MakeSymbol(
        PanelAnchorSpecialSize,
        isLws ? QStringLiteral("Label2") : QStringLiteral("LblAnchor%1Symbol1").arg(suffix),
        QString::fromUtf8(field.Symbol));
    QLineEdit* edit = MakeNumberEdit(PanelAnchorSpecialSize, QStringLiteral("EditAnchor") + suffix);
    edit->setFixedWidth(kSpecialSizeEditWidth);
    QLabel* unit = MakeUnit(
        PanelAnchorSpecialSize,
        isLws ? QStringLiteral("Label3") : QStringLiteral("LblAnchor%1Measure").arg(suffix),
        field.Unit != nullptr ? QString::fromUtf8(field.Unit) : QString());
    SpecialSizeEdits[static_cast<std::size_t>(i)] = edit;
    // Rows start at 1 because row 0 holds the heading.
    const int row = 1 + i % half;
    const int column = i < half ? 0 : 4;
    special->addWidget(symbol, row, column);
    special->addWidget(edit, row, column + 1);
    special->addWidget(unit, row, column + 2);
  }
  // An alias into the array by position, so reordering kSpecialSizeFields changes which edit this
  // refers to.
  EditAnchorT = SpecialSizeEdits[3];
  layout->addWidget(PanelAnchorSpecialSize);

  QWidget* length = MakePanel(PanelPSMAnchor, QStringLiteral("PanelAnchorLength"));
  QGridLayout* lengthGrid = MakeInputGrid(length);
  lengthGrid->setContentsMargins(8, 2, 8, 2);
  // Both item texts are empty here; the two rows are named "Automatic" and "NonStandard" by
  // position.
  CBoxAnchorLength =
      MakeComboBox(length, QStringLiteral("CBoxAnchorLength"), {QString(), QString()}, 0);
  SetItemNames(CBoxAnchorLength, {QStringLiteral("LBoxItemAnchorLengthAutomatic"),
                                  QStringLiteral("LBoxItemAnchorNonStandard")});
  AddComboRow(lengthGrid, MakeLabel(length, QStringLiteral("LblAnchorLength")), CBoxAnchorLength);
  layout->addWidget(length);

  PanelAnchorSpecialLength = MakePanel(PanelPSMAnchor, QStringLiteral("PanelAnchorSpecialLength"));
  QGridLayout* specialLengthGrid = MakeInputGrid(PanelAnchorSpecialLength);
  specialLengthGrid->setContentsMargins(8, 2, 8, 2);
  AnchorLengthNumBx =
      MakeSpinBox(PanelAnchorSpecialLength, QStringLiteral("AnchorLengthNumBx"), 100, 950, 100);
  AddInputRow(specialLengthGrid,
              MakeLabel(PanelAnchorSpecialLength, QStringLiteral("LblAnchorSpecialLength")),
              MakeSymbol(PanelAnchorSpecialLength, QStringLiteral("LblAnchorSpecialLengthSymbol"),
                         QStringLiteral("L")),
              AnchorLengthNumBx,
              MakeUnit(PanelAnchorSpecialLength, QStringLiteral("LblAnchorSpecialLengthMeasure"),
                       QStringLiteral("mm")));
  layout->addWidget(PanelAnchorSpecialLength);

  QWidget* kind = MakePanel(PanelPSMAnchor, QStringLiteral("PanelAnchorKind"));
  QGridLayout* kindGrid = MakeInputGrid(kind);
  kindGrid->setContentsMargins(8, 2, 8, 2);
  CBoxAnchorVersion = MakeComboBox(kind, QStringLiteral("CBoxAnchorVersion"),
                                   {QStringLiteral("Normal"), QStringLiteral("Attika")}, 0);
  AddComboRow(kindGrid, MakeLabel(kind, QStringLiteral("LblAnchorVersion")), CBoxAnchorVersion);
  CBoxAnchorAdjustable =
      MakeComboBox(kind, QStringLiteral("CBoxAnchorAdjustable"), {QString(), QString()}, 0);
  SetItemNames(CBoxAnchorAdjustable,
               {QStringLiteral("LBoxItemNonAdjustable"), QStringLiteral("LBoxItemAdjustable")});
  AddComboRow(kindGrid, MakeLabel(kind, QStringLiteral("LblAnchorModality")), CBoxAnchorAdjustable);
  // Index 1, the stainless B500NR, is selected at the start, unlike the other combos, which start
  // at 0.
  CBoxAnchorReinforcement =
      MakeComboBox(kind, QStringLiteral("CBoxAnchorReinforcement"),
                   {QStringLiteral("B500B"), QStringLiteral("B500NR (rostfrei)")}, 1);
  AddComboRow(kindGrid, MakeLabel(kind, QStringLiteral("LblAnchorReinforcement")),
              CBoxAnchorReinforcement);
  layout->addWidget(kind);
  return PanelPSMAnchor;
}

}  // namespace vek
