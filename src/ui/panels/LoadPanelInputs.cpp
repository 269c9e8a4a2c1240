// The load group's change handlers, and showing, writing back and checking its values.
#include <algorithm>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

#include "engine/VekInputRules.h"
#include "ui/controls/NumValidation.h"
#include "ui/controls/VekCheckBox.h"
#include "ui/controls/VekRadioButton.h"
#include "ui/panels/InputBinding.h"
#include "ui/panels/LoadPanel.h"

namespace vek {

// Bindings reads the number-box pointers, so those boxes must exist before this runs. A binding
// whose control is neither kind of spin box, or has no control at all, gets no handler here.
void TLoadPanel::ConnectHandlers() {
  for (QComboBox* combo :
       {FCBoxWorkloadWindBuildingHeight, FCBoxWorkloadWindZone, FCBoxWorkloadWindRegion}) {
    // The combo is captured by value so one handler serves all three boxes, and
    // OnChangeIdentifyVEKQp can tell whether the region list must be rebuilt or only the pressure
    // recomputed.
    connect(combo, &QComboBox::currentIndexChanged, this,
            [this, combo] { OnChangeIdentifyVEKQp(combo); });
  }
  // The building area reaches the design case with WriteInputs.
  connect(FCBoxWorkloadBuildingArea, &QComboBox::currentIndexChanged, this,
          [this] { FHost.InputChanged(); });

  // Direct wind, temperature and live loads: each number box writes its input through
  // the table as it changes.
  for (const TTab tab : {TTab::Wind, TTab::Temperature, TTab::LiveLoads}) {
    for (const TInputBinding& binding : Bindings(tab)) {
      // The binding is copied into the lambda because the vector from Bindings is a temporary that
      // is gone once the loop moves on. The case is marked changed before the value is written to
      // the host's input target.
      const auto write = [this, binding](double value) {
        FHost.InputChanged();
        WriteBoundValue(binding, FHost.InputTarget(), value);
      };
      // The int that QSpinBox::valueChanged carries widens to the lambda's double parameter, so
      // one writer serves both kinds of box.
      if (auto* box = qobject_cast<QDoubleSpinBox*>(binding.Control)) {
        connect(box, &QDoubleSpinBox::valueChanged, this, write);
      } else if (auto* intBox = qobject_cast<QSpinBox*>(binding.Control)) {
        connect(intBox, &QSpinBox::valueChanged, this, write);
      }
    }
  }
}

// Only the five metre fields are returned. The velocity-pressure edit is handed out on its own by
// PressureEdit.
std::vector<QLineEdit*> TLoadPanel::MetreEdits() const {
  return {FEditWorkloadDistanceShadingWall, FEditWorkloadHeightShadingWall,
          FEditWorkloadHeightAboveGround, FEditWorkloadBuildingHeight, FEditWorkloadBuildingDepth};
}

// The case is marked changed before the text goes through the shared validation. ShowWindPressure
// also ends here, so a computed pressure counts as an edit too.
void TLoadPanel::OnPressureEdited() {
  FHost.InputChanged();
  TNumValidation::OnChangeNumValidation(FEditWorkloadWindPressure, 2);
}

// Building height and zone are set before the region is looked up. The region list holds only the
// entries FillRegionList allows for that zone and height, so a region missing from it cannot be
// selected.
void TLoadPanel::ShowInputs(const TVek& vek, bool windDirect) {
  SetEntry(FCBoxWorkloadWindBuildingHeight, static_cast<int>(vek.GetBuildingHeight()));
  SetEntry(FCBoxWorkloadWindZone, static_cast<int>(vek.GetWindZone()));
  SelectRegionEntry(vek.GetRegion());

  // The tab of the wind method the case uses shows, so the engineer sees the inputs the
  // result rests on and writing back keeps the method.
  if (windDirect) {
    // Checking one box runs its toggled handler, which swaps the visible wind tab and unchecks the
    // other box. A box that is already checked emits nothing.
    FChBoxWindInternationalValues->setChecked(true);
  } else {
    FChBoxWindInGermanyValues->setChecked(true);
  }

  TVekRadioButton* detached =
      vek.GetDetached() ? FRadioBtWorkloadDetached : FRadioBtWorkloadNotDetached;
  detached->setChecked(true);
  // The enabling follows the shown choice as after a click on it.
  OnClickWorkloadDetachedGroup(detached);
  FChBoxWorkloadDetachedUnknownValues->setChecked(vek.GetConservativeAssumptionDetached());
  FChBoxWorkloadNotDetachedUnknownValues->setChecked(vek.GetConservativeAssumptionNotDetached());
  const char16_t area = vek.GetBuildingArea();
  // Example: area 'C' gives index 1 + 2 = 3, and row 0 stands for no area. A letter outside A–E
  // and z/Z leaves the combo as it was.
  if (area >= u'A' && area <= u'E') {
    FCBoxWorkloadBuildingArea->setCurrentIndex(1 + (area - u'A'));
  } else if (area == u'z' || area == u'Z') {
    // No area chosen; the design case's setter keeps the letter in upper case.
    FCBoxWorkloadBuildingArea->setCurrentIndex(0);
  }

  for (const TTab tab : {TTab::Wind, TTab::Temperature, TTab::LiveLoads}) {
    ShowBoundInputs(Bindings(tab), vek);
  }
}

// Each field is written only when the edited check accepts its control or controls. For the enum
// combos, std::max turns the -1 of a combo with no current row into ordinal 0.
void TLoadPanel::WriteInputs(TVek& vek, const TEditedCheck& edited) const {
  if (edited({FCBoxWorkloadWindBuildingHeight})) {
    vek.SetBuildingHeight(static_cast<TVEKBuildingHeight>(
        std::max(0, FCBoxWorkloadWindBuildingHeight->currentIndex())));
  }
  if (edited({FCBoxWorkloadWindZone})) {
    vek.SetWindZone(static_cast<TVEKWindZone>(std::max(0, FCBoxWorkloadWindZone->currentIndex())));
  }
  if (edited({FCBoxWorkloadWindRegion})) {
    // A region combo that yields kNoItemID clears the case's region to UNSET_REGION instead of
    // casting the marker.
    const int region = CurrentItemID(FCBoxWorkloadWindRegion);
    vek.SetRegion(region == kNoItemID ? TVEKRegion::UNSET_REGION : static_cast<TVEKRegion>(region));
  }
  double value = 0;
  // Q_p is written only when the text reads as a number. An empty text, such as the one
  // ShowWindPressure leaves when no pressure is known, keeps the case's old value.
  if (edited({FEditWorkloadWindPressure}) && ReadInputNumber(FEditWorkloadWindPressure, value)) {
    vek.SetQ_p(value);
  }

  // Both radio buttons are checked as one input. Either of them being edited writes the flag from
  // the detached button alone.
  if (edited({FRadioBtWorkloadDetached, FRadioBtWorkloadNotDetached})) {
    vek.SetDetached(FRadioBtWorkloadDetached->isChecked());
  }
  if (edited({FChBoxWorkloadDetachedUnknownValues})) {
    vek.SetConservativeAssumptionDetached(FChBoxWorkloadDetachedUnknownValues->isChecked());
  }
  if (edited({FChBoxWorkloadNotDetachedUnknownValues})) {
    vek.SetConservativeAssumptionNotDetached(FChBoxWorkloadNotDetachedUnknownValues->isChecked());
  }
  // Index 0 writes 'z', and index 3 writes 'A' + 2 = 'C'. An index of -1, meaning no current row,
  // writes nothing even when the combo counts as edited.
  const int area = FCBoxWorkloadBuildingArea->currentIndex();
  if (edited({FCBoxWorkloadBuildingArea})) {
    if (area == 0) {
      vek.SetBuildingArea(u'z');
    } else if (area > 0) {
      vek.SetBuildingArea(static_cast<char16_t>(u'A' + (area - 1)));
    }
  }

  for (const TTab tab : {TTab::Wind, TTab::Temperature, TTab::LiveLoads}) {
    WriteBoundInputs(Bindings(tab), vek, edited);
  }

  // The method is written last and follows the Germany box alone: with that box unchecked the case
  // counts as international, whatever the other box shows.
  if (edited({FChBoxWindInGermanyValues, FChBoxWindInternationalValues})) {
    vek.SetW_International(!FChBoxWindInGermanyValues->isChecked());
  }
}

// Any tab other than Wind and Temperature maps to the live-load page. A page missing from the tab
// widget gives index -1, and Qt returns an empty text for it.
QString TLoadPanel::TabText(TTab tab) const {
  QWidget* page = tab == TTab::Wind          ? FTabItemWorkloadWind
                  : tab == TTab::Temperature ? FTabItemWorkloadTemperature
                                             : FTabItemWorkloadLiveLoad;
  return FTabControlPSMWorkload->tabText(FTabControlPSMWorkload->indexOf(page));
}

void TLoadPanel::WriteShownInputs(TVek& vek) const {
  // An edited check that accepts every control writes all of the panel's own fields.
  // WriteShownInput then goes over the bound inputs, and per the header an empty field leaves its
  // input unset.
  WriteInputs(vek, [](std::initializer_list<const QObject*>) { return true; });
  for (const TTab tab : {TTab::Wind, TTab::Temperature, TTab::LiveLoads}) {
    for (const TInputBinding& binding : Bindings(tab)) {
      WriteShownInput(binding, vek);
    }
  }
}

// Entries without a control still give the caption and input name for the completeness check, but
// ConnectHandlers attaches nothing to them.
std::vector<TInputBinding> TLoadPanel::Bindings(TTab tab) const {
  switch (tab) {
    case TTab::Wind:
      // The simplified procedure or the direct loads, then the free-standing or building
      // values; the velocity pressure follows from zone, region and building height.
      return {{"BuildingHeight", "LblWorkloadWindBuildingHeight"},
              {"WindZone", "LblWorkloadWindZone"},
              {"Region", "LblWorkloadWindRegion"},
              {"Q_p", "LblWorkloadWindPressure"},
              {"W_p", "LblWindInternationalP", FWindPNumBx},
              {"W_n", "LblWindInternationalN", FWindNNumBx},
              {"X_w", "LblWorkloadDistanceShadingWall", FEditWorkloadDistanceShadingWall},
              {"H_w", "LblWorkloadHeightShadingWall", FEditWorkloadHeightShadingWall},
              {"H_g", "LblWorkloadHeightAboveGround", FEditWorkloadHeightAboveGround},
              {"Building_h", "LblWorkloadBuildingHeight", FEditWorkloadBuildingHeight},
              {"Building_d", "LblWorkloadBuildingDepth", FEditWorkloadBuildingDepth},
              {"BuildingArea", "LblWorkloadBuildingArea"}};
    case TTab::Temperature:
      return {{"Delta_T", "LblWorkloadTemperatureDifference", FTempDiffNumBx}};
    case TTab::LiveLoads:
      // A pair of loads shares its caption.
      return {{"H_1k", "LblWorkloadHorizontalLineLoad", FQh1NumBx},
              {"H_2k", "LblWorkloadHorizontalLineLoad", FQh2NumBx},
              {"A_1z", "LblWorkloadDistanceTopEdge", FAz1NumBx},
              {"A_2z", "LblWorkloadDistanceTopEdge", FAz2NumBx},
              {"V_1k", "LblWorkloadVerticalLineLoad", FQv1NumBx},
              {"V_2k", "LblWorkloadVerticalLineLoad", FQv2NumBx},
              {"A_1y", "LblWorkloadDistanceCenterLine", FAy1NumBx},
              {"A_2y", "LblWorkloadDistanceCenterLine", FAy2NumBx}};
  }
  // This line is reached only with a TTab value outside the three enumerators.
  return {};
}

}  // namespace vek
