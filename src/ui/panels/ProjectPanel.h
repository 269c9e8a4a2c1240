#pragma once

#include <functional>

#include <QString>
#include <QWidget>

#include "session/VekSession.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace vek {

class TVekComponent;

// The project group: the project's name, the list of its components and the name, mark
// and quantity of the selected one, with the commands add, delete and select. It shows
// the session's project and drives the session's component commands.
class TProjectPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TProjectPanel(TVekSession& session, QWidget* parent = nullptr);

  // Answers what the result group shows; an entry's type line and the component's type.
  void SetResultText(std::function<QString()> resultText) { FResultText = std::move(resultText); }

  // The session's project afresh, its selected component shown.
  void ShowProject();
  // The project's name and the entries' type lines again.
  void RefreshTexts();
  // The selected component's name again, after a translation renamed it.
  void ShowSelectedName();
  void SetSelectedType(const QString& type);
  // Every entry's type line and outcome colour from its component's case.
  void RefreshTypes();

  // Takes the edits of the selected component over; a mark that is another's is refused.
  void CommitComponentEdits();
  void AddComponent();
  void DeleteComponent();
  // Selects the component of the list's current entry.
  void SelectCurrentEntry();

  bool IsComponentEdit(const QObject* object) const;
  bool IsNameOrPositionEdit(const QObject* object) const;
  bool IsComponentList(const QObject* object) const;

 signals:
  // The list's selection was shown; changed: another component is the selected one.
  void SelectionShown(bool changed);
  // The selected component took over its name and mark.
  void ComponentEdited(const QString& name, const QString& position);
  // The project's or a component's texts may have changed.
  void TextsChanged();
  void ProjectSettingsClicked();

 private:
  void AddListEntry(const TVekComponent& component);
  void ShowSelectedComponent();

  TVekSession& FSession;
  std::function<QString()> FResultText;
  // Set while the edits are taken over, so that the focus leaving an edit for the error
  // box does not take them over again.
  bool FIsCommittingComponentEdits = false;
  QLabel* FLblProjectName;
  QToolButton* FBtProjectSettings;
  QListWidget* FLBoxVekProjectComponent;
  QToolButton* FBtNewProjectComponent;
  QToolButton* FBtDeletSelectedProjectComponent;
  QLineEdit* FEditSelectedProjectComponent;
  QLineEdit* FEditSelectedProjectComponentPosition;
  QLineEdit* FEditSelectedProjectComponentQuantity;
};

}  // namespace vek
