/*
 * Builds the slab inputs and moves their values between the controls and a TVek. The inputs are a
 * concrete-grade combo, a cracked/non-cracked combo and a thickness edit bound to "H1". ShowInputs
 * fills the controls from a case. WriteInputs writes back only what the edited check reports, and
 * the thickness goes through the shared binding helpers. A combo change emits Changed, and focus
 * entering any of the three controls emits Entered through the event filter.
 */
#include "ui/panels/SlabPanel.h"

#include <algorithm>

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "engine/VekInputRules.h"
#include "ui/mainwindow/MainFormBuild.h"

namespace vek {

using namespace mainform;

TSlabPanel::TSlabPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PanelPSMCeilingWall"));
  QGridLayout* grid = MakeInputGrid(this);
  auto* noteRow = new QHBoxLayout;
  noteRow->addWidget(MakeLabel(this, QStringLiteral("LblCeilingWallGabReinforcement")));
  noteRow->addWidget(MakeIconButton(this, QStringLiteral("BtDetailInfoGabReinforcement"),
                                    QStringLiteral(":/icons/detailinfo.svg")));
  grid->addLayout(noteRow, grid->rowCount(), 0, 1, 4);
  AddWideRow(grid, MakeHeading(this, QStringLiteral("LblCeilingWallDescriptionCeilingPlate")));

  // The grade is carried by its index: ConcreteGradeEntry and ConcreteGradeOfEntry map between
  // combo indices and case values through kSlabConcreteGrades, so this list and that table must
  // stay in the same order.
  FCBoxCeilingWallCeilingTileConcreteQuality =
      MakeComboBox(this, QStringLiteral("CBoxCeilingWallCeilingTileConcreteQuality"),
                   {QStringLiteral("C20/25"), QStringLiteral("C25/30"), QStringLiteral("C30/37"),
                    QStringLiteral("C35/45"), QStringLiteral("C40/50"), QStringLiteral("C45/55"),
                    QStringLiteral("C50/60")},
                   3);
  AddComboRow(grid, MakeLabel(this, QStringLiteral("LblCeilingWallCeilingTileConcreteQuality")),
              FCBoxCeilingWallCeilingTileConcreteQuality);
  // Two items whose texts are set by SetItemNames; index 0 is cracked concrete and index 1
  // non-cracked, which ShowInputs and WriteInputs both rely on.
  FCBoxCeilingWallAnchoringBase =
      MakeComboBox(this, QStringLiteral("CBoxCeilingWallAnchoringBase"), {QString(), QString()}, 1);
  SetItemNames(FCBoxCeilingWallAnchoringBase,
               {QStringLiteral("LBoxItemAnchoringBaseCrackedConcrete"),
                QStringLiteral("LBoxItemAnchoringBaseNonCrackedConcrete")});
  AddComboRow(grid, MakeLabel(this, QStringLiteral("LblCeilingWallAnchoringBase")),
              FCBoxCeilingWallAnchoringBase);
  FEditCeilingWallConcreteThickness =
      MakeNumberEdit(this, QStringLiteral("EditCeilingWallConcreteThickness"));
  AddInputRow(grid, MakeLabel(this, QStringLiteral("LblCeilingWallConcreteThickness")),
              MakeSymbol(this, QStringLiteral("LblCeilingWallConcreteThicknessSymbol"),
                         QStringLiteral("h<sub>1</sub>")),
              FEditCeilingWallConcreteThickness,
              MakeUnit(this, QStringLiteral("LblCeilingWallConcreteThicknessMeasure"),
                       QStringLiteral("mm")));

  // Only the two combos emit Changed; the thickness edit does not.
  for (QComboBox* combo :
       {FCBoxCeilingWallCeilingTileConcreteQuality, FCBoxCeilingWallAnchoringBase}) {
    connect(combo, &QComboBox::currentIndexChanged, this, &TSlabPanel::Changed);
  }
  // The filter is installed on each control, so a FocusIn on any one of them reaches eventFilter.
  for (QWidget* control : std::initializer_list<QWidget*>{
           FCBoxCeilingWallCeilingTileConcreteQuality, FCBoxCeilingWallAnchoringBase,
           FEditCeilingWallConcreteThickness}) {
    control->installEventFilter(this);
  }
}

void TSlabPanel::ShowInputs(const TVek& vek) {
  SetEntry(FCBoxCeilingWallCeilingTileConcreteQuality,
           ConcreteGradeEntry(kSlabConcreteGrades, vek.GetF_ck_CeilingTile()));
  // true maps to index 0 (cracked), false to index 1, matching the item order.
  FCBoxCeilingWallAnchoringBase->setCurrentIndex(vek.GetAnchoringBaseCrackedConcrete() ? 0 : 1);
  ShowBoundInputs(Bindings(), vek);
}

std::vector<TInputBinding> TSlabPanel::Bindings() const {
  return {{"H1", "LblCeilingWallConcreteThickness", FEditCeilingWallConcreteThickness}};
}

void TSlabPanel::WriteInputs(TVek& vek, const TEditedCheck& edited) const {
  // currentIndex is -1 when the combo has no current entry; the grade is then left unchanged even
  // if the combo counts as edited.
  const int grade = FCBoxCeilingWallCeilingTileConcreteQuality->currentIndex();
  if (grade >= 0 && edited({FCBoxCeilingWallCeilingTileConcreteQuality})) {
    vek.SetF_ck_CeilingTile(ConcreteGradeOfEntry(kSlabConcreteGrades, grade));
  }
  if (edited({FCBoxCeilingWallAnchoringBase})) {
    // Any index other than 0 is written as non-cracked.
    vek.SetAnchoringBaseCrackedConcrete(FCBoxCeilingWallAnchoringBase->currentIndex() == 0);
  }
  WriteBoundInputs(Bindings(), vek, edited);
}

void TSlabPanel::WriteShownInputs(TVek& vek) const {
  // A check that answers true for every control, so each value is written whether or not it was
  // edited; each binding is then written once more as shown.
  WriteInputs(vek, [](std::initializer_list<const QObject*>) { return true; });
  for (const TInputBinding& binding : Bindings()) {
    WriteShownInput(binding, vek);
  }
}

// The event is never consumed: every event goes on to the base filter.
bool TSlabPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    emit Entered();
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace vek
