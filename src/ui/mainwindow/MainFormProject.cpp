// The open project: a new project, applying it, its first component, the selection of a
// component and the result display of the selected one.
#include <QAction>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "language/Language.h"
#include "session/PositionMark.h"
#include "ui/controls/Expander.h"
#include "ui/controls/PanelStyles.h"
#include "ui/controls/VekProjectListBoxItem.h"
#include "ui/dialogs/ProjectSettingsForm.h"
#include "ui/mainwindow/MainForm.h"

namespace vek {

namespace {

// Days since 30 December 1899, the date origin of the project file.
double Today() {
  return static_cast<double>(QDate(1899, 12, 30).daysTo(QDate::currentDate()));
}

}  // namespace

void TMainForm::SetEditText(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  edit->setCursorPosition(0);
}

TVek& TMainForm::SelectedVek() {
  if (FVekProject != nullptr && FSelectedVekComponentIndex >= 0 &&
      FSelectedVekComponentIndex < static_cast<int>(FVekProject->GetVekComponentList().size())) {
    return *FVekProject->GetVekComponentList()[static_cast<std::size_t>(FSelectedVekComponentIndex)]
                ->GetVek();
  }
  FUnkeptVek = std::make_unique<TVek>();
  return *FUnkeptVek;
}

void TMainForm::NewProject() {
  FFilename.clear();
  auto project = std::make_unique<TVekProject>();
  project->SetDate(Today());
  project->SetProject(Language().PrintL("DefaultNewProject"));
  project->SetCompanyReviser(qEnvironmentVariable("USERNAME").toStdString());
  ApplyProject(std::move(project));
}

void TMainForm::ApplyProject(std::unique_ptr<TVekProject> project) {
  LBoxVekProjectComponent->clear();
  FSelectedVekComponentIndex = -1;
  ResetInputLabelColors();
  FVekProject = std::move(project);
  LblProjectName->setText(QString::fromStdString(FVekProject->GetProject()));
  const auto& components = FVekProject->GetVekComponentList();
  for (std::size_t i = 0;
       i < components.size() &&
       static_cast<std::size_t>(LBoxVekProjectComponent->count()) < components.size();
       ++i) {
    AddComponentListItem(*components[i]);
  }
  ProjectSettingsForm()->SetVekProject(FVekProject.get());
  ApplyProjectToSettings(FSettings, SelectedVek());
  UpdateNonStandardSizeItem();
  FIsChangeForSave = false;
  ExpanderPSMProject->SetExpanded(true);
}

void TMainForm::AddNewProjectComponent() {
  const auto& components = FVekProject->GetVekComponentList();
  const std::string lastPosition =
      components.empty() ? std::string() : components.back()->GetPosition();
  const std::string position =
      ProposePositionMark(*FVekProject, components.empty() ? nullptr : &lastPosition,
                          Language().PrintL("DefaultNewComponentPosition"));
  std::unique_ptr<TVek> vek;
  if (components.empty() || FSelectedVekComponentIndex < 0) {
    vek = std::make_unique<TVek>();
  } else {
    WriteInputsToVek();
    vek = std::make_unique<TVek>(SelectedVek());
  }
  auto component = std::make_unique<TVekComponent>(
      std::move(vek), position, Language().PrintL("DefaultNewComponentComponent"), 1);
  const TVekComponent* added = component.get();
  if (FVekProject->AddVekComponent(component)) {
    AddComponentListItem(*added);
  }
}

void TMainForm::AddComponentListItem(const TVekComponent& component) {
  auto* item = new TVekProjectListBoxItem(LBoxVekProjectComponent);
  item->setText(QString::fromStdString(component.GetPosition()));
  item->SetQuantity(component.GetQuantity());
  LBoxVekProjectComponent->setCurrentRow(LBoxVekProjectComponent->count() - 1);
  OnClickProjectComponentItem();
}

void TMainForm::OnClickProjectComponentItem() {
  const int oldIndex = FSelectedVekComponentIndex;
  FSelectedVekComponentIndex = LBoxVekProjectComponent->currentRow();
  ResetInputLabelColors();
  if (FSelectedVekComponentIndex != oldIndex && FSelectedVekComponentIndex >= 0) {
    const TVekComponent& component =
        *FVekProject->GetVekComponentList()[static_cast<std::size_t>(FSelectedVekComponentIndex)];
    const QString name = QString::fromStdString(component.GetComponent());
    const QString position = QString::fromStdString(component.GetPosition());
    SetEditText(EditSelectedProjectComponent, name);
    SetEditText(EditDrawAreaComponent, name);
    SetEditText(EditSelectedProjectComponentPosition, position);
    SetEditText(EditDrawAreaPosition, position);
    EditSelectedProjectComponentQuantity->setText(QString::number(component.GetQuantity()));
    TVek& vek = *component.GetVek();
    vek.StopFsm();
    ShowVekInputs();
    vek.RunFsm();
    ShowResultState();
  }
  LBoxVekProjectComponent->setFocus();
}

void TMainForm::RefreshProjectTexts() {
  if (FVekProject == nullptr) {
    return;
  }
  const QString name = QString::fromStdString(FVekProject->GetProject());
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
  TVek& vek = SelectedVek();
  if (vek.GetState() == TVEKState::ASSIGNED) {
    const TVEKResult result = vek.GetSelectedVEKResult();
    if (!TVek::IsVEKResultEmpty(result)) {
      const char* style = !result.IsAllProof ? kPanelStyleRed
                          : result.IsWarning ? kPanelStyleOrange
                                             : kPanelStyleGreen;
      SetPanelStyle(PanelResult, QString::fromLatin1(style));
    }
    LblResult->setText(QString::fromStdString(ShownVariantKey(vek.GetAssignedVek())));
    MItemHeadPrint->setEnabled(true);
  } else {
    SetPanelStyle(PanelResult, QString::fromLatin1(kPanelHeadStyleWhite));
    LblResult->setText(QStringLiteral("N/A"));
    MItemHeadPrint->setEnabled(false);
  }
  if (TVekProjectListBoxItem* item =
          TVekProjectListBoxItem::At(LBoxVekProjectComponent, FSelectedVekComponentIndex)) {
    item->SetType(LblResult->text());
  }
  bool anyResult = false;
  if (FVekProject != nullptr) {
    for (const std::unique_ptr<TVekComponent>& component : FVekProject->GetVekComponentList()) {
      anyResult = anyResult || !TVek::IsVEKResultEmpty(component->GetVek()->GetSelectedVEKResult());
    }
  }
  MItemHeadPrintDocs->setEnabled(anyResult);
}

}  // namespace vek
