// The load group's own behaviour: the two ways of entering wind, the region list that
// depends on wind zone and building height, the velocity pressure shown, and the
// enabling of the free-standing and building fields.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "core/StandardFnc.h"
#include "ui/controls/VekCheckBox.h"
#include "ui/controls/VekRadioButton.h"
#include "ui/mainwindow/MainForm.h"

namespace vek {

namespace {

// Integer forms of enum values, compared with combo row indices; this holds only while each
// combo's rows follow the order of the enum values.
constexpr int kHeightUpTo10m = static_cast<int>(TVEKBuildingHeight::LESS_THAN_OR_EQUAL_10);
constexpr int kWindZone1 = static_cast<int>(TVEKWindZone::WZ_1);
constexpr int kWindZone4 = static_cast<int>(TVEKWindZone::WZ_4);

// Looks each name up among all descendants of the parent; a name that matches no widget is skipped
// without notice.
void SetEnabled(QWidget* parent, std::initializer_list<const char*> names, bool enabled) {
  for (const char* name : names) {
    if (auto* widget = parent->findChild<QWidget*>(QString::fromLatin1(name))) {
      widget->setEnabled(enabled);
    }
  }
}

}  // namespace

// Each combo passes itself as the sender, so the handler can tell a zone or height change from a
// region change.
void TMainForm::ConnectWindHandlers() {
  for (QComboBox* combo :
       {CBoxWorkloadWindBuildingHeight, CBoxWorkloadWindZone, CBoxWorkloadWindRegion}) {
    connect(combo, &QComboBox::currentIndexChanged, this,
            [this, combo] { OnChangeIdentifyVEKQp(combo); });
  }
}

// Checking one box shows its tab, hides the other tab and unchecks the other box; the handler of
// the other box then sees it unchecked and returns early. Unchecking a box changes no tabs.
void TMainForm::OnChangeWindInGermany() {
  if (!ChBoxWindInGermanyValues->isChecked()) {
    return;
  }
  // The tab is made visible before it is made current, so the current tab is never a hidden one.
  TabControlPSMWorkload->setTabVisible(TabControlPSMWorkload->indexOf(TabItemWorkloadWind), true);
  TabControlPSMWorkload->setTabVisible(TabControlPSMWorkload->indexOf(TabItemWindIN), false);
  TabControlPSMWorkload->setCurrentWidget(TabItemWorkloadWind);
  ChBoxWindInternationalValues->setChecked(false);
}

void TMainForm::OnChangeWindInternational() {
  if (!ChBoxWindInternationalValues->isChecked()) {
    return;
  }
  TabControlPSMWorkload->setTabVisible(TabControlPSMWorkload->indexOf(TabItemWindIN), true);
  TabControlPSMWorkload->setTabVisible(TabControlPSMWorkload->indexOf(TabItemWorkloadWind), false);
  TabControlPSMWorkload->setCurrentWidget(TabItemWindIN);
  ChBoxWindInGermanyValues->setChecked(false);
}

// UNSET_REGION, and any value without a case, falls through to the "please select" entry.
const TVekIDListBoxItem& TMainForm::RegionEntry(TVEKRegion region) const {
  switch (region) {
    case TVEKRegion::BALTIC_SEA_COAST:
      return LBoxItemBalticSeaCoast;
    case TVEKRegion::BALTIC_SEA_ISLAND:
      return LBoxItemBalticSeaIsland;
    case TVEKRegion::NORTH_SEA_COAST:
      return LBoxItemNorthSeaCoast;
    case TVEKRegion::NORTH_SEA_ISLAND:
      return LBoxItemNorthSeaIsland;
    case TVEKRegion::INLAND:
      return LBoxItemInland;
    case TVEKRegion::UNSET_REGION:
      break;
  }
  return LBoxItemWindRegionPleaseSelect;
}

// Selecting row 0 before removing the other rows keeps the selection on the row that stays.
// Example: zone 4 with the height up to 10 m lists Inland, North Sea island, North Sea coast,
// Baltic Sea island and Baltic Sea coast; zone 2 lists Inland and the two Baltic entries; zone 1
// lists only Inland.
void TMainForm::FillRegionList() {
  const int zone = CBoxWorkloadWindZone->currentIndex();
  CBoxWorkloadWindRegion->setCurrentIndex(0);
  while (CBoxWorkloadWindRegion->count() > 1) {
    CBoxWorkloadWindRegion->removeItem(CBoxWorkloadWindRegion->count() - 1);
  }
  std::vector<const TVekIDListBoxItem*> entries{&LBoxItemInland};
  if (zone == kWindZone4) {
    // North Sea islands only for buildings up to 10 m.
    if (CBoxWorkloadWindBuildingHeight->currentIndex() == kHeightUpTo10m) {
      entries.push_back(&LBoxItemNorthSeaIsland);
    }
    entries.push_back(&LBoxItemNorthSeaCoast);
  }
  if (zone > kWindZone1) {
    entries.push_back(&LBoxItemBalticSeaIsland);
    entries.push_back(&LBoxItemBalticSeaCoast);
  }
  for (const TVekIDListBoxItem* entry : entries) {
    entry->AddTo(CBoxWorkloadWindRegion);
  }
}

// Each setCurrentIndex emits currentIndexChanged, which recomputes the pressure. An empty list
// changes nothing.
void TMainForm::SelectRegionEntry(TVEKRegion region) {
  const QString name = RegionEntry(region).Name();
  // Through the entries from the first; without the wanted one the last stays selected.
  for (int row = 0; row < CBoxWorkloadWindRegion->count(); ++row) {
    CBoxWorkloadWindRegion->setCurrentIndex(row);
    if (ItemName(CBoxWorkloadWindRegion, row) == name) {
      break;
    }
  }
}

// Only a zone or height change rebuilds the region list; a region change only recomputes the
// pressure. Zone row 0 means no zone, so the region list goes back to row 0 and is disabled.
void TMainForm::OnChangeIdentifyVEKQp(QComboBox* sender) {
  if (sender == CBoxWorkloadWindZone || sender == CBoxWorkloadWindBuildingHeight) {
    const bool hasZone = CBoxWorkloadWindZone->currentIndex() > 0;
    if (hasZone) {
      FillRegionList();
    } else {
      CBoxWorkloadWindRegion->setCurrentIndex(0);
    }
    CBoxWorkloadWindRegion->setEnabled(hasZone);
    LblWorkloadWindRegion->setEnabled(hasZone);
  }
  ShowWindPressure();
}

void TMainForm::ShowWindPressure() {
  const int zone = CBoxWorkloadWindZone->currentIndex();
  // Read by item ID rather than row, because the rows differ from zone to zone.
  const int region = CurrentItemID(CBoxWorkloadWindRegion);
  const int height = CBoxWorkloadWindBuildingHeight->currentIndex();
  QString text;
  // If any of zone, region or height is on row 0, the pressure text is left empty instead of being
  // calculated.
  if (zone > 0 && region > 0 && height > 0) {
    const double pressure =
        TVek::IdentifyQp(static_cast<TVEKWindZone>(zone), static_cast<TVEKRegion>(region),
                         static_cast<TVEKBuildingHeight>(height));
    text = FormatNumber(pressure);
  }
  EditWorkloadWindPressure->setText(text);
  OnChangeNumValidationMinValueForTwoDP(EditWorkloadWindPressure);
}

// Any sender other than the detached radio button reverses both states.
void TMainForm::OnClickWorkloadDetachedGroup(TVekRadioButton* sender) {
  const bool detached = sender == RadioBtWorkloadDetached;
  GroupBoxWorkloadDetached->setEnabled(detached);
  PanelNotDetached->setEnabled(!detached);
}

// Only the listed labels and edits are switched; the group box itself stays enabled, so the check
// box inside it remains usable.
void TMainForm::OnChangeWorkloadDetachedUnknownValues() {
  const bool enabled = !ChBoxWorkloadDetachedUnknownValues->isChecked();
  SetEnabled(GroupBoxWorkloadDetached,
             {"LblWorkloadDistanceShadingWall", "LblWorkloadHeightShadingWall",
              "LblWorkloadHeightAboveGround", "LblWorkloadDistanceShadingWallSymbol1",
              "LblWorkloadDistanceShadingWallSymbol2", "LblWorkloadHeightShadingWallSymbol1",
              "LblWorkloadHeightShadingWallSymbol2", "LblWorkloadHeightAboveGroundSymbol1",
              "LblWorkloadHeightAboveGroundSymbol2", "EditWorkloadDistanceShadingWall",
              "EditWorkloadHeightShadingWall", "EditWorkloadHeightAboveGround",
              "LblWorkloadDistanceShadingWallMeasure", "LblWorkloadHeightShadingWallMeasure",
              "LblWorkloadHeightAboveGroundMeasure"},
             enabled);
}

// The same switch as for the detached group, applied to the building fields of PanelNotDetached.
void TMainForm::OnChangeWorkloadNotDetachedUnknownValues() {
  const bool enabled = !ChBoxWorkloadNotDetachedUnknownValues->isChecked();
  SetEnabled(PanelNotDetached,
             {"LblWorkloadBuildingHeight", "LblWorkloadBuildingDepth", "LblWorkloadBuildingArea",
              "LblWorkloadBuildingHeightSymbol1", "LblWorkloadBuildingDepthSymbol1",
              "EditWorkloadBuildingHeight", "EditWorkloadBuildingDepth", "CBoxWorkloadBuildingArea",
              "LblWorkloadBuildingHeightMeasure", "LblWorkloadBuildingDepthMeasure"},
             enabled);
}

}  // namespace vek
