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
#include "ui/panels/LoadPanel.h"
#include "ui/panels/SlabPanel.h"
#include "ui/panels/WallPanel.h"

namespace vek {

namespace {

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

bool TMainForm::IsAdminMode() const {
  return FSettings.GetSetttings().IsPassword;
}

void TMainForm::ShowVekInputs() {
  const TFillGuard guard(FIsFillingPanels);
  FEditedInputs.clear();
  // The controls' handlers write into the design case while it is shown; reading from a
  // copy of its inputs keeps a later control from showing a value an earlier one wrote
  // (a new panel length would otherwise overwrite the anchor distance before it shows).
  TVek vek(SelectedVek());
  CopyVekInputsAsTheyAre(SelectedVek(), vek);  // an unset value shows as unset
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

  FLoadPanel->ShowInputs(vek, windDirect);
}

void TMainForm::ShowSpecialAnchor() {
  ShowSpecialAnchor(SelectedVek());
}

void TMainForm::ShowSpecialAnchor(const TVek& vek) {
  FAnchorPanel->ShowSpecialAnchor(vek);
}

void TMainForm::ResetInputLabelColors() {
  std::vector<TInputBinding> bindings = FAnchorPanel->Bindings();
  for (std::vector<TInputBinding> group : {FWallPanel->Bindings(), FSlabPanel->Bindings(),
                                           FLoadPanel->Bindings(TLoadPanel::TTab::Wind),
                                           FLoadPanel->Bindings(TLoadPanel::TTab::Temperature),
                                           FLoadPanel->Bindings(TLoadPanel::TTab::LiveLoads)}) {
    bindings.insert(bindings.end(), group.begin(), group.end());
  }
  bindings.push_back({"AnchorVersion", "LblAnchorVersion"});
  for (const TInputBinding& binding : bindings) {
    if (auto* label = findChild<QLabel*>(QString::fromLatin1(binding.Caption))) {
      SetLabelColor(label, kLabelColorBlack);
    }
  }
}

}  // namespace vek
