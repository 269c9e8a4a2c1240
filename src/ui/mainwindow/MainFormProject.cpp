// The open project on screen: the session's project in the project list, the selection
// of a component and the result display of the selected one.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "ui/controls/Expander.h"
#include "ui/controls/VekProjectListBoxItem.h"
#include "ui/dialogs/ProjectSettingsForm.h"
#include "ui/mainwindow/MainForm.h"
#include "ui/panels/ResultPanel.h"

namespace vek {

void TMainForm::SetEditText(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  edit->setCursorPosition(0);
}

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

void TMainForm::ShowProject() {
  LBoxVekProjectComponent->clear();
  ResetInputLabelColors();
  const TVekProject& project = *FSession.GetProject();
  LblProjectName->setText(QString::fromStdString(project.GetProject()));
  for (const std::unique_ptr<TVekComponent>& component : project.GetVekComponentList()) {
    AddComponentListItem(*component);
  }
  ProjectSettingsForm()->SetVekProject(FSession.GetProject());
  ShowSelectedComponent();
  UpdateNonStandardSizeItem();
  ExpanderPSMProject->SetExpanded(true);
}

void TMainForm::AddComponentListItem(const TVekComponent& component) {
  auto* item = new TVekProjectListBoxItem(LBoxVekProjectComponent);
  item->setText(QString::fromStdString(component.GetPosition()));
  item->SetQuantity(component.GetQuantity());
  item->SetType(ResultText(*component.GetVek()));
}

void TMainForm::OnClickProjectComponentItem() {
  const int oldIndex = FSession.GetSelectedIndex();
  const bool isSelected = FSession.Select(LBoxVekProjectComponent->currentRow()).IsOk();
  ResetInputLabelColors();
  if (isSelected && FSession.GetSelectedIndex() != oldIndex) {
    ShowSelectedComponent();
  }
  LBoxVekProjectComponent->setFocus();
}

void TMainForm::ShowSelectedComponent() {
  LBoxVekProjectComponent->setCurrentRow(FSession.GetSelectedIndex());
  ResetInputLabelColors();
  if (const TVekComponent* component = FSession.SelectedComponent()) {
    const QString name = QString::fromStdString(component->GetComponent());
    const QString position = QString::fromStdString(component->GetPosition());
    SetEditText(EditSelectedProjectComponent, name);
    SetEditText(EditDrawAreaComponent, name);
    SetEditText(EditSelectedProjectComponentPosition, position);
    SetEditText(EditDrawAreaPosition, position);
    EditSelectedProjectComponentQuantity->setText(QString::number(component->GetQuantity()));
    TVek& vek = *component->GetVek();
    vek.StopFsm();
    ShowVekInputs();
    vek.RunFsm();
    ShowResultState();
    LBoxVekProjectComponent->setFocus();
  }
}

void TMainForm::RefreshProjectTexts() {
  const TVekProject* project = FSession.GetProject();
  if (project == nullptr) {
    return;
  }
  const QString name = QString::fromStdString(project->GetProject());
  if (LblProjectName->text() != name) {
    LblProjectName->setText(name);
  }
  if (EditDrawAreaProject->text() != name) {
    SetEditText(EditDrawAreaProject, name);
  }
  for (int row = 0; row < LBoxVekProjectComponent->count(); ++row) {
    if (TVekProjectListBoxItem* item = TVekProjectListBoxItem::At(LBoxVekProjectComponent, row)) {
      item->RefreshType();
    }
  }
}

void TMainForm::ShowResultState() {
  const TVek& vek = SelectedVek();
  FResultPanel->ShowResult(vek);
  MItemHeadPrint->setEnabled(vek.GetState() == TVEKState::ASSIGNED);
  if (TVekProjectListBoxItem* item =
          TVekProjectListBoxItem::At(LBoxVekProjectComponent, FSession.GetSelectedIndex())) {
    item->SetType(FResultPanel->ResultText());
  }
  bool anyResult = false;
  if (const TVekProject* project = FSession.GetProject()) {
    for (const std::unique_ptr<TVekComponent>& component : project->GetVekComponentList()) {
      anyResult = anyResult || !TVek::IsVEKResultEmpty(component->GetVek()->GetSelectedVEKResult());
    }
  }
  MItemHeadPrintDocs->setEnabled(anyResult);
}

}  // namespace vek
