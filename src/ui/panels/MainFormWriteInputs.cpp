// Writing the panel values back into the selected design case, before saving and before
// a new component copies it.
#include <algorithm>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

#include "engine/VekInputRules.h"
#include "engine/VekInputTable.h"
#include "ui/controls/VekCheckBox.h"
#include "ui/controls/VekRadioButton.h"
#include "ui/mainwindow/MainForm.h"
#include "ui/panels/AnchorPanel.h"
#include "ui/panels/FixturesPanel.h"
#include "ui/panels/SlabPanel.h"
#include "ui/panels/WallPanel.h"

namespace vek {

void TMainForm::WriteInputsToVek() {
  if (FSession.SelectedVek() == nullptr) {
    return;
  }
  TVek& vek = SelectedVek();
  WriteSettingsToVek(FSettings.GetSetttings(), vek);
  // Each value goes back only when its control was changed since the panels showed the
  // case; an unchanged control holds what the case holds or could not show it.
  const auto edited = [this](std::initializer_list<const QObject*> controls) {
    return IsEdited(controls);
  };

  FAnchorPanel->WriteInputs(vek, edited);
  FWallPanel->WriteInputs(vek, edited);

  FSlabPanel->WriteInputs(vek, edited);
  FFixturesPanel->WriteInputs(vek, edited);

  if (edited({CBoxWorkloadWindBuildingHeight})) {
    vek.SetBuildingHeight(static_cast<TVEKBuildingHeight>(
        std::max(0, CBoxWorkloadWindBuildingHeight->currentIndex())));
  }
  if (edited({CBoxWorkloadWindZone})) {
    vek.SetWindZone(static_cast<TVEKWindZone>(std::max(0, CBoxWorkloadWindZone->currentIndex())));
  }
  if (edited({CBoxWorkloadWindRegion})) {
    const int region = CurrentItemID(CBoxWorkloadWindRegion);
    vek.SetRegion(region == kNoItemID ? TVEKRegion::UNSET_REGION : static_cast<TVEKRegion>(region));
  }
  double value = 0;
  if (edited({EditWorkloadWindPressure}) && HoldsNumber(EditWorkloadWindPressure, value)) {
    vek.SetQ_p(value);
  }

  if (edited({RadioBtWorkloadDetached, RadioBtWorkloadNotDetached})) {
    vek.SetDetached(RadioBtWorkloadDetached->isChecked());
  }
  if (edited({ChBoxWorkloadDetachedUnknownValues})) {
    vek.SetConservativeAssumptionDetached(ChBoxWorkloadDetachedUnknownValues->isChecked());
  }
  const auto metres = [&](QLineEdit* edit, void (TVek::*setter)(double)) {
    double metresValue = 0;
    if (edited({edit}) && HoldsNumber(edit, metresValue)) {
      (vek.*setter)(std::max(kMinWindGeometry, metresValue));
    }
  };
  metres(EditWorkloadDistanceShadingWall, &TVek::SetX_w);
  metres(EditWorkloadHeightShadingWall, &TVek::SetH_w);
  metres(EditWorkloadHeightAboveGround, &TVek::SetH_g);
  if (edited({ChBoxWorkloadNotDetachedUnknownValues})) {
    vek.SetConservativeAssumptionNotDetached(ChBoxWorkloadNotDetachedUnknownValues->isChecked());
  }
  metres(EditWorkloadBuildingHeight, &TVek::SetBuilding_h);
  metres(EditWorkloadBuildingDepth, &TVek::SetBuilding_d);
  const int area = CBoxWorkloadBuildingArea->currentIndex();
  if (edited({CBoxWorkloadBuildingArea})) {
    if (area == 0) {
      vek.SetBuildingArea(u'z');
    } else if (area > 0) {
      vek.SetBuildingArea(static_cast<char16_t>(u'A' + (area - 1)));
    }
  }

  if (edited({TempDiffNumBx})) {
    vek.SetDelta_T(std::max(kMinDelta_T, TempDiffNumBx->value()));
  }
  const auto load = [&](auto* box, void (TVek::*setter)(double)) {
    if (edited({box})) {
      (vek.*setter)(box->value());
    }
  };
  load(Qh1NumBx, &TVek::SetH_1k);
  load(Qh2NumBx, &TVek::SetH_2k);
  load(Qv1NumBx, &TVek::SetV_1k);
  load(Qv2NumBx, &TVek::SetV_2k);
  load(Az1NumBx, &TVek::SetA_1z);
  load(Az2NumBx, &TVek::SetA_2z);
  load(Ay1NumBx, &TVek::SetA_1y);
  load(Ay2NumBx, &TVek::SetA_2y);
  load(WindPNumBx, &TVek::SetW_p);
  load(WindNNumBx, &TVek::SetW_n);

  if (edited({ChBoxWindInGermanyValues, ChBoxWindInternationalValues})) {
    vek.SetW_International(!ChBoxWindInGermanyValues->isChecked());
  }
}

}  // namespace vek
