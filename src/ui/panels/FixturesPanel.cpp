/*
 * Builds the fixed-size fastener panel. The constructor places a note, two info buttons and the
 * material heading at pixel positions. CreateRadioButtons adds the four radio buttons later and
 * joins them as two pairs through AddGroupMember, so it must run before ShowInputs or WriteInputs,
 * whose pointers start null. ShowInputs checks one button of each pair from the case; WriteInputs
 * writes a pair only when the edited check names either of its buttons.
 */
#include "ui/panels/FixturesPanel.h"

#include <QLabel>
#include <QToolButton>

#include "ui/controls/VekRadioButton.h"

namespace vek {

using namespace mainform;

TFixturesPanel::TFixturesPanel(QWidget* parent)
    : TFixedPanel(QStringLiteral("PanelPSMFixtures"), QSize(370, 190), parent) {
  QLabel* note = MakeLabel(this, QStringLiteral("LblFixturesAssessmentFastenerSeparately"));
  note->setGeometry(15, 10, 345, 32);
  QToolButton* screw = MakeIconButton(this, QStringLiteral("BtDetailInfoSpecialScrew"),
                                      QStringLiteral(":/icons/detailinfo.svg"));
  // The info buttons sit 4 px above the radio buttons of the same rows (48 and 75).
  screw->move(320, 44);
  QToolButton* dowel = MakeIconButton(this, QStringLiteral("BtDetailInfoDowel"),
                                      QStringLiteral(":/icons/detailinfo.svg"));
  dowel->move(320, 71);
  QLabel* material = MakeHeading(this, QStringLiteral("LblFixturesMaterial"));
  material->setGeometry(15, 104, 345, 20);
}

void TFixturesPanel::CreateRadioButtons() {
  FRadioBtFixturesSpecialScrew =
      MakeRadioButton(this, "RadioBtFixturesSpecialScrew", true, 300, {15, 48});
  FRadioBtFixturesDowel = MakeRadioButton(this, "RadioBtFixturesDowel", false, 300, {15, 75});
  // Joining makes the screw and dowel buttons one group, so checking one unchecks the other.
  FRadioBtFixturesSpecialScrew->AddGroupMember(FRadioBtFixturesDowel);
  FRadioBtFixturesStainlessSteel =
      MakeRadioButton(this, "RadioBtFixturesStainlessSteel", true, 345, {15, 130});
  FRadioBtFixturesGalvanizedSteel =
      MakeRadioButton(this, "RadioBtFixturesGalvanizedSteel", false, 345, {15, 156});
  FRadioBtFixturesStainlessSteel->AddGroupMember(FRadioBtFixturesGalvanizedSteel);
}

void TFixturesPanel::ShowInputs(const TVek& vek) {
  (vek.GetFixturesSpecialScrews() ? FRadioBtFixturesSpecialScrew : FRadioBtFixturesDowel)
      ->setChecked(true);
  (vek.GetFixturesStainlessSteel() ? FRadioBtFixturesStainlessSteel
                                   : FRadioBtFixturesGalvanizedSteel)
      ->setChecked(true);
}

void TFixturesPanel::WriteInputs(TVek& vek, const TEditedCheck& edited) const {
  // Both buttons are passed, because a change shows up on whichever one the user clicked.
  if (edited({FRadioBtFixturesSpecialScrew, FRadioBtFixturesDowel})) {
    vek.SetFixturesSpecialScrews(FRadioBtFixturesSpecialScrew->isChecked());
  }
  if (edited({FRadioBtFixturesStainlessSteel, FRadioBtFixturesGalvanizedSteel})) {
    vek.SetFixturesStainlessSteel(FRadioBtFixturesStainlessSteel->isChecked());
  }
}

}  // namespace vek
