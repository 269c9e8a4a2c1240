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
#include "ui/panels/LoadPanel.h"
#include "ui/panels/SlabPanel.h"
#include "ui/panels/WallPanel.h"

namespace vek {

void TMainForm::WriteInputsToVek() {
  if (FSession.SelectedVek() == nullptr) {
    return;
  }
  TVek& vek = SelectedVek();
  // The material values are not written here: a case changes them only through OK in the
  // settings dialog while it is the selected one.
  // Each value goes back only when its control was changed since the panels showed the
  // case; an unchanged control holds what the case holds or could not show it.
  const auto edited = [this](std::initializer_list<const QObject*> controls) {
    return IsEdited(controls);
  };

  FAnchorPanel->WriteInputs(vek, edited);
  FWallPanel->WriteInputs(vek, edited);
  WriteChoicesToVek(vek);
}

void TMainForm::WriteChoicesToVek(TVek& vek) {
  const auto edited = [this](std::initializer_list<const QObject*> controls) {
    return IsEdited(controls);
  };
  FSlabPanel->WriteInputs(vek, edited);
  FFixturesPanel->WriteInputs(vek, edited);
  FLoadPanel->WriteInputs(vek, edited);
}

}  // namespace vek
