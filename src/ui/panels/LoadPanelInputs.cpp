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
#include "ui/panels/LoadPanel.h"

namespace vek {

void TLoadPanel::ConnectHandlers() {
  for (QComboBox* combo :
       {FCBoxWorkloadWindBuildingHeight, FCBoxWorkloadWindZone, FCBoxWorkloadWindRegion}) {
    connect(combo, &QComboBox::currentIndexChanged, this,
            [this, combo] { OnChangeIdentifyVEKQp(combo); });
  }
  // The building area reaches the design case with WriteInputs.
  connect(FCBoxWorkloadBuildingArea, &QComboBox::currentIndexChanged, this,
          [this] { FHost.InputChanged(); });

  // Direct wind, temperature and live loads.
  const auto real = [this](QDoubleSpinBox* box, void (TVek::*setter)(double)) {
    connect(box, &QDoubleSpinBox::valueChanged, this, [this, setter](double value) {
      FHost.InputChanged();
      (FHost.InputTarget().*setter)(value);
    });
  };
  real(FWindPNumBx, &TVek::SetW_p);
  real(FWindNNumBx, &TVek::SetW_n);
  connect(FTempDiffNumBx, &QDoubleSpinBox::valueChanged, this, [this](double value) {
    FHost.InputChanged();
    FHost.InputTarget().SetDelta_T(std::max(kMinDelta_T, value));
  });
  real(FQh1NumBx, &TVek::SetH_1k);
  real(FQh2NumBx, &TVek::SetH_2k);
  real(FQv1NumBx, &TVek::SetV_1k);
  real(FQv2NumBx, &TVek::SetV_2k);
  const auto distance = [this](QSpinBox* box, void (TVek::*setter)(double)) {
    connect(box, &QSpinBox::valueChanged, this, [this, setter](int value) {
      FHost.InputChanged();
      (FHost.InputTarget().*setter)(value);
    });
  };
  distance(FAz1NumBx, &TVek::SetA_1z);
  distance(FAz2NumBx, &TVek::SetA_2z);
  distance(FAy1NumBx, &TVek::SetA_1y);
  distance(FAy2NumBx, &TVek::SetA_2y);
}

std::vector<QLineEdit*> TLoadPanel::MetreEdits() const {
  return {FEditWorkloadDistanceShadingWall, FEditWorkloadHeightShadingWall,
          FEditWorkloadHeightAboveGround, FEditWorkloadBuildingHeight, FEditWorkloadBuildingDepth};
}

void TLoadPanel::OnPressureEdited() {
  FHost.InputChanged();
  TNumValidation::OnChangeNumValidation(FEditWorkloadWindPressure, 2);
}

void TLoadPanel::ShowInputs(const TVek& vek, bool windDirect) {
  SetEntry(FCBoxWorkloadWindBuildingHeight, static_cast<int>(vek.GetBuildingHeight()));
  SetEntry(FCBoxWorkloadWindZone, static_cast<int>(vek.GetWindZone()));
  SelectRegionEntry(vek.GetRegion());

  ShowValue(FWindPNumBx, vek.GetW_p());
  ShowValue(FWindNNumBx, vek.GetW_n());
  // The tab of the wind method the case uses shows, so the engineer sees the inputs the
  // result rests on and writing back keeps the method.
  if (windDirect) {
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
  FEditWorkloadDistanceShadingWall->setText(FormatInputNumber(vek.GetX_w()));
  FEditWorkloadHeightShadingWall->setText(FormatInputNumber(vek.GetH_w()));
  FEditWorkloadHeightAboveGround->setText(FormatInputNumber(vek.GetH_g()));
  FChBoxWorkloadNotDetachedUnknownValues->setChecked(vek.GetConservativeAssumptionNotDetached());
  FEditWorkloadBuildingHeight->setText(FormatInputNumber(vek.GetBuilding_h()));
  FEditWorkloadBuildingDepth->setText(FormatInputNumber(vek.GetBuilding_d()));
  const char16_t area = vek.GetBuildingArea();
  if (area >= u'A' && area <= u'E') {
    FCBoxWorkloadBuildingArea->setCurrentIndex(1 + (area - u'A'));
  } else if (area == u'z' || area == u'Z') {
    // No area chosen; the design case's setter keeps the letter in upper case.
    FCBoxWorkloadBuildingArea->setCurrentIndex(0);
  }

  ShowValue(FTempDiffNumBx, vek.GetDelta_T());
  ShowValue(FQh1NumBx, vek.GetH_1k());
  ShowValue(FQh2NumBx, vek.GetH_2k());
  ShowValue(FQv1NumBx, vek.GetV_1k());
  ShowValue(FQv2NumBx, vek.GetV_2k());
  ShowValue(FAz1NumBx, vek.GetA_1z());
  ShowValue(FAz2NumBx, vek.GetA_2z());
  ShowValue(FAy1NumBx, vek.GetA_1y());
  ShowValue(FAy2NumBx, vek.GetA_2y());
}

void TLoadPanel::WriteInputs(TVek& vek, const TEditedCheck& edited) const {
  if (edited({FCBoxWorkloadWindBuildingHeight})) {
    vek.SetBuildingHeight(static_cast<TVEKBuildingHeight>(
        std::max(0, FCBoxWorkloadWindBuildingHeight->currentIndex())));
  }
  if (edited({FCBoxWorkloadWindZone})) {
    vek.SetWindZone(static_cast<TVEKWindZone>(std::max(0, FCBoxWorkloadWindZone->currentIndex())));
  }
  if (edited({FCBoxWorkloadWindRegion})) {
    const int region = CurrentItemID(FCBoxWorkloadWindRegion);
    vek.SetRegion(region == kNoItemID ? TVEKRegion::UNSET_REGION : static_cast<TVEKRegion>(region));
  }
  double value = 0;
  if (edited({FEditWorkloadWindPressure}) && ReadInputNumber(FEditWorkloadWindPressure, value)) {
    vek.SetQ_p(value);
  }

  if (edited({FRadioBtWorkloadDetached, FRadioBtWorkloadNotDetached})) {
    vek.SetDetached(FRadioBtWorkloadDetached->isChecked());
  }
  if (edited({FChBoxWorkloadDetachedUnknownValues})) {
    vek.SetConservativeAssumptionDetached(FChBoxWorkloadDetachedUnknownValues->isChecked());
  }
  const auto metres = [&](QLineEdit* edit, void (TVek::*setter)(double)) {
    double metresValue = 0;
    if (edited({edit}) && ReadInputNumber(edit, metresValue)) {
      (vek.*setter)(std::max(kMinWindGeometry, metresValue));
    }
  };
  metres(FEditWorkloadDistanceShadingWall, &TVek::SetX_w);
  metres(FEditWorkloadHeightShadingWall, &TVek::SetH_w);
  metres(FEditWorkloadHeightAboveGround, &TVek::SetH_g);
  if (edited({FChBoxWorkloadNotDetachedUnknownValues})) {
    vek.SetConservativeAssumptionNotDetached(FChBoxWorkloadNotDetachedUnknownValues->isChecked());
  }
  metres(FEditWorkloadBuildingHeight, &TVek::SetBuilding_h);
  metres(FEditWorkloadBuildingDepth, &TVek::SetBuilding_d);
  const int area = FCBoxWorkloadBuildingArea->currentIndex();
  if (edited({FCBoxWorkloadBuildingArea})) {
    if (area == 0) {
      vek.SetBuildingArea(u'z');
    } else if (area > 0) {
      vek.SetBuildingArea(static_cast<char16_t>(u'A' + (area - 1)));
    }
  }

  if (edited({FTempDiffNumBx})) {
    vek.SetDelta_T(std::max(kMinDelta_T, FTempDiffNumBx->value()));
  }
  const auto load = [&](auto* box, void (TVek::*setter)(double)) {
    if (edited({box})) {
      (vek.*setter)(box->value());
    }
  };
  load(FQh1NumBx, &TVek::SetH_1k);
  load(FQh2NumBx, &TVek::SetH_2k);
  load(FQv1NumBx, &TVek::SetV_1k);
  load(FQv2NumBx, &TVek::SetV_2k);
  load(FAz1NumBx, &TVek::SetA_1z);
  load(FAz2NumBx, &TVek::SetA_2z);
  load(FAy1NumBx, &TVek::SetA_1y);
  load(FAy2NumBx, &TVek::SetA_2y);
  load(FWindPNumBx, &TVek::SetW_p);
  load(FWindNNumBx, &TVek::SetW_n);

  if (edited({FChBoxWindInGermanyValues, FChBoxWindInternationalValues})) {
    vek.SetW_International(!FChBoxWindInGermanyValues->isChecked());
  }
}

QString TLoadPanel::TabText(TTab tab) const {
  QWidget* page = tab == TTab::Wind          ? FTabItemWorkloadWind
                  : tab == TTab::Temperature ? FTabItemWorkloadTemperature
                                             : FTabItemWorkloadLiveLoad;
  return FTabControlPSMWorkload->tabText(FTabControlPSMWorkload->indexOf(page));
}

std::vector<std::pair<const char*, bool>> TLoadPanel::MissingInputs(TTab tab) const {
  switch (tab) {
    case TTab::Wind: {
      // The guided method for Germany or the direct loads, then the free-standing or
      // building values unless the conservative assumptions stand in for them.
      std::vector<std::pair<const char*, bool>> missing;
      if (FChBoxWindInGermanyValues->isChecked()) {
        missing = {
            {"LblWorkloadWindBuildingHeight", FCBoxWorkloadWindBuildingHeight->currentIndex() == 0},
            {"LblWorkloadWindZone", FCBoxWorkloadWindZone->currentIndex() == 0},
            {"LblWorkloadWindRegion", FCBoxWorkloadWindRegion->currentIndex() == 0}};
      } else {
        missing = {{"LblWindInternationalP", !ShowsNumber(FWindPNumBx)},
                   {"LblWindInternationalN", !ShowsNumber(FWindNNumBx)}};
      }
      const bool detachedNeeded = FRadioBtWorkloadDetached->isChecked() &&
                                  !FChBoxWorkloadDetachedUnknownValues->isChecked();
      const bool buildingNeeded = FRadioBtWorkloadNotDetached->isChecked() &&
                                  !FChBoxWorkloadNotDetachedUnknownValues->isChecked();
      missing.insert(
          missing.end(),
          {{"LblWorkloadDistanceShadingWall",
            detachedNeeded && !ShowsNumber(FEditWorkloadDistanceShadingWall)},
           {"LblWorkloadHeightShadingWall",
            detachedNeeded && !ShowsNumber(FEditWorkloadHeightShadingWall)},
           {"LblWorkloadHeightAboveGround",
            detachedNeeded && !ShowsNumber(FEditWorkloadHeightAboveGround)},
           {"LblWorkloadBuildingHeight",
            buildingNeeded && !ShowsNumber(FEditWorkloadBuildingHeight)},
           {"LblWorkloadBuildingDepth", buildingNeeded && !ShowsNumber(FEditWorkloadBuildingDepth)},
           {"LblWorkloadBuildingArea",
            buildingNeeded && FCBoxWorkloadBuildingArea->currentIndex() == 0}});
      return missing;
    }
    case TTab::Temperature:
      return {{"LblWorkloadTemperatureDifference", !ShowsNumber(FTempDiffNumBx)}};
    case TTab::LiveLoads:
      // A pair is missing when either box is.
      return {
          {"LblWorkloadHorizontalLineLoad", !ShowsNumber(FQh1NumBx) || !ShowsNumber(FQh2NumBx)},
          {"LblWorkloadDistanceTopEdge", !ShowsNumber(FAz1NumBx) || !ShowsNumber(FAz2NumBx)},
          {"LblWorkloadVerticalLineLoad", !ShowsNumber(FQv1NumBx) || !ShowsNumber(FQv2NumBx)},
          {"LblWorkloadDistanceCenterLine", !ShowsNumber(FAy1NumBx) || !ShowsNumber(FAy2NumBx)}};
  }
  return {};
}

}  // namespace vek
