// The settings dialog from the main window, and what the admin mode changes in the window.
#include <QAction>
#include <QComboBox>

#include "ui/dialogs/SettingsForm.h"
#include "ui/mainwindow/MainForm.h"
#include "ui/panels/AnchorPanel.h"

namespace vek {

void TMainForm::SetSettingsForm(TSettingsForm* form) {
  if (FSettingsForm != nullptr) {
    disconnect(FSettingsForm, nullptr, this, nullptr);
  }
  FSettingsForm = form;
  if (form == nullptr) {
    return;
  }
  connect(form, &TSettingsForm::SettingsValuesChanged, this, [this] { OnSettingsValuesChanged(); });
  // The window becomes active again when the dialog closes; the admin mode and the view
  // option take effect then, also where the platform does not report the activation.
  connect(form, &QDialog::finished, this, [this] { OnActivateForm(); });
}

TSettingsForm* TMainForm::SettingsForm() {
  if (FSettingsForm == nullptr) {
    auto* form = new TSettingsForm(FSettings, this);
    SetSettingsForm(form);
    AddTranslationTarget([form] { form->TranslationToFormObjects(); });
  }
  return FSettingsForm;
}

void TMainForm::OnClickMenuOptions() {
  TSettingsForm* form = SettingsForm();
  form->show();
  form->raise();
  form->activateWindow();
}

void TMainForm::OnSettingsValuesChanged() {
  if (FSession.SelectedVek() == nullptr) {
    return;
  }
  const TVEKSettings settings = FSettings.GetSetttings();
  TVEKSettings held = settings;
  ReadSettingsFromVek(SelectedVek(), held);
  // A case that already holds these values keeps its result.
  if (HasSameValues(held, settings)) {
    return;
  }
  OnChangeValue();
  WriteSettingsToVek(settings, SelectedVek());
  FSession.MarkChanged();
}

void TMainForm::ShowSelectedMaterialValues() {
  TVek* vek = FSession.SelectedVek();
  if (vek == nullptr) {
    return;
  }
  CopyMaterialValuesToSettings(FSettings, *vek, false);
  if (FSettingsForm != nullptr && FSettingsForm->isVisible()) {
    FSettingsForm->ShowCurrentSettings();
  }
}

void TMainForm::UpdateNonStandardSizeItem() {
  const bool adminMode = IsAdminMode();
  {
    // Taking the special size away shows a special anchor as automatic; the case keeps its
    // anchor and its result, as the mode changes nothing the user chose.
    const bool wasFilling = FIsFillingPanels;
    FIsFillingPanels = true;
    TVek* vek = FSession.SelectedVek();
    if (vek != nullptr) {
      vek->StopFsm();
    }
    auto* size = findChild<QComboBox*>(QStringLiteral("CBoxAnchorSize"));
    const int shownSize = size->currentIndex();
    FAnchorPanel->OfferNonStandardSize(adminMode, Text("LBoxItemNonStandard"));
    if (size->currentIndex() != shownSize) {
      // The box no longer shows the size the user chose, so it has nothing to write back.
      FEditedInputs.erase(size);
    }
    if (vek != nullptr) {
      vek->RunFsm();
    }
    FIsFillingPanels = wasFilling;
  }
  FAnchorPanel->SetLongestSpecialLength(adminMode);
  // A special anchor shown as automatic outside the admin mode shows as what it is once the
  // mode is on; showing it writes nothing into the case and leaves the commands as they are.
  auto* size = findChild<QComboBox*>(QStringLiteral("CBoxAnchorSize"));
  if (adminMode && FSession.SelectedVek() != nullptr && !IsEdited({size}) &&
      !SelectedVek().GetModelAutomatic() &&
      SelectedVek().GetModel() == TAnchorPanel::kNonStandardSizeEntry) {
    TVek& vek = SelectedVek();
    const bool printEnabled = MItemHeadPrint->isEnabled();
    const bool wasFilling = FIsFillingPanels;
    FIsFillingPanels = true;
    vek.StopFsm();
    FAnchorPanel->ShowSize(vek, adminMode);
    vek.RunFsm();
    FIsFillingPanels = wasFilling;
    MItemHeadPrint->setEnabled(printEnabled);
  }
}

}  // namespace vek
