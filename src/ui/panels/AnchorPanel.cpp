/*
 * Builds the anchor group as a vertical stack of five sections: size, the special anchor's
 * section, length, special length and kind. Each Create method appends to the layout the
 * constructor installed, so the order of the three calls fixes the order from top to bottom. The
 * two special sections start hidden, and ResizeGroup sets the group's height from whichever
 * sections are visible. The special anchor's 34 edits come from a table in stored order and land
 * in FSpecialSizeEdits in that same order, and FEditAnchorT is taken from that array. The
 * constructor connects each control to a change handler that reads the control's state itself.
 */
#include "ui/panels/AnchorPanel.h"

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
#include "ui/mainwindow/MainFormBuild.h"

namespace vek {

using namespace mainform;

namespace {

// The section of the special anchor, one edit each, in the order of its record.
struct TSpecialSizeField {
  // Forms the edit's object name "EditAnchor" + Suffix and the names of its labels.
  const char* Suffix;
  // Rich text shown in the symbol label.
  const char* Symbol;
  // nullptr gives an empty unit text.
  const char* Unit;
};

// Index i of this table fills FSpecialSizeEdits[i], which is matched with the stored field of the
// same index. Reordering entries therefore changes which value each edit shows and writes, and
// FEditAnchorT (index 3, "T") must follow the change.
constexpr TSpecialSizeField kSpecialSizeFields[TAnchorPanel::kSpecialSizeEditCount] = {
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

// A fixed pixel width, so the edits of both columns line up.
constexpr int kSpecialSizeEditWidth = 64;

// Zero margins and spacing; the constructor then sets its own vertical margins.
QVBoxLayout* MakeGroupLayout(QWidget* panel) {
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return layout;
}

}  // namespace

// FHost is kept as a reference, so the host must outlive the panel.
TAnchorPanel::TAnchorPanel(TInputHost& host, QWidget* parent) : QWidget(parent), FHost(host) {
  setObjectName(QStringLiteral("PanelPSMAnchor"));
  QVBoxLayout* layout = MakeGroupLayout(this);
  // The content height is the sum of the visible panels plus 30 (see ResizeGroup).
  layout->setContentsMargins(0, 6, 0, 24);
  // These run after the layout exists, because each one fetches it through this->layout().
  CreateSizeSections();
  CreateLengthSections();
  CreateKindSection();
  // These stay hidden until the size box picks the non-standard entry or the length box picks the
  // special length.
  FPanelAnchorSpecialSize->setVisible(false);
  FPanelAnchorSpecialLength->setVisible(false);

  // The handlers ignore the new index and read currentIndex themselves, so one adapter serves
  // every combo.
  const auto onIndex = [this](QComboBox* combo, void (TAnchorPanel::*handler)()) {
    connect(combo, &QComboBox::currentIndexChanged, this, [this, handler] { (this->*handler)(); });
  };
  onIndex(FCBoxAnchorSize, &TAnchorPanel::OnChangeAnchorSize);
  onIndex(FCBoxAnchorLength, &TAnchorPanel::OnChangeAnchorLength);
  connect(FAnchorLengthNumBx, &QSpinBox::valueChanged, this,
          [this] { OnChangeAnchorSpecialLength(); });
  onIndex(FCBoxAnchorVersion, &TAnchorPanel::OnChangeAnchorVersion);
  onIndex(FCBoxAnchorAdjustable, &TAnchorPanel::OnChangeAnchorAdjustable);
  onIndex(FCBoxAnchorReinforcement, &TAnchorPanel::OnChangeAnchorRebar);
}

void TAnchorPanel::CreateSizeSections() {
  // The static_cast relies on the constructor having installed a QVBoxLayout.
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  QWidget* size = MakePanel(this, QStringLiteral("PanelAnchorSize"));
  QGridLayout* sizeGrid = MakeInputGrid(size);
  sizeGrid->setContentsMargins(8, 2, 8, 2);
  // Entry 0 is the empty "automatic" entry. Entries 1 to 8 are the model numbers the handlers pass
  // to SetModel, and OfferNonStandardSize may append entry 9.
  FCBoxAnchorSize = MakeComboBox(
      size, QStringLiteral("CBoxAnchorSize"),
      {QString(), QStringLiteral("VEK - 1"), QStringLiteral("VEK - 2"), QStringLiteral("VEK - 3"),
       QStringLiteral("VEK - 4"), QStringLiteral("VEK - 5"), QStringLiteral("VEK - 6"),
       QStringLiteral("VEK - 7"), QStringLiteral("VEK - 8")},
      0);
  SetItemNames(
      FCBoxAnchorSize,
      {QStringLiteral("LBoxItemAnchorSizeAutomatic"), QStringLiteral("LBoxItemAnchorSizeVEK1"),
       QStringLiteral("LBoxItemAnchorSizeVEK2"), QStringLiteral("LBoxItemAnchorSizeVEK3"),
       QStringLiteral("LBoxItemAnchorSizeVEK4"), QStringLiteral("LBoxItemAnchorSizeVEK5"),
       QStringLiteral("LBoxItemAnchorSizeVEK6"), QStringLiteral("LBoxItemAnchorSizeVEK7"),
       QStringLiteral("LBoxItemAnchorSizeVEK8")});
  AddComboRow(sizeGrid, MakeLabel(size, QStringLiteral("LblAnchorSize")), FCBoxAnchorSize);
  layout->addWidget(size);

  FPanelAnchorSpecialSize = MakePanel(this, QStringLiteral("PanelAnchorSpecialSize"));
  auto* special = new QGridLayout(FPanelAnchorSpecialSize);
  special->setContentsMargins(8, 4, 8, 4);
  special->setHorizontalSpacing(4);
  special->setVerticalSpacing(3);
  // The heading spans all seven columns: symbol, edit and unit in columns 0–2, a gap in column 3,
  // and symbol, edit and unit in columns 4–6.
  special->addWidget(MakeHeading(FPanelAnchorSpecialSize, QStringLiteral("LblAnchorSpecialSize")),
                     0, 0, 1, 7);
  // The gap column is at least 12 px wide and takes up any extra width between the two halves.
  special->setColumnMinimumWidth(3, 12);
  special->setColumnStretch(3, 1);
  // Rounds up: 34 gives 17 rows per column; with an odd count the left column would hold the extra
  // edit.
  const int half = (kSpecialSizeEditCount + 1) / 2;
  for (int i = 0; i < kSpecialSizeEditCount; ++i) {
    const TSpecialSizeField& field = kSpecialSizeFields[i];
    const QString suffix = QString::fromLatin1(field.Suffix);
    const bool isLws = suffix == QLatin1String("L_ws");
    // The weld-seam length has labels of its own names.
    QLabel* symbol = MakeSymbol(
        FPanelAnchorSpecialSize,
        isLws ? QStringLiteral("Label2") : QStringLiteral("LblAnchor%1Symbol1").arg(suffix),
        QString::fromUtf8(field.Symbol));
    QLineEdit* edit =
        MakeNumberEdit(FPanelAnchorSpecialSize, QStringLiteral("EditAnchor") + suffix);
    edit->setFixedWidth(kSpecialSizeEditWidth);
    QLabel* unit = MakeUnit(
        FPanelAnchorSpecialSize,
        isLws ? QStringLiteral("Label3") : QStringLiteral("LblAnchor%1Measure").arg(suffix),
        field.Unit != nullptr ? QString::fromUtf8(field.Unit) : QString());
    FSpecialSizeEdits[static_cast<std::size_t>(i)] = edit;
    // Example with half 17: i = 0 goes to row 1, column 0; i = 16 to row 17, column 0; i = 17 to
    // row 1, column 4. Row 0 holds the heading.
    const int row = 1 + i % half;
    const int column = i < half ? 0 : 4;
    special->addWidget(symbol, row, column);
    special->addWidget(edit, row, column + 1);
    special->addWidget(unit, row, column + 2);
  }
  // Index 3 is the "T" entry of the table; OnSpecialSizeEdited compares edits against this
  // pointer.
  FEditAnchorT = FSpecialSizeEdits[3];
  layout->addWidget(FPanelAnchorSpecialSize);
}

void TAnchorPanel::CreateLengthSections() {
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  QWidget* length = MakePanel(this, QStringLiteral("PanelAnchorLength"));
  QGridLayout* lengthGrid = MakeInputGrid(length);
  lengthGrid->setContentsMargins(8, 2, 8, 2);
  // Both texts are empty and are filled through the item names: entry 0 is automatic, entry 1 is
  // the special length.
  FCBoxAnchorLength =
      MakeComboBox(length, QStringLiteral("CBoxAnchorLength"), {QString(), QString()}, 0);
  SetItemNames(FCBoxAnchorLength, {QStringLiteral("LBoxItemAnchorLengthAutomatic"),
                                   QStringLiteral("LBoxItemAnchorNonStandard")});
  AddComboRow(lengthGrid, MakeLabel(length, QStringLiteral("LblAnchorLength")), FCBoxAnchorLength);
  layout->addWidget(length);

  FPanelAnchorSpecialLength = MakePanel(this, QStringLiteral("PanelAnchorSpecialLength"));
  QGridLayout* specialLengthGrid = MakeInputGrid(FPanelAnchorSpecialLength);
  specialLengthGrid->setContentsMargins(8, 2, 8, 2);
  // The 950 matches kLongestStandardLength; in admin mode SetLongestSpecialLength and ShowInputs
  // may raise the maximum.
  FAnchorLengthNumBx =
      MakeSpinBox(FPanelAnchorSpecialLength, QStringLiteral("AnchorLengthNumBx"), 100, 950, 100);
  AddInputRow(specialLengthGrid,
              MakeLabel(FPanelAnchorSpecialLength, QStringLiteral("LblAnchorSpecialLength")),
              MakeSymbol(FPanelAnchorSpecialLength, QStringLiteral("LblAnchorSpecialLengthSymbol"),
                         QStringLiteral("L")),
              FAnchorLengthNumBx,
              MakeUnit(FPanelAnchorSpecialLength, QStringLiteral("LblAnchorSpecialLengthMeasure"),
                       QStringLiteral("mm")));
  layout->addWidget(FPanelAnchorSpecialLength);
}

void TAnchorPanel::CreateKindSection() {
  QWidget* kind = MakePanel(this, QStringLiteral("PanelAnchorKind"));
  QGridLayout* kindGrid = MakeInputGrid(kind);
  kindGrid->setContentsMargins(8, 2, 8, 2);
  // Index 0 is Normal and 1 is Attika, the mapping that OnChangeAnchorVersion and IsAttic use.
  FCBoxAnchorVersion = MakeComboBox(kind, QStringLiteral("CBoxAnchorVersion"),
                                    {QStringLiteral("Normal"), QStringLiteral("Attika")}, 0);
  AddComboRow(kindGrid, MakeLabel(kind, QStringLiteral("LblAnchorVersion")), FCBoxAnchorVersion);
  FCBoxAnchorAdjustable =
      MakeComboBox(kind, QStringLiteral("CBoxAnchorAdjustable"), {QString(), QString()}, 0);
  SetItemNames(FCBoxAnchorAdjustable,
               {QStringLiteral("LBoxItemNonAdjustable"), QStringLiteral("LBoxItemAdjustable")});
  AddComboRow(kindGrid, MakeLabel(kind, QStringLiteral("LblAnchorModality")),
              FCBoxAnchorAdjustable);
  // Starts at index 1, which OnChangeAnchorRebar turns into SetIsRebarNr(true).
  FCBoxAnchorReinforcement =
      MakeComboBox(kind, QStringLiteral("CBoxAnchorReinforcement"),
                   {QStringLiteral("B500B"), QStringLiteral("B500NR (rostfrei)")}, 1);
  AddComboRow(kindGrid, MakeLabel(kind, QStringLiteral("LblAnchorReinforcement")),
              FCBoxAnchorReinforcement);
  layout()->addWidget(kind);
}

void TAnchorPanel::ResizeGroup() {
  // The expander follows the height of its content: the visible sections plus 30.
  int height = 0;
  // Only the sections themselves are counted, not the widgets inside them. isVisibleTo(this)
  // counts a shown section even while the panel itself is hidden.
  for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isVisibleTo(this)) {
      height += child->sizeHint().height();
    }
  }
  // The 30 equals the layout's vertical margins of 6 + 24. Example: visible sections with hints of
  // 40, 40 and 90 give a height of 200.
  setFixedHeight(height + 30);
}

}  // namespace vek
