// The open project on screen: the project group shows the session's project, the window
// the selected component's inputs, result and header texts.
#include <QAction>
#include <QLineEdit>

#include "ui/controls/Expander.h"
#include "ui/dialogs/ProjectSettingsForm.h"
#include "ui/mainwindow/MainForm.h"
#include "ui/panels/ProjectPanel.h"
#include "ui/panels/ResultPanel.h"

namespace vek {

// Moving the cursor back to the start after setText makes a text longer than the edit show its
// beginning, not its end.
void TMainForm::SetEditText(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  edit->setCursorPosition(0);
}

// Returns the session's selected case or, when there is none, a new default case held in
// FUnkeptVek. That case is replaced on each such call, so a reference from an earlier call no
// longer holds after the next one. Nothing written to it reaches the project.
TVek& TMainForm::SelectedVek() {
  if (TVek* vek = FSession.SelectedVek()) {
    return *vek;
  }
  FUnkeptVek = std::make_unique<TVek>();
  return *FUnkeptVek;
}

void TMainForm::NewProject() {
  FSession.New();
  ShowProject();
}

void TMainForm::ApplyProject(std::unique_ptr<TVekProject> project) {
  FSession.ApplyProject(std::move(project));
  ShowProject();
}

// The settings form gets the session's project before the panel shows it. The non-standard size
// entry is offered again for the current admin mode afterwards.
void TMainForm::ShowProject() {
  ResetInputLabelColors();
  ProjectSettingsForm()->SetVekProject(FSession.GetProject());
  FProjectPanel->ShowProject();
  UpdateNonStandardSizeItem();
  ExpanderPSMProject->SetExpanded(true);
}

void TMainForm::ConnectProjectPanel() {
  FProjectPanel->SetResultText([this] { return FResultPanel->ResultText(); });
  connect(FProjectPanel, &TProjectPanel::SelectionShown, this,
          [this](bool changed) { OnSelectionShown(changed); });
  connect(FProjectPanel, &TProjectPanel::ComponentEdited, this,
          [this](const QString& name, const QString& position) {
            SetEditText(EditDrawAreaComponent, name);
            SetEditText(EditDrawAreaPosition, position);
          });
  connect(FProjectPanel, &TProjectPanel::TextsChanged, this, [this] { RefreshProjectTexts(); });
  connect(FProjectPanel, &TProjectPanel::ProjectSettingsClicked, this,
          [this] { OnClickShowVekProjectSettings(); });
}

void TMainForm::OnSelectionShown(bool changed) {
  ResetInputLabelColors();
  const TVekComponent* component = FSession.SelectedComponent();
  // A repeat of the same selection, or no selection at all, only resets the label colors and
  // leaves inputs and result as they are.
  if (!changed || component == nullptr) {
    return;
  }
  SetEditText(EditDrawAreaComponent, QString::fromStdString(component->GetComponent()));
  SetEditText(EditDrawAreaPosition, QString::fromStdString(component->GetPosition()));
  TVek& vek = *component->GetVek();
  // The case's state machine is stopped while its inputs are put on the controls. It runs again
  // before the material values and the result are shown.
  vek.StopFsm();
  ShowVekInputs();
  vek.RunFsm();
  ShowSelectedMaterialValues();
  ShowResultState();
}

void TMainForm::OnClickProjectComponentItem() {
  FProjectPanel->SelectCurrentEntry();
}

void TMainForm::OnClickNewProjectComponent() {
  FProjectPanel->AddComponent();
}

void TMainForm::OnClickDeleteProjectComponent() {
  FProjectPanel->DeleteComponent();
}

void TMainForm::CommitComponentEdits() {
  FProjectPanel->CommitComponentEdits();
}

void TMainForm::OnClickShowVekProjectSettings() {
  // The project counts as changed as soon as the dialog opens, whether or not the user alters
  // anything in it.
  FSession.MarkChanged();
  TVekProjectSettingsForm* form = ProjectSettingsForm();
  form->SetVekProject(FSession.GetProject());
  form->exec();
  RefreshProjectTexts();
}

void TMainForm::RefreshProjectTexts() {
  const TVekProject* project = FSession.GetProject();
  if (project == nullptr) {
    return;
  }
  FProjectPanel->RefreshTexts();
  const QString name = QString::fromStdString(project->GetProject());
  // The edit is written only when the name differs, so an edit showing the same name keeps its
  // cursor.
  if (EditDrawAreaProject->text() != name) {
    SetEditText(EditDrawAreaProject, name);
  }
}

void TMainForm::ShowResultState() {
  const TVek& vek = SelectedVek();
  FResultPanel->ShowResult(vek);
  // Printing the case is enabled only in the ASSIGNED state. Printing the documents below is
  // enabled when at least one component of the project has a non-empty selected result; without a
  // project it is disabled.
  MItemHeadPrint->setEnabled(vek.GetState() == TVEKState::ASSIGNED);
  FProjectPanel->SetSelectedType(FResultPanel->ResultText());
  bool anyResult = false;
  if (const TVekProject* project = FSession.GetProject()) {
    for (const std::unique_ptr<TVekComponent>& component : project->GetVekComponentList()) {
      anyResult = anyResult || !TVek::IsVEKResultEmpty(component->GetVek()->GetSelectedVEKResult());
    }
  }
  MItemHeadPrintDocs->setEnabled(anyResult);
}

}  // namespace vek
