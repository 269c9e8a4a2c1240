// The load group's own behaviour: the two ways of entering wind, the region list that
// depends on wind zone and building height, the velocity pressure shown, and the
// enabling of the free-standing and building fields.
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/StandardFnc.h"
#include "ui/controls/VekCheckBox.h"
#include "ui/controls/VekRadioButton.h"
#include "ui/mainwindow/MainFormBuild.h"
#include "ui/panels/LoadPanel.h"

namespace vek {

namespace {

// These ordinals are compared directly with combo indices, so the rows of the height and zone
// combos must stand in enumerator order.
constexpr int kHeightUpTo10m = static_cast<int>(TVEKBuildingHeight::LESS_THAN_OR_EQUAL_10);
constexpr int kWindZone1 = static_cast<int>(TVEKWindZone::WZ_1);
constexpr int kWindZone4 = static_cast<int>(TVEKWindZone::WZ_4);

// findChild searches children recursively by object name. A name no widget carries is skipped
// without notice, so a renamed widget simply keeps its enabled state.
void SetEnabled(QWidget* parent, std::initializer_list<const char*> names, bool enabled) {
  for (const char* name : names) {
    if (auto* widget = parent->findChild<QWidget*>(QString::fromLatin1(name))) {
      widget->setEnabled(enabled);
    }
  }
}

}  // namespace

void TLoadPanel::CreateRuntimeControls() {
  // Check boxes, created checked before their handlers join.
  const auto checkBox = [](QWidget* owner, const char* name, QPoint position) {
    auto* box = new TVekCheckBox(owner, true);
    box->setObjectName(QString::fromLatin1(name));
    TVekCheckBox::SetCheckBoxData(box, owner, QString::fromLatin1(name), 335, 19, position);
    box->setFocusPolicy(Qt::StrongFocus);
    return box;
  };
  FChBoxWindInGermanyValues = checkBox(FTabItemWindIN, "ChBoxWindInGermanyValues", {9, 10});
  connect(FChBoxWindInGermanyValues, &QCheckBox::toggled, this,
          [this] { OnChangeWindInGermany(); });
  // Unchecking emits toggled, but OnChangeWindInGermany returns at once for an unchecked box, so
  // neither InputChanged nor a tab switch happens. The international box was created checked.
  FChBoxWindInGermanyValues->setChecked(false);
  // The choice of the procedure heads the direct input, as the choice of the direct input
  // heads the procedure: the engineer sees and changes how the wind is found.
  auto* choiceRow = new QHBoxLayout;
  choiceRow->setContentsMargins(9, 6, 0, 0);
  choiceRow->addWidget(FChBoxWindInGermanyValues);
  // The cast relies on the direct-wind page having a QVBoxLayout. Inserting at position 0 puts the
  // Germany box above the page's existing content.
  static_cast<QVBoxLayout*>(FTabItemWindIN->layout())->insertLayout(0, choiceRow);
  // This box stays checked as created, and its handler is connected only afterwards, so the
  // visibility of the wind tabs is not touched here.
  FChBoxWindInternationalValues = checkBox(FGBoxWindLoad, "ChBoxWindInternationalValues", {9, 10});
  connect(FChBoxWindInternationalValues, &QCheckBox::toggled, this,
          [this] { OnChangeWindInternational(); });
  FChBoxWorkloadDetachedUnknownValues =
      checkBox(FGroupBoxWorkloadDetached, "ChBoxWorkloadDetachedUnknownValues", {9, 35});
  // Each of these choices picks the pressure coefficients: changed, the result goes.
  connect(FChBoxWorkloadDetachedUnknownValues, &QCheckBox::toggled, this, [this] {
    // The case is marked changed before the fields' enabled state follows the box.
    FHost.InputChanged();
    OnChangeWorkloadDetachedUnknownValues();
  });
  FChBoxWorkloadNotDetachedUnknownValues =
      checkBox(FPanelNotDetached, "ChBoxWorkloadNotDetachedUnknownValues", {9, 45});
  connect(FChBoxWorkloadNotDetachedUnknownValues, &QCheckBox::toggled, this, [this] {
    FHost.InputChanged();
    OnChangeWorkloadNotDetachedUnknownValues();
  });
  // The fields start in step with the checked boxes.
  OnChangeWorkloadDetachedUnknownValues();
  OnChangeWorkloadNotDetachedUnknownValues();

  // Region entries; only the please-select entry is in the list before a zone is chosen.
  FLBoxItemWindRegionPleaseSelect = TVekIDListBoxItem(
      QStringLiteral("LBoxItemWindRegionPleaseSelect"), static_cast<int>(TVEKRegion::UNSET_REGION));
  // The please-select entry goes in once and stays at row 0. FillRegionList never removes row 0,
  // and TranslateRegionList never retitles it.
  FLBoxItemWindRegionPleaseSelect.AddTo(FCBoxWorkloadWindRegion);
  FCBoxWorkloadWindRegion->setCurrentIndex(0);
  // The other five entries are only built here. FillRegionList adds them later, depending on the
  // zone and building height chosen.
  FLBoxItemInland =
      TVekIDListBoxItem(QStringLiteral("LBoxItemInland"), static_cast<int>(TVEKRegion::INLAND));
  FLBoxItemNorthSeaIsland = TVekIDListBoxItem(QStringLiteral("LBoxItemNorthSeaIsland"),
                                              static_cast<int>(TVEKRegion::NORTH_SEA_ISLAND));
  FLBoxItemNorthSeaCoast = TVekIDListBoxItem(QStringLiteral("LBoxItemNorthSeaCoast"),
                                             static_cast<int>(TVEKRegion::NORTH_SEA_COAST));
  FLBoxItemBalticSeaIsland = TVekIDListBoxItem(QStringLiteral("LBoxItemBalticSeaIsland"),
                                               static_cast<int>(TVEKRegion::BALTIC_SEA_ISLAND));
  FLBoxItemBalticSeaCoast = TVekIDListBoxItem(QStringLiteral("LBoxItemBalticSeaCoast"),
                                              static_cast<int>(TVEKRegion::BALTIC_SEA_COAST));

  // The free-standing radio group.
  FRadioBtWorkloadDetached = mainform::MakeRadioButton(
      FTabItemWorkloadWind, "RadioBtWorkloadDetached", true, 321, {9, 200});
  FRadioBtWorkloadNotDetached = mainform::MakeRadioButton(
      FTabItemWorkloadWind, "RadioBtWorkloadNotDetached", false, 321, {9, 400});
  FRadioBtWorkloadDetached->AddGroupMember(FRadioBtWorkloadNotDetached);
  for (TVekRadioButton* button : {FRadioBtWorkloadDetached, FRadioBtWorkloadNotDetached}) {
    // clicked fires only on user clicks, not on setChecked. That is why ShowInputs and the last
    // line here call OnClickWorkloadDetachedGroup themselves.
    connect(button, &QCheckBox::clicked, this,
            [this, button] { OnClickWorkloadDetachedGroup(button); });
  }
  // The pair toggles together on a real change; a click on the checked one changes nothing.
  connect(FRadioBtWorkloadDetached, &QCheckBox::toggled, this, [this] { FHost.InputChanged(); });
  // The enabling is set to match the detached button, which was made checked.
  OnClickWorkloadDetachedGroup(FRadioBtWorkloadDetached);
}

// The please-select entry must stay first, because TranslateRegionList skips the first entry of
// this list.
std::vector<TVekIDListBoxItem*> TLoadPanel::RegionEntries() {
  return {&FLBoxItemWindRegionPleaseSelect, &FLBoxItemInland,          &FLBoxItemNorthSeaIsland,
          &FLBoxItemNorthSeaCoast,          &FLBoxItemBalticSeaIsland, &FLBoxItemBalticSeaCoast};
}

// Every entry with that name takes the text, and an unknown name changes nothing. The combo rows
// keep their old text until TranslateRegionList runs.
void TLoadPanel::SetRegionText(const QString& name, const QString& text) {
  for (TVekIDListBoxItem* entry : RegionEntries()) {
    if (entry->Name() == name) {
      entry->SetText(text);
    }
  }
}

void TLoadPanel::TranslateRegionList() {
  // The entries after the first take their new texts in place; the selection stays.
  const std::vector<TVekIDListBoxItem*> entries = RegionEntries();
  // Rows are matched to entries by item name. A row whose name matches none of the five entries
  // after the first keeps its text.
  for (int row = 1; row < FCBoxWorkloadWindRegion->count(); ++row) {
    const QString name = ItemName(FCBoxWorkloadWindRegion, row);
    for (auto entry = entries.begin() + 1; entry != entries.end(); ++entry) {
      if ((*entry)->Name() == name) {
        FCBoxWorkloadWindRegion->setItemText(row, (*entry)->Text());
      }
    }
  }
}

// Only the box that has just been checked acts. Its final unchecking of the other box runs that
// box's handler, which returns at once, so the two handlers never recurse.
void TLoadPanel::OnChangeWindInGermany() {
  if (!FChBoxWindInGermanyValues->isChecked()) {
    return;
  }
  // Another wind method is another design.
  FHost.InputChanged();
  FTabControlPSMWorkload->setTabVisible(FTabControlPSMWorkload->indexOf(FTabItemWorkloadWind),
                                        true);
  FTabControlPSMWorkload->setTabVisible(FTabControlPSMWorkload->indexOf(FTabItemWindIN), false);
  // The visible page is made current so the engineer lands on the inputs of the method just
  // chosen.
  FTabControlPSMWorkload->setCurrentWidget(FTabItemWorkloadWind);
  FChBoxWindInternationalValues->setChecked(false);
}

void TLoadPanel::OnChangeWindInternational() {
  if (!FChBoxWindInternationalValues->isChecked()) {
    return;
  }
  FHost.InputChanged();
  FTabControlPSMWorkload->setTabVisible(FTabControlPSMWorkload->indexOf(FTabItemWindIN), true);
  FTabControlPSMWorkload->setTabVisible(FTabControlPSMWorkload->indexOf(FTabItemWorkloadWind),
                                        false);
  FTabControlPSMWorkload->setCurrentWidget(FTabItemWindIN);
  FChBoxWindInGermanyValues->setChecked(false);
}

// UNSET_REGION, and any value outside the listed enumerators, falls through to the please-select
// entry.
const TVekIDListBoxItem& TLoadPanel::RegionEntry(TVEKRegion region) const {
  switch (region) {
    case TVEKRegion::BALTIC_SEA_COAST:
      return FLBoxItemBalticSeaCoast;
    case TVEKRegion::BALTIC_SEA_ISLAND:
      return FLBoxItemBalticSeaIsland;
    case TVEKRegion::NORTH_SEA_COAST:
      return FLBoxItemNorthSeaCoast;
    case TVEKRegion::NORTH_SEA_ISLAND:
      return FLBoxItemNorthSeaIsland;
    case TVEKRegion::INLAND:
      return FLBoxItemInland;
    case TVEKRegion::UNSET_REGION:
      break;
  }
  return FLBoxItemWindRegionPleaseSelect;
}

// The previous region choice is dropped; the list is rebuilt from Inland onwards for the current
// zone and height. Example: WZ_1 gives Inland alone, since neither test passes. WZ_4 with a height
// up to 10 m adds the North Sea island and coast, plus both Baltic entries when WZ_4 lies past
// WZ_1.
void TLoadPanel::FillRegionList() {
  const int zone = FCBoxWorkloadWindZone->currentIndex();
  // Selecting row 0 first means the loop never removes the current row. If the index does change
  // here, the region handler runs and clears the pressure.
  FCBoxWorkloadWindRegion->setCurrentIndex(0);
  while (FCBoxWorkloadWindRegion->count() > 1) {
    FCBoxWorkloadWindRegion->removeItem(FCBoxWorkloadWindRegion->count() - 1);
  }
  std::vector<const TVekIDListBoxItem*> entries{&FLBoxItemInland};
  if (zone == kWindZone4) {
    // North Sea islands only for buildings up to 10 m.
    if (FCBoxWorkloadWindBuildingHeight->currentIndex() == kHeightUpTo10m) {
      entries.push_back(&FLBoxItemNorthSeaIsland);
    }
    entries.push_back(&FLBoxItemNorthSeaCoast);
  }
  if (zone > kWindZone1) {
    entries.push_back(&FLBoxItemBalticSeaIsland);
    entries.push_back(&FLBoxItemBalticSeaCoast);
  }
  for (const TVekIDListBoxItem* entry : entries) {
    entry->AddTo(FCBoxWorkloadWindRegion);
  }
}

// Each setCurrentIndex fires the region combo's handler, so the pressure ends up computed for
// whichever row stays selected.
void TLoadPanel::SelectRegionEntry(TVEKRegion region) {
  const QString name = RegionEntry(region).Name();
  // Through the entries from the first; without the wanted one the last stays selected.
  for (int row = 0; row < FCBoxWorkloadWindRegion->count(); ++row) {
    FCBoxWorkloadWindRegion->setCurrentIndex(row);
    if (ItemName(FCBoxWorkloadWindRegion, row) == name) {
      break;
    }
  }
}

// Only a change of zone or height rebuilds the region list. Without a zone, the old rows stay but
// the combo sits disabled on please-select. Every change, region included, recomputes the
// pressure.
void TLoadPanel::OnChangeIdentifyVEKQp(QComboBox* sender) {
  if (sender == FCBoxWorkloadWindZone || sender == FCBoxWorkloadWindBuildingHeight) {
    const bool hasZone = FCBoxWorkloadWindZone->currentIndex() > 0;
    if (hasZone) {
      FillRegionList();
    } else {
      FCBoxWorkloadWindRegion->setCurrentIndex(0);
    }
    FCBoxWorkloadWindRegion->setEnabled(hasZone);
    FLblWorkloadWindRegion->setEnabled(hasZone);
  }
  ShowWindPressure();
}

void TLoadPanel::ShowWindPressure() {
  const int zone = FCBoxWorkloadWindZone->currentIndex();
  const int region = CurrentItemID(FCBoxWorkloadWindRegion);
  const int height = FCBoxWorkloadWindBuildingHeight->currentIndex();
  QString text;
  // The pressure is computed only when zone index, region ID and height index are all above 0.
  // Otherwise the edit is emptied, for example when no region has been picked yet.
  if (zone > 0 && region > 0 && height > 0) {
    const double pressure =
        TVek::IdentifyQp(static_cast<TVEKWindZone>(zone), static_cast<TVEKRegion>(region),
                         static_cast<TVEKBuildingHeight>(height));
    text = FormatInputNumber(pressure);
  }
  FEditWorkloadWindPressure->setText(text);
  // The computed text is marked as an edit and validated exactly as a typed value would be.
  OnPressureEdited();
}

// Only the sender's identity counts, not its checked state, so callers must pass the button that
// is checked.
void TLoadPanel::OnClickWorkloadDetachedGroup(TVekRadioButton* sender) {
  const bool detached = sender == FRadioBtWorkloadDetached;
  FGroupBoxWorkloadDetached->setEnabled(detached);
  FPanelNotDetached->setEnabled(!detached);
}

// A checked box disables the measured fields, and an unchecked one enables them. The group box's
// own enabled state (see OnClickWorkloadDetachedGroup) still overrides its children.
void TLoadPanel::OnChangeWorkloadDetachedUnknownValues() {
  const bool enabled = !FChBoxWorkloadDetachedUnknownValues->isChecked();
  SetEnabled(FGroupBoxWorkloadDetached,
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

// The same rule applies to the building fields inside the not-free-standing panel.
void TLoadPanel::OnChangeWorkloadNotDetachedUnknownValues() {
  const bool enabled = !FChBoxWorkloadNotDetachedUnknownValues->isChecked();
  SetEnabled(FPanelNotDetached,
             {"LblWorkloadBuildingHeight", "LblWorkloadBuildingDepth", "LblWorkloadBuildingArea",
              "LblWorkloadBuildingHeightSymbol1", "LblWorkloadBuildingDepthSymbol1",
              "EditWorkloadBuildingHeight", "EditWorkloadBuildingDepth", "CBoxWorkloadBuildingArea",
              "LblWorkloadBuildingHeightMeasure", "LblWorkloadBuildingDepthMeasure"},
             enabled);
}

}  // namespace vek
