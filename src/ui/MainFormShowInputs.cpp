// The two bulk transfers between the panels and the selected design case, and the
// label colours of the completeness check.
#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "core/StandardFnc.h"
#include "ui/Expander.h"
#include "ui/MainForm.h"
#include "ui/NumValidation.h"
#include "ui/PanelStyles.h"
#include "ui/VekCheckBox.h"
#include "ui/VekRadioButton.h"

namespace vek {

namespace {

// The fields of the special anchor, one edit each, in the order of the edits.
constexpr double TVEKSpecialAnchor::*kSpecialAnchorFields[TMainForm::kSpecialSizeEditCount] = {
    &TVEKSpecialAnchor::H,       &TVEKSpecialAnchor::B,     &TVEKSpecialAnchor::B2,
    &TVEKSpecialAnchor::T,       &TVEKSpecialAnchor::R,     &TVEKSpecialAnchor::C_nom_i,
    &TVEKSpecialAnchor::C_nom_e, &TVEKSpecialAnchor::Phi,   &TVEKSpecialAnchor::I,
    &TVEKSpecialAnchor::O,       &TVEKSpecialAnchor::D_con, &TVEKSpecialAnchor::El_con,
    &TVEKSpecialAnchor::A,       &TVEKSpecialAnchor::D_1,   &TVEKSpecialAnchor::A_Sp_S,
    &TVEKSpecialAnchor::D_w,     &TVEKSpecialAnchor::A_sp,  &TVEKSpecialAnchor::B_sp,
    &TVEKSpecialAnchor::A_tp,    &TVEKSpecialAnchor::T_tp,  &TVEKSpecialAnchor::D_s,
    &TVEKSpecialAnchor::S,       &TVEKSpecialAnchor::N_t,   &TVEKSpecialAnchor::H_t,
    &TVEKSpecialAnchor::B_t,     &TVEKSpecialAnchor::T_t,   &TVEKSpecialAnchor::G_t,
    &TVEKSpecialAnchor::C_t,     &TVEKSpecialAnchor::El_t,  &TVEKSpecialAnchor::L_t,
    &TVEKSpecialAnchor::S_t_t_t, &TVEKSpecialAnchor::D_L,   &TVEKSpecialAnchor::d_J,
    &TVEKSpecialAnchor::L_ws,
};

// Combo entry of the non-standard anchor size; a stored model of this entry shows only in admin
// mode, and it forces the automatic length entry.
constexpr int kNonStandardSizeEntry = 9;
// Length entry for a typed-in length; entry 0 is the automatic length.
constexpr int kSpecialLengthEntry = 1;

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

// Entry of a concrete grade from first to last in steps of 5; -1 for another value.
int ConcreteEntry(double grade, int first, int last) {
  // A NaN grade is answered before std::trunc and the cast, which could not give a whole number
  // for it.
  if (std::isnan(grade)) {
    return -1;
  }
  const int whole = static_cast<int>(std::trunc(grade));
  // Example for 30 to 50: grade 45 gives (45 - 30) / 5 = 3; 42 leaves a remainder of 2 and gives
  // -1; 32.7 is cut to 32 and gives -1.
  if (whole < first || whole > last || (whole - first) % 5 != 0) {
    return -1;
  }
  return (whole - first) / 5;
}

void SetEntry(QComboBox* combo, int entry) {
  // An entry outside the combo's entries, -1 too, leaves the entry shown before.
  if (entry >= 0 && entry < combo->count()) {
    combo->setCurrentIndex(entry);
  }
}

// A number box shows the value unless it is not set.
void ShowValue(QSpinBox* box, double value) {
  // An unset value leaves the box showing what it showed before.
  if (!TStandardFnc::IsNullReal(value)) {
    // Rounded half away from zero: 2.5 shows as 3.
    box->setValue(static_cast<int>(std::lround(value)));
  }
}

void ShowValue(QDoubleSpinBox* box, double value) {
  if (!TStandardFnc::IsNullReal(value)) {
    box->setValue(value);
  }
}

// Keeps the fill flag raised for the scope of the fill.
class TFillGuard {
 public:
  // The previous state is kept so a fill inside a fill leaves the flag raised when it ends.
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
  if (TStandardFnc::IsNullReal(value)) {
    return QString();
  }
  // An unset value gives empty text; any other value gives the text of
  // TStandardFnc::FloatToString.
  return QString::fromStdString(TStandardFnc::FloatToString(value, -1));
}

// Text that is not a regional number leaves value as it was; callers set it before the call.
bool TMainForm::HoldsNumber(const QLineEdit* edit, double& value) {
  const std::optional<double> number = ReadRegionalNumber(edit->text());
  if (number) {
    value = *number;
  }
  return number.has_value();
}

void TMainForm::SetNumberText(QLineEdit* edit, double value) {
  edit->setText(FormatNumber(value));
}

bool TMainForm::IsAdminMode() const {
  // Read from the current settings on each call.
  return FSettings.GetSetttings().IsPassword;
}

void TMainForm::ShowVekInputs() {
  const TFillGuard guard(FIsFillingPanels);
  // The edited set starts empty, so only controls changed after this showing count as edited in
  // WriteInputsToVek.
  FEditedInputs.clear();
  // The controls' handlers write into the design case while it is shown; reading from a
  // copy of its inputs keeps a later control from showing a value an earlier one wrote
  // (a new panel length would otherwise overwrite the anchor distance before it shows).
  const TVek vek(SelectedVek());
  // The copy of a design case leaves out the wind method; it comes from the case itself.
  const bool windDirect = SelectedVek().GetW_International();

  // Entry 0 stands for the automatic size; a stored model of the non-standard size outside admin
  // mode, a negative one, or one past the combo's entries also shows as 0, e.g. model 9 with admin
  // mode off.
  int size = 0;
  if (!vek.GetModelAutomatic()) {
    size = vek.GetModel();
    if ((size == kNonStandardSizeEntry && !IsAdminMode()) || size < 0 ||
        size >= CBoxAnchorSize->count()) {
      size = 0;
    }
  }
  CBoxAnchorSize->setCurrentIndex(size);

  // The length box is emptied first; a length method other than the two below leaves the length
  // combo as it was.
  AnchorLengthNumBx->clear();
  if (CBoxAnchorSize->currentIndex() == kNonStandardSizeEntry) {
    CBoxAnchorLength->setCurrentIndex(0);
  } else if (vek.GetModelLengthMethod() == TVEKModelLength::AUTOMATIC_MODEL_LENGTH) {
    CBoxAnchorLength->setCurrentIndex(0);
  } else if (vek.GetModelLengthMethod() == TVEKModelLength::INPUT) {
    CBoxAnchorLength->setCurrentIndex(kSpecialLengthEntry);
  }

  // A version other than these two leaves the combo as it was.
  if (vek.GetAnchorVersion() == TVEKAnchorVersion::NORMAL) {
    CBoxAnchorVersion->setCurrentIndex(0);
  } else if (vek.GetAnchorVersion() == TVEKAnchorVersion::ATTIKA) {
    CBoxAnchorVersion->setCurrentIndex(1);
  }
  CBoxAnchorAdjustable->setCurrentIndex(vek.GetModalityAdjustable() ? 1 : 0);
  CBoxAnchorReinforcement->setCurrentIndex(vek.GetIsRebarNr() ? 1 : 0);

  ShowSpecialAnchor(vek);
  // A collapsed expander is opened and closed again, so it ends collapsed as it was.
  if (!ExpanderPSMAnchor->IsExpanded()) {
    ExpanderPSMAnchor->SetExpanded(true);
    ExpanderPSMAnchor->SetExpanded(false);
  }

  // The length before the gap: the length runs the gap rules with the gap shown so far.
  ShowValue(WHeightNumBx, vek.GetH_br());
  ShowValue(WLengthNumBx, vek.GetL_br());
  ShowValue(WWeightNumBx, vek.GetF());
  ShowValue(WGapNumBx, vek.GetL_0());
  ShowValue(WMidXNumBx, vek.GetX());
  ShowValue(WGapENumBx, vek.GetE_());

  // Parapet grades 30 to 50 fill entries 0 to 4 and slab grades 20 to 50 entries 0 to 6; a grade
  // off these steps keeps the entry shown before.
  SetEntry(CBoxWallParapetConcreteQuality, ConcreteEntry(vek.GetF_ck(), 30, 50));
  SetEntry(CBoxCeilingWallCeilingTileConcreteQuality,
           ConcreteEntry(vek.GetF_ck_CeilingTile(), 20, 50));
  // Entry 0 stands for cracked concrete, as WriteInputsToVek reads it back.
  CBoxCeilingWallAnchoringBase->setCurrentIndex(vek.GetAnchoringBaseCrackedConcrete() ? 0 : 1);
  SetNumberText(EditCeilingWallConcreteThickness, vek.GetH1());

  (vek.GetFixturesSpecialScrews() ? RadioBtFixturesSpecialScrew : RadioBtFixturesDowel)
      ->setChecked(true);
  (vek.GetFixturesStainlessSteel() ? RadioBtFixturesStainlessSteel : RadioBtFixturesGalvanizedSteel)
      ->setChecked(true);

  // The enum values serve as entries directly; a value past the entries keeps the shown one.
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
  // Letters A to E fill entries 1 to 5: 'C' gives 1 + 2 = 3; any other letter leaves the entry as
  // it was.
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
  // Shows the live selected case, not a copy of it.
  ShowSpecialAnchor(SelectedVek());
}

void TMainForm::ShowSpecialAnchor(const TVek& vek) {
  const TVEKSpecialAnchor special = vek.GetSpecialAnchor();
  for (int i = 0; i < kSpecialSizeEditCount; ++i) {
    // Each edit shows the field at the same position of kSpecialAnchorFields; an unset field shows
    // empty text.
    SetNumberText(SpecialSizeEdits[static_cast<std::size_t>(i)], special.*kSpecialAnchorFields[i]);
  }
  ShowValue(AnchorLengthNumBx, vek.GetModelSpecialLength());
}

void TMainForm::WriteInputsToVek() {
  // Without a project nothing is written.
  if (FVekProject == nullptr) {
    return;
  }
  TVek& vek = SelectedVek();
  // The settings go in before any input of the case.
  WriteSettingsToVek(FSettings.GetSetttings(), vek);
  // Each value goes back only when its control was changed since the panels showed the
  // case; an unchanged control holds what the case holds or could not show it.
  const auto edited = [this](std::initializer_list<const QObject*> controls) {
    return IsEdited(controls);
  };

  // Read outside the edited check; with no entry chosen (index -1) neither branch writes.
  const int size = CBoxAnchorSize->currentIndex();
  if (edited({CBoxAnchorSize})) {
    if (size == 0) {
      vek.SetModelAutomatic(true);
    } else if (size > 0) {
      vek.SetModel(size);
      vek.SetModelAutomatic(false);
    }
  }
  // Read once here and used again for the typed-in length below.
  const int length = CBoxAnchorLength->currentIndex();
  if (edited({CBoxAnchorLength})) {
    if (length == 0) {
      vek.SetModelLengthMethod(TVEKModelLength::AUTOMATIC_MODEL_LENGTH);
    } else if (length == kSpecialLengthEntry) {
      vek.SetModelLengthMethod(TVEKModelLength::INPUT);
    }
  }
  const int version = CBoxAnchorVersion->currentIndex();
  if (edited({CBoxAnchorVersion})) {
    if (version == 0) {
      vek.SetAnchorVersion(TVEKAnchorVersion::NORMAL);
    } else if (version == 1) {
      vek.SetAnchorVersion(TVEKAnchorVersion::ATTIKA);
    }
  }
  if (edited({CBoxAnchorAdjustable})) {
    vek.SetModalityAdjustable(CBoxAnchorAdjustable->currentIndex() == 1);
  }
  if (edited({CBoxAnchorReinforcement})) {
    vek.SetIsRebarNr(CBoxAnchorReinforcement->currentIndex() == 1);
  }

  // A dimension that is not positive becomes 1; a shown value such as the play of 0.5 mm
  // goes back unchanged.
  if (std::any_of(SpecialSizeEdits.begin(), SpecialSizeEdits.end(),
                  [&](const QLineEdit* edit) { return edited({edit}); })) {
    // One changed edit rewrites the whole special anchor from all edits; text that is not a number
    // becomes 0, so "-3" gives 1 and "abc" gives 0.
    TVEKSpecialAnchor special;
    for (int i = 0; i < kSpecialSizeEditCount; ++i) {
      double value = 0;
      if (!HoldsNumber(SpecialSizeEdits[static_cast<std::size_t>(i)], value)) {
        value = 0;
      } else if (value <= 0) {
        value = 1;
      }
      special.*kSpecialAnchorFields[i] = value;
    }
    vek.SetSpecialAnchor(special);
  }
  // The length box counts only while the typed-in entry is chosen; the method is set again so a
  // change of the box alone still selects it, and the length is at least 1.
  if (length == kSpecialLengthEntry && edited({CBoxAnchorLength, AnchorLengthNumBx})) {
    vek.SetModelLengthMethod(TVEKModelLength::INPUT);
    vek.SetModelSpecialLength(std::max(1, AnchorLengthNumBx->value()));
  }

  if (edited({WHeightNumBx})) {
    // Lower bounds of the wall: height 200, length 400.
    vek.SetH_br(std::max(200, WHeightNumBx->value()));
  }
  if (edited({WLengthNumBx})) {
    vek.SetL_br(std::max(400, WLengthNumBx->value()));
  }
  if (edited({WWeightNumBx})) {
    // Saving raises the thickness to 100, above the 90 the box's handler accepts.
    vek.SetF(std::max(100, WWeightNumBx->value()));
  }
  // A change of either the gap or the length box rewrites the gap.
  if (edited({WGapNumBx, WLengthNumBx})) {
    WriteWallGapToVek();
  }
  if (edited({WMidXNumBx})) {
    vek.SetX(WMidXNumBx->value());
  }
  if (edited({WGapENumBx})) {
    vek.SetE_(std::max(0, WGapENumBx->value()));
  }

  const int grade = CBoxWallParapetConcreteQuality->currentIndex();
  if (grade >= 0 && edited({CBoxWallParapetConcreteQuality})) {
    // The inverse of ConcreteEntry: entry 3 gives 30 + 5 * 3 = 45; with no entry (-1) nothing is
    // written.
    vek.SetF_ck(static_cast<std::int8_t>(30 + 5 * grade));
  }
  const int slabGrade = CBoxCeilingWallCeilingTileConcreteQuality->currentIndex();
  if (slabGrade >= 0 && edited({CBoxCeilingWallCeilingTileConcreteQuality})) {
    // Entry 6 gives 20 + 5 * 6 = 50.
    vek.SetF_ck_CeilingTile(static_cast<std::int8_t>(20 + 5 * slabGrade));
  }
  if (edited({CBoxCeilingWallAnchoringBase})) {
    vek.SetAnchoringBaseCrackedConcrete(CBoxCeilingWallAnchoringBase->currentIndex() == 0);
  }
  // Shared by the number reads below; a text that does not parse leaves the case as it was.
  double value = 0;
  if (edited({EditCeilingWallConcreteThickness}) &&
      HoldsNumber(EditCeilingWallConcreteThickness, value)) {
    vek.SetH1(std::max(1.0, value));
  }

  // A change of either button of a pair counts, and the checked one decides.
  if (edited({RadioBtFixturesSpecialScrew, RadioBtFixturesDowel})) {
    vek.SetFixturesSpecialScrews(RadioBtFixturesSpecialScrew->isChecked());
  }
  if (edited({RadioBtFixturesStainlessSteel, RadioBtFixturesGalvanizedSteel})) {
    vek.SetFixturesStainlessSteel(RadioBtFixturesStainlessSteel->isChecked());
  }

  if (edited({CBoxWorkloadWindBuildingHeight})) {
    // No entry (-1) is written as the first value, 0.
    vek.SetBuildingHeight(static_cast<TVEKBuildingHeight>(
        std::max(0, CBoxWorkloadWindBuildingHeight->currentIndex())));
  }
  if (edited({CBoxWorkloadWindZone})) {
    vek.SetWindZone(static_cast<TVEKWindZone>(std::max(0, CBoxWorkloadWindZone->currentIndex())));
  }
  if (edited({CBoxWorkloadWindRegion})) {
    const int region = CurrentItemID(CBoxWorkloadWindRegion);
    // A region entry without an item ID writes UNSET_REGION.
    vek.SetRegion(region == kNoItemID ? TVEKRegion::UNSET_REGION : static_cast<TVEKRegion>(region));
  }
  if (edited({EditWorkloadWindPressure}) && HoldsNumber(EditWorkloadWindPressure, value)) {
    vek.SetQ_p(value);
  }

  // Distances and heights become at least 0.001 metres; text that is not a number leaves the
  // stored value.
  constexpr double kMinMetres = 0.001;
  if (edited({RadioBtWorkloadDetached, RadioBtWorkloadNotDetached})) {
    vek.SetDetached(RadioBtWorkloadDetached->isChecked());
  }
  if (edited({ChBoxWorkloadDetachedUnknownValues})) {
    vek.SetConservativeAssumptionDetached(ChBoxWorkloadDetachedUnknownValues->isChecked());
  }
  const auto metres = [&](QLineEdit* edit, void (TVek::*setter)(double)) {
    double metresValue = 0;
    if (edited({edit}) && HoldsNumber(edit, metresValue)) {
      (vek.*setter)(std::max(kMinMetres, metresValue));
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
    // Entry 0 writes 'z', the letter for no area, as ShowVekInputs reads it; entry 3 writes 'A' +
    // 2, i.e. 'C'.
    if (area == 0) {
      vek.SetBuildingArea(u'z');
    } else if (area > 0) {
      vek.SetBuildingArea(static_cast<char16_t>(u'A' + (area - 1)));
    }
  }

  if (edited({TempDiffNumBx})) {
    // The temperature difference is at least 0.1.
    vek.SetDelta_T(std::max(0.1, TempDiffNumBx->value()));
  }
  // Loads and wind pressures go back as the box holds them, without bounds; auto* takes either
  // kind of spin box.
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
    // Only the Germany box decides: it unchecked means the international method, and a change of
    // either box counts.
    vek.SetW_International(!ChBoxWindInGermanyValues->isChecked());
  }
}

void TMainForm::ResetInputLabelColors() {
  // Labels are found by object name; a name with no label is skipped, and each label found turns
  // black.
  for (const char* name : kInputLabels) {
    if (auto* label = findChild<QLabel*>(QString::fromLatin1(name))) {
      SetLabelColor(label, kLabelColorBlack);
    }
  }
}

}  // namespace vek
