// Filling the panels from the selected design case, and the label colours of the
// completeness check.
#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "core/StandardFnc.h"
#include "engine/VekInputRules.h"
#include "engine/VekInputTable.h"
#include "ui/controls/Expander.h"
#include "ui/controls/NumValidation.h"
#include "ui/controls/PanelStyles.h"
#include "ui/controls/VekCheckBox.h"
#include "ui/controls/VekRadioButton.h"
#include "ui/mainwindow/MainForm.h"
#include "ui/panels/AnchorPanel.h"
#include "ui/panels/FixturesPanel.h"
#include "ui/panels/SlabPanel.h"
#include "ui/panels/WallPanel.h"

namespace vek {

namespace {

// Labels that the completeness check may have painted crimson.
constexpr const char* kInputLabels[] = {
    "LblAnchorSpecialLength",
    "LblAnchorVersion",
    "LblWallHeight",
    "LblWallLength",
    "LblWallWeight",
    "LblWallGap",
    "LblWallMiddleX",
    "LblWallGapE",
    "LblWorkloadWindBuildingHeight",
    "LblWorkloadWindZone",
    "LblWorkloadWindRegion",
    "LblWorkloadDistanceShadingWall",
    "LblWorkloadHeightShadingWall",
    "LblWorkloadHeightAboveGround",
    "LblWorkloadBuildingHeight",
    "LblWorkloadBuildingDepth",
    "LblWorkloadBuildingArea",
    "LblWorkloadTemperatureDifference",
    "LblWorkloadHorizontalLineLoad",
    "LblWorkloadDistanceTopEdge",
    "LblWorkloadVerticalLineLoad",
    "LblWorkloadDistanceCenterLine",
};

// Keeps the fill flag raised for the scope of the fill.
class TFillGuard {
 public:
  explicit TFillGuard(bool& flag) : FFlag(flag), FPrevious(flag) { FFlag = true; }
  ~TFillGuard() { FFlag = FPrevious; }
  TFillGuard(const TFillGuard&) = delete;
  TFillGuard& operator=(const TFillGuard&) = delete;

 private:
  bool& FFlag;
  bool FPrevious;
};

}  // namespace

QString TMainForm::FormatNumber(double value) {
  return FormatInputNumber(value);
}

bool TMainForm::HoldsNumber(const QLineEdit* edit, double& value) {
  return ReadInputNumber(edit, value);
}

void TMainForm::SetNumberText(QLineEdit* edit, double value) {
  edit->setText(FormatNumber(value));
}

bool TMainForm::IsAdminMode() const {
  return FSettings.GetSetttings().IsPassword;
}

void TMainForm::ShowVekInputs() {
  const TFillGuard guard(FIsFillingPanels);
  FEditedInputs.clear();
  // The controls' handlers write into the design case while it is shown; reading from a
  // copy of its inputs keeps a later control from showing a value an earlier one wrote
  // (a new panel length would otherwise overwrite the anchor distance before it shows).
  const TVek vek(SelectedVek());
  // The copy of a design case leaves out the wind method; it comes from the case itself.
  const bool windDirect = SelectedVek().GetW_International();

  FAnchorPanel->ShowInputs(vek, IsAdminMode());
  if (!ExpanderPSMAnchor->IsExpanded()) {
    ExpanderPSMAnchor->SetExpanded(true);
    ExpanderPSMAnchor->SetExpanded(false);
  }

  // The length before the gap: the length runs the gap rules with the gap shown so far.
  FWallPanel->ShowInputs(vek);

  FSlabPanel->ShowInputs(vek);

  FFixturesPanel->ShowInputs(vek);

  SetEntry(CBoxWorkloadWindBuildingHeight, static_cast<int>(vek.GetBuildingHeight()));
  SetEntry(CBoxWorkloadWindZone, static_cast<int>(vek.GetWindZone()));
  SelectRegionEntry(vek.GetRegion());

  ShowValue(WindPNumBx, vek.GetW_p());
  ShowValue(WindNNumBx, vek.GetW_n());
  // The tab of the wind method the case uses shows, so the engineer sees the inputs the
  // result rests on and writing back keeps the method.
  if (windDirect) {
    ChBoxWindInternationalValues->setChecked(true);
  } else {
    ChBoxWindInGermanyValues->setChecked(true);
  }

  TVekRadioButton* detached =
      vek.GetDetached() ? RadioBtWorkloadDetached : RadioBtWorkloadNotDetached;
  detached->setChecked(true);
  // The enabling follows the shown choice as after a click on it.
  OnClickWorkloadDetachedGroup(detached);
  ChBoxWorkloadDetachedUnknownValues->setChecked(vek.GetConservativeAssumptionDetached());
  SetNumberText(EditWorkloadDistanceShadingWall, vek.GetX_w());
  SetNumberText(EditWorkloadHeightShadingWall, vek.GetH_w());
  SetNumberText(EditWorkloadHeightAboveGround, vek.GetH_g());
  ChBoxWorkloadNotDetachedUnknownValues->setChecked(vek.GetConservativeAssumptionNotDetached());
  SetNumberText(EditWorkloadBuildingHeight, vek.GetBuilding_h());
  SetNumberText(EditWorkloadBuildingDepth, vek.GetBuilding_d());
  const char16_t area = vek.GetBuildingArea();
  if (area >= u'A' && area <= u'E') {
    CBoxWorkloadBuildingArea->setCurrentIndex(1 + (area - u'A'));
  } else if (area == u'z' || area == u'Z') {
    // No area chosen; the design case's setter keeps the letter in upper case.
    CBoxWorkloadBuildingArea->setCurrentIndex(0);
  }

  ShowValue(TempDiffNumBx, vek.GetDelta_T());
  ShowValue(Qh1NumBx, vek.GetH_1k());
  ShowValue(Qh2NumBx, vek.GetH_2k());
  ShowValue(Qv1NumBx, vek.GetV_1k());
  ShowValue(Qv2NumBx, vek.GetV_2k());
  ShowValue(Az1NumBx, vek.GetA_1z());
  ShowValue(Az2NumBx, vek.GetA_2z());
  ShowValue(Ay1NumBx, vek.GetA_1y());
  ShowValue(Ay2NumBx, vek.GetA_2y());
}

void TMainForm::ShowSpecialAnchor() {
  ShowSpecialAnchor(SelectedVek());
}

void TMainForm::ShowSpecialAnchor(const TVek& vek) {
  FAnchorPanel->ShowSpecialAnchor(vek);
}

void TMainForm::ResetInputLabelColors() {
  for (const char* name : kInputLabels) {
    if (auto* label = findChild<QLabel*>(QString::fromLatin1(name))) {
      SetLabelColor(label, kLabelColorBlack);
    }
  }
}

}  // namespace vek
