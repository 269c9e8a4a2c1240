/*
 * Shows the session's project: its name, one list row per component with position, quantity,
 * result type and colour, and edit fields for the selected component's name, position and
 * quantity. All data live in TVekSession. The panel reads them through FSession and changes them
 * only through Select, Add, Delete and CommitComponentEdits. List rows are built in component
 * order, so row i stands for component i, and methods index rows by the session's selected index.
 * Signals tell the window when a selection was shown, a component was edited or texts changed.
 */
#include "ui/panels/ProjectPanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "language/Language.h"
#include "ui/controls/PanelStyles.h"
#include "ui/controls/VekProjectListBoxItem.h"
#include "ui/dialogs/MessageService.h"
#include "ui/mainwindow/MainFormBuild.h"
#include "ui/panels/ResultPanel.h"

namespace vek {

using namespace mainform;

namespace {

QString Text(const std::string& key) {
  return DisplayText(QString::fromStdString(Language().PrintL(key)));
}

// A name shown from its start, also when it is longer than its field.
void SetEditText(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  edit->setCursorPosition(0);
}

// The colour of the case's outcome beside its entry; none while it has no variant.
QColor OutcomeColor(const TVek& vek) {
  const QString style = ResultStyle(vek);
  // The white head style counts as "no outcome" and yields an invalid QColor. Any other style maps
  // to its panel colour.
  return style == QLatin1String(kPanelHeadStyleWhite) ? QColor() : PanelStyleColor(style);
}

}  // namespace

TProjectPanel::TProjectPanel(TVekSession& session, QWidget* parent)
    : QWidget(parent), FSession(session) {
  setObjectName(QStringLiteral("PanelPSMProject"));
  QGridLayout* grid = MakeInputGrid(this);

  QLabel* lblProject = MakeHeading(this, QStringLiteral("LblProject"));
  FLblProjectName = new QLabel(this);
  FLblProjectName->setObjectName(QStringLiteral("LblProjectName"));
  FLblProjectName->setWordWrap(true);
  FBtProjectSettings = MakeIconButton(this, QStringLiteral("BtProjectSettings"),
                                      QStringLiteral(":/icons/projectsettings.svg"));
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(lblProject);
  nameRow->addWidget(FBtProjectSettings);
  grid->addLayout(nameRow, grid->rowCount(), 0, 1, 4);
  AddWideRow(grid, FLblProjectName);

  FLBoxVekProjectComponent = new QListWidget(this);
  FLBoxVekProjectComponent->setObjectName(QStringLiteral("LBoxVekProjectComponent"));
  // The fixed height of 108 keeps the list from growing with the number of components.
  FLBoxVekProjectComponent->setFixedHeight(108);
  TVekProjectListBoxItem::InstallDelegate(FLBoxVekProjectComponent);
  FBtNewProjectComponent = MakeIconButton(this, QStringLiteral("BtNewProjectComponent"),
                                          QStringLiteral(":/icons/add.svg"));
  FBtDeletSelectedProjectComponent =
      MakeIconButton(this, QStringLiteral("BtDeletSelectedProjectComponent"),
                     QStringLiteral(":/icons/delete.svg"));
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(FBtNewProjectComponent);
  buttons->addWidget(FBtDeletSelectedProjectComponent);
  buttons->addStretch();
  auto* listRow = new QHBoxLayout;
  listRow->addWidget(FLBoxVekProjectComponent);
  listRow->addLayout(buttons);
  grid->addLayout(listRow, grid->rowCount(), 0, 1, 4);

  FEditSelectedProjectComponent =
      MakeTextEdit(this, QStringLiteral("EditSelectedProjectComponent"));
  FEditSelectedProjectComponentPosition =
      MakeTextEdit(this, QStringLiteral("EditSelectedProjectComponentPosition"));
  FEditSelectedProjectComponentQuantity =
      MakeNumberEdit(this, QStringLiteral("EditSelectedProjectComponentQuantity"));
  // Wide edits get kNameFieldWidth and span columns 1–3. The quantity edit sits alone in column 2.
  const auto addEditRow = [&](const char* labelName, QLineEdit* edit, bool wide) {
    QLabel* label = MakeLabel(this, QString::fromLatin1(labelName));
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    if (wide) {
      // Wider than the value fields, so a long default name shows in full.
      edit->setFixedWidth(kNameFieldWidth);
      grid->addWidget(edit, row, 1, 1, 3);
    } else {
      grid->addWidget(edit, row, 2);
    }
  };
  addEditRow("LblSelectedProjectComponent", FEditSelectedProjectComponent, true);
  addEditRow("LblSelectedProjectComponentPosition", FEditSelectedProjectComponentPosition, true);
  addEditRow("LblSelectedProjectComponentQuantity", FEditSelectedProjectComponentQuantity, false);

  connect(FLBoxVekProjectComponent, &QListWidget::itemClicked, this,
          [this] { SelectCurrentEntry(); });
  connect(FBtNewProjectComponent, &QToolButton::clicked, this, [this] { AddComponent(); });
  connect(FBtDeletSelectedProjectComponent, &QToolButton::clicked, this,
          [this] { DeleteComponent(); });
  connect(FBtProjectSettings, &QToolButton::clicked, this, &TProjectPanel::ProjectSettingsClicked);
}

void TProjectPanel::ShowProject() {
  FLBoxVekProjectComponent->clear();
  // A project must be loaded. The pointer is dereferenced without a check here, whereas
  // RefreshTexts and RefreshTypes check for null.
  const TVekProject& project = *FSession.GetProject();
  FLblProjectName->setText(QString::fromStdString(project.GetProject()));
  // Rows are added in component order, which keeps the row-to-component mapping used by
  // RefreshTypes and SetSelectedType.
  for (const std::unique_ptr<TVekComponent>& component : project.GetVekComponentList()) {
    AddListEntry(*component);
  }
  ShowSelectedComponent();
}

void TProjectPanel::AddListEntry(const TVekComponent& component) {
  auto* item = new TVekProjectListBoxItem(FLBoxVekProjectComponent);
  item->setText(QString::fromStdString(component.GetPosition()));
  item->SetQuantity(component.GetQuantity());
  item->SetType(ResultText(*component.GetVek()));
  item->SetTypeColor(OutcomeColor(*component.GetVek()));
}

void TProjectPanel::ShowSelectedComponent() {
  // The list row follows the session's selected index. With no selected component, the method
  // stops after this, leaving the edit fields' text as it was and emitting nothing.
  FLBoxVekProjectComponent->setCurrentRow(FSession.GetSelectedIndex());
  const TVekComponent* component = FSession.SelectedComponent();
  if (component == nullptr) {
    return;
  }
  const QString position = QString::fromStdString(component->GetPosition());
  SetEditText(FEditSelectedProjectComponent, QString::fromStdString(component->GetComponent()));
  SetEditText(FEditSelectedProjectComponentPosition, position);
  FEditSelectedProjectComponentQuantity->setText(QString::number(component->GetQuantity()));
  emit SelectionShown(true);
  FLBoxVekProjectComponent->setFocus();
}

void TProjectPanel::SelectCurrentEntry() {
  const int oldIndex = FSession.GetSelectedIndex();
  const bool isSelected = FSession.Select(FLBoxVekProjectComponent->currentRow()).IsOk();
  // Clicking the already selected entry, or a failed Select, emits SelectionShown(false) instead
  // of reloading the edit fields.
  if (isSelected && FSession.GetSelectedIndex() != oldIndex) {
    ShowSelectedComponent();
  } else {
    emit SelectionShown(false);
  }
  FLBoxVekProjectComponent->setFocus();
}

void TProjectPanel::RefreshTexts() {
  const TVekProject* project = FSession.GetProject();
  if (project == nullptr) {
    return;
  }
  const QString name = QString::fromStdString(project->GetProject());
  // The label text is replaced only when it differs from the project name.
  if (FLblProjectName->text() != name) {
    FLblProjectName->setText(name);
  }
  for (int row = 0; row < FLBoxVekProjectComponent->count(); ++row) {
    if (TVekProjectListBoxItem* item = TVekProjectListBoxItem::At(FLBoxVekProjectComponent, row)) {
      item->RefreshType();
    }
  }
}

void TProjectPanel::ShowSelectedName() {
  if (const TVekComponent* component = FSession.SelectedComponent()) {
    SetEditText(FEditSelectedProjectComponent, QString::fromStdString(component->GetComponent()));
  }
}

void TProjectPanel::SetSelectedType(const QString& type) {
  if (TVekProjectListBoxItem* item =
          TVekProjectListBoxItem::At(FLBoxVekProjectComponent, FSession.GetSelectedIndex())) {
    item->SetType(type);
    if (const TVek* vek = FSession.SelectedVek()) {
      item->SetTypeColor(OutcomeColor(*vek));
    }
  }
}

void TProjectPanel::RefreshTypes() {
  const TVekProject* project = FSession.GetProject();
  if (project == nullptr) {
    return;
  }
  const auto& components = project->GetVekComponentList();
  for (int row = 0; row < FLBoxVekProjectComponent->count(); ++row) {
    TVekProjectListBoxItem* item = TVekProjectListBoxItem::At(FLBoxVekProjectComponent, row);
    // Rows beyond the component count are skipped, so a longer list cannot index past the
    // component list.
    if (item != nullptr && row < static_cast<int>(components.size())) {
      const TVek& vek = *components[static_cast<std::size_t>(row)]->GetVek();
      item->SetType(ResultText(vek));
      item->SetTypeColor(OutcomeColor(vek));
    }
  }
}

void TProjectPanel::CommitComponentEdits() {
  TVekComponent* component = FSession.SelectedComponent();
  // The flag makes a nested call, made while a commit runs, return at once. It is cleared on both
  // exit paths below.
  if (component == nullptr || FIsCommittingComponentEdits) {
    return;
  }
  FIsCommittingComponentEdits = true;
  const QString positionText = FEditSelectedProjectComponentPosition->text();
  const TSessionResult result = FSession.CommitComponentEdits(
      positionText.toStdString(), FEditSelectedProjectComponent->text().toStdString(),
      FEditSelectedProjectComponentQuantity->text().toStdString());
  // On a duplicate position, the stored position is put back into the field and the error shows
  // the text the user typed. No type, list or ComponentEdited update happens.
  if (result.Error == TSessionError::DuplicatePosition) {
    // The own mark is back before the box takes the focus.
    SetEditText(FEditSelectedProjectComponentPosition,
                QString::fromStdString(component->GetPosition()));
    MessageService().ShowError(Text(result.MessageKey) + positionText);
    emit TextsChanged();
    FIsCommittingComponentEdits = false;
    return;
  }
  // The mark as the session took it, without the blanks typed around it.
  const QString position = QString::fromStdString(component->GetPosition());
  if (FEditSelectedProjectComponentPosition->text() != position) {
    SetEditText(FEditSelectedProjectComponentPosition, position);
  }
  const QString quantity = QString::number(component->GetQuantity());
  if (FEditSelectedProjectComponentQuantity->text() != quantity) {
    FEditSelectedProjectComponentQuantity->setText(quantity);
  }
  // Without an FResultText callback, the stored and shown type is an empty string.
  const QString type = FResultText ? FResultText() : QString();
  component->SetType(type.toStdString());
  if (TVekProjectListBoxItem* item =
          TVekProjectListBoxItem::At(FLBoxVekProjectComponent, FSession.GetSelectedIndex())) {
    item->setText(position);
    item->SetQuantity(component->GetQuantity());
    item->SetType(type);
  }
  // The signal carries the name field's text as typed and the position as the session stored it.
  emit ComponentEdited(FEditSelectedProjectComponent->text(), position);
  emit TextsChanged();
  FIsCommittingComponentEdits = false;
}

void TProjectPanel::AddComponent() {
  // Pending edits are committed first, so they go to the component selected before the add and not
  // to the new one.
  CommitComponentEdits();
  if (FSession.Add().IsOk()) {
    // This relies on the session selecting the new component after a successful Add. It gets its
    // own row at the end of the list.
    AddListEntry(*FSession.SelectedComponent());
    ShowSelectedComponent();
  }
}

void TProjectPanel::DeleteComponent() {
  // The index is read before Delete, because Delete changes the session's selection. That index is
  // the row to remove.
  const int index = FSession.GetSelectedIndex();
  const TSessionResult result = FSession.Delete();
  if (!result.IsOk()) {
    if (!result.MessageKey.empty()) {
      MessageService().ShowError(Text(result.MessageKey));
    }
    return;
  }
  // takeItem only removes the row, so the item is deleted here. The remaining rows still line up
  // with the components.
  delete FLBoxVekProjectComponent->takeItem(index);
  // The last entry is shown afresh, also when it now has the deleted one's index.
  ShowSelectedComponent();
}

// Identity checks against the panel's own widgets, letting callers tell whether an object belongs
// to the component edits or the list.
bool TProjectPanel::IsComponentEdit(const QObject* object) const {
  return IsNameOrPositionEdit(object) || object == FEditSelectedProjectComponentQuantity;
}

bool TProjectPanel::IsNameOrPositionEdit(const QObject* object) const {
  return object == FEditSelectedProjectComponent || object == FEditSelectedProjectComponentPosition;
}

bool TProjectPanel::IsComponentList(const QObject* object) const {
  return object == FLBoxVekProjectComponent;
}

}  // namespace vek
