// The component commands of the project group: taking over the edits of the selected
// component, adding and deleting components, and the project-data dialog.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "ui/controls/VekProjectListBoxItem.h"
#include "ui/dialogs/MessageService.h"
#include "ui/dialogs/ProjectSettingsForm.h"
#include "ui/mainwindow/MainForm.h"
#include "ui/panels/ResultPanel.h"

namespace vek {

// The flag is set here and cleared before each return. While it is set, a nested call returns at
// once instead of committing the same edits twice.
void TMainForm::CommitComponentEdits() {
  TVekComponent* component = FSession.SelectedComponent();
  if (component == nullptr || FIsCommittingComponentEdits) {
    return;
  }
  FIsCommittingComponentEdits = true;
  const QString positionText = EditSelectedProjectComponentPosition->text();
  // The session receives the raw texts of the position, name and quantity boxes and decides what
  // it accepts.
  const TSessionResult result = FSession.CommitComponentEdits(
      positionText.toStdString(), EditSelectedProjectComponent->text().toStdString(),
      EditSelectedProjectComponentQuantity->text().toStdString());
  // On a duplicate, the box gets the component's stored position back. The error text then ends
  // with the rejected mark, so the user sees which one clashed.
  if (result.Error == TSessionError::DuplicatePosition) {
    // The own mark is back before the box takes the focus.
    SetEditText(EditSelectedProjectComponentPosition,
                QString::fromStdString(component->GetPosition()));
    MessageService().ShowError(Text(result.MessageKey.c_str()) + positionText);
    RefreshProjectTexts();
    FIsCommittingComponentEdits = false;
    return;
  }
  // The box is rewritten only when it differs from the stored quantity. For example, with 5 stored
  // and "05" in the box, the box becomes "5".
  if (EditSelectedProjectComponentQuantity->text() != QString::number(component->GetQuantity())) {
    EditSelectedProjectComponentQuantity->setText(QString::number(component->GetQuantity()));
  }
  component->SetType(FResultPanel->ResultText().toStdString());
  // The list entry at the selected index takes the new position, quantity and type. If At finds no
  // item there, the list is left untouched.
  if (TVekProjectListBoxItem* item =
          TVekProjectListBoxItem::At(LBoxVekProjectComponent, FSession.GetSelectedIndex())) {
    item->setText(positionText);
    item->SetQuantity(component->GetQuantity());
    item->SetType(FResultPanel->ResultText());
  }
  SetEditText(EditDrawAreaComponent, EditSelectedProjectComponent->text());
  SetEditText(EditDrawAreaPosition, positionText);
  RefreshProjectTexts();
  FIsCommittingComponentEdits = false;
}

// Pending edits are committed before adding, so they land on the component that was selected
// before the new one takes the selection. If Add fails, the list and the panels stay as they were.
void TMainForm::OnClickNewProjectComponent() {
  CommitComponentEdits();
  if (FSession.Add().IsOk()) {
    AddComponentListItem(*FSession.SelectedComponent());
    ShowSelectedComponent();
  }
}

// The index is read before Delete, because the list item to remove sits at the index the component
// had before deleting.
void TMainForm::OnClickDeleteProjectComponent() {
  const int index = FSession.GetSelectedIndex();
  const TSessionResult result = FSession.Delete();
  if (!result.IsOk()) {
    // A failure that carries no message key is silent.
    if (!result.MessageKey.empty()) {
      MessageService().ShowError(Text(result.MessageKey.c_str()));
    }
    return;
  }
  // takeItem gives up ownership of the item, so it must be deleted here.
  delete LBoxVekProjectComponent->takeItem(index);
  // The last entry is shown afresh, also when it now has the deleted one's index.
  ShowSelectedComponent();
}

// The project is marked changed before the dialog opens, so it counts as changed even when the
// dialog is closed without edits.
void TMainForm::OnClickShowVekProjectSettings() {
  FSession.MarkChanged();
  TVekProjectSettingsForm* form = ProjectSettingsForm();
  form->SetVekProject(FSession.GetProject());
  form->exec();
  RefreshProjectTexts();
}

}  // namespace vek
