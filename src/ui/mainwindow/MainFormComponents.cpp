// The component commands of the project group: taking over the edits of the selected
// component, adding and deleting components, and the project-data dialog.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "ui/controls/VekProjectListBoxItem.h"
#include "ui/dialogs/MessageService.h"
#include "ui/dialogs/ProjectSettingsForm.h"
#include "ui/mainwindow/MainForm.h"

namespace vek {

void TMainForm::CommitComponentEdits() {
  if (FVekProject == nullptr || FSelectedVekComponentIndex < 0 ||
      FSelectedVekComponentIndex >= static_cast<int>(FVekProject->GetVekComponentList().size()) ||
      FIsCommittingComponentEdits) {
    return;
  }
  FIsCommittingComponentEdits = true;
  TVekComponent& component =
      *FVekProject->GetVekComponentList()[static_cast<std::size_t>(FSelectedVekComponentIndex)];
  const QString positionText = EditSelectedProjectComponentPosition->text();
  const std::string position = positionText.toStdString();
  if (position != component.GetPosition() && FVekProject->IsPositionExisting(position)) {
    // The own mark is back before the box takes the focus.
    SetEditText(EditSelectedProjectComponentPosition,
                QString::fromStdString(component.GetPosition()));
    MessageService().ShowError(Text("ErrorProjectPositionAlreadyExist") + positionText);
    RefreshProjectTexts();
    FIsCommittingComponentEdits = false;
    return;
  }
  const std::string name = EditSelectedProjectComponent->text().toStdString();
  // A quantity that is not a whole number of at least 1 (empty, "-", 0, negative) is 1.
  bool isNumber = false;
  int quantity = EditSelectedProjectComponentQuantity->text().trimmed().toInt(&isNumber);
  if (!isNumber || quantity < 1) {
    quantity = 1;
  }
  if (position != component.GetPosition() || name != component.GetComponent() ||
      quantity != component.GetQuantity()) {
    FIsChangeForSave = true;
  }
  component.SetPosition(position);
  component.SetComponent(name);
  component.SetQuantity(quantity);
  if (EditSelectedProjectComponentQuantity->text() != QString::number(component.GetQuantity())) {
    EditSelectedProjectComponentQuantity->setText(QString::number(component.GetQuantity()));
  }
  component.SetType(LblResult->text().toStdString());
  if (TVekProjectListBoxItem* item =
          TVekProjectListBoxItem::At(LBoxVekProjectComponent, FSelectedVekComponentIndex)) {
    item->setText(positionText);
    item->SetQuantity(component.GetQuantity());
    item->SetType(LblResult->text());
  }
  SetEditText(EditDrawAreaComponent, EditSelectedProjectComponent->text());
  SetEditText(EditDrawAreaPosition, positionText);
  RefreshProjectTexts();
  FIsCommittingComponentEdits = false;
}

void TMainForm::OnClickNewProjectComponent() {
  CommitComponentEdits();
  AddNewProjectComponent();
  FIsChangeForSave = true;
}

void TMainForm::OnClickDeleteProjectComponent() {
  const int count = static_cast<int>(FVekProject->GetVekComponentList().size());
  if (count < 2) {
    MessageService().ShowError(Text("ErrorLastProjectComponent"));
    return;
  }
  const int index = FSelectedVekComponentIndex;
  if (index < 0 || index >= count) {
    return;
  }
  delete LBoxVekProjectComponent->takeItem(index);
  FVekProject->RemoveVekComponent(index);
  FIsChangeForSave = true;
  // The last entry is shown afresh, also when it now has the deleted one's index.
  FSelectedVekComponentIndex = -1;
  LBoxVekProjectComponent->setCurrentRow(LBoxVekProjectComponent->count() - 1);
  OnClickProjectComponentItem();
}

void TMainForm::OnClickShowVekProjectSettings() {
  FIsChangeForSave = true;
  TVekProjectSettingsForm* form = ProjectSettingsForm();
  form->SetVekProject(FVekProject.get());
  form->exec();
  RefreshProjectTexts();
}

}  // namespace vek
