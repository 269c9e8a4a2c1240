/*
 * Drives the project commands of the main window through its widgets and menu actions: adding,
 * renaming and deleting components, Save and Save As, opening .vek files, dropping files, and the
 * question whether to save first. The shared commands fixture supplies scripted answers for
 * message boxes (PushAnswer) and for the file dialogs (FAnswerSave, FAnswerOpen), and counts the
 * dialogs in FSaveDialogs and FOpenDialogs. Errors() and ListTexts() read back what the form
 * reported and what its component list shows. Whether a project was replaced or kept is judged by
 * comparing the pointer from VekProject() before and after a command.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <QAction>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>

#include "MainFormCommandsFixture.h"
#include "project/ProjectFile.h"
#include "ui/dialogs/ProjectSettingsForm.h"

namespace vek {
namespace {

class TMainFormProjectTest : public TMainFormCommandsTest {
 protected:
  // Gives the selected component a mark as the user does: typed, then Enter.
  void TypeMark(const QString& mark) {
    Type(Find<QLineEdit>("EditSelectedProjectComponentPosition"), mark);
  }
};

TEST_F(TMainFormProjectTest, NewComponentsGetTheProposedMarkAndACopyOfTheSelectedCase) {
  struct TCase {
    std::vector<QString> Marks;  // given to the components in order; the last is last
    QString Expected;
  };
  // The expected marks read off the table as follows. A trailing whole number is counted up
  // (Position 3 to Position 4, 12 to 13). A mark without one gets " 1" (A to A 1). A decimal
  // ending is not counted (Pos 1.5 to Pos 1.5 1). When the counted-up mark already exists, the
  // proposal is a different one (Position 4, Position 3 gives Position 1; 13, 12 gives 13 1).
  const TCase cases[] = {
      {{"Position 3"}, "Position 4"},
      {{"Position 4", "Position 3"}, "Position 1"},
      {{"A"}, "A 1"},
      {{"12"}, "13"},
      {{"13", "12"}, "13 1"},
      {{"Pos 1.5"}, "Pos 1.5 1"},
  };
  for (const TCase& c : cases) {
    // The project of the previous case is left unsaved.
    FMessages.PushAnswer(TMessageBoxAction::mbaNo);
    // The new project starts with a single component, which takes the first mark.
    FForm->OnClickMenuNew();
    for (std::size_t i = 0; i < c.Marks.size(); ++i) {
      // The first mark renames the starting component, so a component is added only from the
      // second mark on. The final click then adds the component under test, which makes
      // Marks.size() + 1 components.
      if (i > 0) {
        Find<QToolButton>("BtNewProjectComponent")->click();
      }
      TypeMark(c.Marks[i]);
    }
    Find<QToolButton>("BtNewProjectComponent")->click();
    const int last = ComponentCount() - 1;
    EXPECT_EQ(ComponentCount(), static_cast<int>(c.Marks.size()) + 1);
    EXPECT_EQ(QString::fromStdString(Component(last).GetPosition()), c.Expected);
    EXPECT_EQ(ListTexts().back(), c.Expected);
    EXPECT_EQ(Find<QLineEdit>("EditSelectedProjectComponentPosition")->text(), c.Expected);
    // The added component becomes the selected one, so its mark is also in the edit field.
    EXPECT_EQ(FForm->SelectedVekComponentIndex(), last);
  }
  EXPECT_TRUE(Errors().empty());

  // The new component starts from the inputs shown for the selected one.
  FMessages.PushAnswer(TMessageBoxAction::mbaNo);
  FForm->OnClickMenuNew();
  // The height is typed while the first component is still selected, before the new one is added.
  Type(Find<QSpinBox>("WHeightNumBx"), "1100");
  Find<QToolButton>("BtNewProjectComponent")->click();
  EXPECT_EQ(Component(1).GetVek()->GetH_br(), 1100);
  // A distinct TVek object with the same height: the new component gets a copy of the inputs, not
  // a shared case.
  EXPECT_NE(Component(1).GetVek(), Component(0).GetVek());
  EXPECT_EQ(Component(1).GetQuantity(), 1);
  EXPECT_EQ(Component(1).GetComponent(), "Unbenanntes Bauteil");
}

TEST_F(TMainFormProjectTest, ComponentEditsAreTakenOverAndADuplicateMarkIsRefused) {
  // P1 names the starting component. The second component, added next, is then given P2, a
  // quantity and a component name.
  TypeMark("P1");
  Find<QToolButton>("BtNewProjectComponent")->click();
  Type(Find<QLineEdit>("EditSelectedProjectComponent"), "Attika Nord");
  Type(Find<QLineEdit>("EditSelectedProjectComponentQuantity"), "4");
  TypeMark("P2");
  EXPECT_EQ(Component(1).GetPosition(), "P2");
  EXPECT_EQ(Component(1).GetComponent(), "Attika Nord");
  EXPECT_EQ(Component(1).GetQuantity(), 4);
  EXPECT_EQ(ListTexts(), (QStringList{"P1", "P2"}));
  // The list entry carries the quantity as well as the mark.
  EXPECT_EQ(ListEntry(1)->GetQuantity(), 4);
  // The labels of the drawing area follow the edited, selected component.
  EXPECT_EQ(FForm->EditDrawAreaPosition->text(), "P2");
  EXPECT_EQ(FForm->EditDrawAreaComponent->text(), "Attika Nord");

  // Typing the first component's mark into the second is refused. The edit falls back to P2 and
  // neither the component nor the list changes.
  TypeMark("P1");
  EXPECT_EQ(Errors(), std::vector<QString>{"Bereits vorhanden: P1"});
  EXPECT_EQ(Find<QLineEdit>("EditSelectedProjectComponentPosition")->text(), "P2");
  EXPECT_EQ(Component(1).GetPosition(), "P2");
  EXPECT_EQ(ListTexts(), (QStringList{"P1", "P2"}));
}

TEST_F(TMainFormProjectTest, TheLastComponentCannotBeDeleted) {
  // The fixture starts with one component, so deleting is refused with an error and the count
  // stays 1.
  Find<QToolButton>("BtDeletSelectedProjectComponent")->click();
  EXPECT_EQ(Errors(), std::vector<QString>{"Das letzte Element kann nicht gelöscht werden!"});
  EXPECT_EQ(ComponentCount(), 1);

  // Two additions after Position 1 give Position 2 and Position 3. Deleting the middle one keeps
  // index 1 selected, which is now the former third component.
  Find<QToolButton>("BtNewProjectComponent")->click();
  Find<QToolButton>("BtNewProjectComponent")->click();
  SelectEntry(1);
  ASSERT_EQ(FForm->SelectedVekComponentIndex(), 1);
  Find<QToolButton>("BtDeletSelectedProjectComponent")->click();
  EXPECT_EQ(ListTexts(), (QStringList{"Position 1", "Position 3"}));
  EXPECT_EQ(FForm->SelectedVekComponentIndex(), 1);
  EXPECT_EQ(Find<QLineEdit>("EditSelectedProjectComponentPosition")->text(), "Position 3");
}

TEST_F(TMainFormProjectTest, SaveAsAppendsTheExtensionAndLaterSavesGoThere) {
  FAnswerSave = InDir("Tower");
  FForm->MItemHeadSaveAs->trigger();
  // Without a file name, Save As proposes VekProject.vek.
  EXPECT_EQ(FProposedName, "VekProject.vek");
  EXPECT_TRUE(QFileInfo::exists(InDir("Tower.vek")));
  // The missing extension is appended, and no file without the extension is written.
  EXPECT_FALSE(QFileInfo::exists(InDir("Tower")));
  EXPECT_EQ(FForm->Filename(), InDir("Tower.vek"));

  // The file is removed so that its reappearance proves Save wrote again under the remembered
  // name.
  QFile::remove(InDir("Tower.vek"));
  FForm->MItemHeadSave->trigger();
  EXPECT_EQ(FSaveDialogs, 1) << "a known name needs no dialog";
  EXPECT_TRUE(QFileInfo::exists(InDir("Tower.vek")));

  // An answer that already ends in .vek gets no second extension.
  FAnswerSave = InDir("VekProject.vek");
  FForm->MItemHeadSaveAs->trigger();
  EXPECT_TRUE(QFileInfo::exists(InDir("VekProject.vek")));
  EXPECT_FALSE(QFileInfo::exists(InDir("VekProject.vek.vek")));

  FAnswerSave.clear();  // cancelled
  FForm->MItemHeadSaveAs->trigger();
  // A cancelled dialog keeps the earlier file name and reports nothing.
  EXPECT_EQ(FForm->Filename(), InDir("VekProject.vek"));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(TMainFormProjectTest, AFailedSaveIsReportedAndKeepsTheSaveQuestion) {
  // Accepting the project data dialog, even unchanged, marks the project as changed, which the
  // assert below relies on.
  WhenModalOpens([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
  Find<QToolButton>("BtProjectSettings")->click();
  ASSERT_TRUE(FForm->IsChangeForSave());

  // The directory does not exist, so the save fails and no file name is taken over.
  FAnswerSave = InDir("missing/Tower");
  FForm->MItemHeadSaveAs->trigger();
  EXPECT_EQ(Errors(), std::vector<QString>{"Das Projekt konnte nicht gespeichert werden!"});
  EXPECT_EQ(FForm->Filename(), QString());

  // Under the known name too, and the project stays marked for saving.
  FAnswerSave = InDir("sub/Tower");
  // The directory is created so that Save As succeeds. It is removed again before Save, which
  // makes the save under the known name fail.
  ASSERT_TRUE(QDir(FDir.path()).mkdir("sub"));
  FForm->MItemHeadSaveAs->trigger();
  ASSERT_EQ(FForm->Filename(), InDir("sub/Tower.vek"));
  // The successful Save As cleared the change mark, so the dialog is accepted again to set it.
  WhenModalOpens([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
  Find<QToolButton>("BtProjectSettings")->click();
  ASSERT_TRUE(QDir(InDir("sub")).removeRecursively());
  // Earlier messages are dropped so Errors() holds only the failure of this Save.
  FMessages.Clear();
  FForm->MItemHeadSave->trigger();
  EXPECT_EQ(Errors(), std::vector<QString>{"Das Projekt konnte nicht gespeichert werden!"});
  EXPECT_TRUE(FForm->IsChangeForSave());

  // Yes to the save question with a save that fails keeps the project.
  const TVekProject* before = FForm->VekProject();
  // Yes starts a save that fails, so New is abandoned and the same project object stays.
  FMessages.PushAnswer(TMessageBoxAction::mbaYes);
  FForm->MItemHeadNew->trigger();
  EXPECT_EQ(FForm->VekProject(), before);
}

TEST_F(TMainFormProjectTest, SaveThenOpenRestoresComponentsInputsAndAssignedVariant) {
  TypeMark("W1");
  FForm->MItemHeadCalculate->trigger();
  const std::string assigned = FForm->SelectedVek().GetAssignedVek();
  // A real variant is assigned. "N/A" is what an uncalculated case carries, as in the admin file
  // built further down.
  ASSERT_NE(assigned, "N/A");
  // A component calculated and then edited is stored uncalculated.
  Find<QToolButton>("BtNewProjectComponent")->click();
  FForm->MItemHeadCalculate->trigger();
  // Renaming after the calculation drops W2 back to DEFAULT, which is the state expected after
  // reopening.
  TypeMark("W2");
  // Typed text with umlauts, then Enter.
  Find<QLineEdit>("EditSelectedProjectComponent")->setFocus();
  Find<QLineEdit>("EditSelectedProjectComponent")->setText("Brüstung Süd");
  QTest::keyClick(Find<QLineEdit>("EditSelectedProjectComponent"), Qt::Key_Return);
  Type(Find<QLineEdit>("EditSelectedProjectComponentQuantity"), "3");
  Type(Find<QSpinBox>("WHeightNumBx"), "1250");
  FAnswerSave = InDir("Tower");
  FForm->MItemHeadSaveAs->trigger();

  // The project was just saved, so New asks nothing and no answer is scripted.
  FForm->MItemHeadNew->trigger();
  EXPECT_EQ(ComponentCount(), 1);
  EXPECT_EQ(FForm->Filename(), QString());
  FAnswerOpen = InDir("Tower.vek");
  FForm->MItemHeadOpen->trigger();
  EXPECT_EQ(FOpenDialogs, 1);
  ASSERT_EQ(ComponentCount(), 2);
  EXPECT_EQ(ListTexts(), (QStringList{"W1", "W2"}));
  EXPECT_EQ(Component(0).GetVek()->GetState(), TVEKState::ASSIGNED);
  EXPECT_EQ(Component(0).GetVek()->GetAssignedVek(), assigned);
  EXPECT_EQ(Component(1).GetVek()->GetState(), TVEKState::DEFAULT);
  EXPECT_EQ(Component(1).GetComponent(), "Brüstung Süd");
  EXPECT_EQ(Component(1).GetQuantity(), 3);
  EXPECT_EQ(Component(1).GetVek()->GetH_br(), 1250);
  // W1 still has 1000, so the height typed for W2 went only into W2.
  EXPECT_EQ(Component(0).GetVek()->GetH_br(), 1000);
  // The last component is selected and shown.
  EXPECT_EQ(FForm->SelectedVekComponentIndex(), 1);
  EXPECT_EQ(Find<QSpinBox>("WHeightNumBx")->value(), 1250);
  EXPECT_EQ(Find<QLineEdit>("EditSelectedProjectComponentQuantity")->text(), "3");
  EXPECT_EQ(FForm->Filename(), InDir("Tower.vek"));
  SelectEntry(0);
  // Selecting W1 shows its stored variant as the result without calculating again.
  EXPECT_EQ(Find<QLabel>("LblResult")->text().toStdString(), assigned);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(TMainFormProjectTest, AFileThatCannotBeReadOrOnlyAnAdminMayOpenKeepsTheProject) {
  TypeMark("Keep");
  {
    std::ofstream damaged(InDir("damaged.vek").toStdString(), std::ios::binary);
    // The JSON object breaks off after its fields key, so it cannot be parsed.
    damaged << "{\"type\":\"JSONVekProject.TJSONVekProject\",\"id\":1,\"fields\":{";
  }
  TVekProject adminProject;
  auto vek = std::make_unique<TVek>();
  vek->SetL(955);
  vek->SetAssignedVek("N/A");  // uncalculated: the length stays as stored
  auto component = std::make_unique<TVekComponent>(std::move(vek), "Long", "", 1);
  adminProject.AddVekComponent(component);
  // admin.vek holds one uncalculated component with length 955. Outside the admin mode it is
  // expected to be refused; in admin mode, at the end of the test, it is expected to open.
  SaveProjectToFile(adminProject, InDir("admin.vek").toStdString());

  const TVekProject* before = FForm->VekProject();
  struct TCase {
    const char* File;
    QString Error;
    bool ExpectReason;
  };
  const TCase cases[] = {
      {"damaged.vek", "Die gewählte Datei scheint beschädigt zu sein!", true},
      {"absent.vek", "Die gewählte Datei scheint beschädigt zu sein!", true},
      {"admin.vek", QString::fromStdString(Language().PrintL("ErrorLoadAdminProjectData")), true},
  };
  for (const TCase& c : cases) {
    // Each case starts without messages, so Errors() holds only this attempt's report.
    FMessages.Clear();
    FMessages.PushAnswer(TMessageBoxAction::mbaNo);
    FForm->OpenProject(InDir(c.File));
    // A file that cannot be read says below the message what is wrong with it, one that
    // needs the admin mode which position needs it.
    ASSERT_EQ(Errors().size(), 1u) << c.File;
    EXPECT_TRUE(Errors().front().startsWith(c.Error)) << Errors().front().toStdString();
    // A reason is appended after the fixed text, so the message must be longer than that text.
    EXPECT_EQ(Errors().front().size() > c.Error.size(), c.ExpectReason) << c.File;
    // Same project object, same list and still no file name: the form kept the project it had.
    EXPECT_EQ(FForm->VekProject(), before);
    EXPECT_EQ(ListTexts(), QStringList{"Keep"});
    EXPECT_EQ(FForm->Filename(), QString());
  }

  TVEKSettings admin = FSettings.GetSetttings();
  admin.IsPassword = true;
  FSettings.SetSettings(admin);
  FMessages.Clear();
  FMessages.PushAnswer(TMessageBoxAction::mbaNo);
  FForm->OpenProject(InDir("admin.vek"));
  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(ListTexts(), QStringList{"Long"});
  EXPECT_TRUE(FSettings.GetSetttings().IsPassword) << "admin mode survives opening";
}

TEST_F(TMainFormProjectTest, OnlyOneDroppedFileEndingInVekIsOpened) {
  TypeMark("Saved");
  FAnswerSave = InDir("a");
  FForm->MItemHeadSaveAs->trigger();
  ASSERT_TRUE(QFile::copy(InDir("a.vek"), InDir("b.vek")));
  ASSERT_TRUE(QFile::copy(InDir("a.vek"), InDir("plan.VEK")));
  FForm->MItemHeadNew->trigger();
  const TVekProject* before = FForm->VekProject();

  // Two files at once, an upper-case extension and an empty list are all ignored without a
  // message. This shows that only a single file whose name ends in lower-case .vek is opened.
  FForm->PanelDragDropDragDrop({InDir("a.vek"), InDir("b.vek")});
  FForm->PanelDragDropDragDrop({InDir("plan.VEK")});
  FForm->PanelDragDropDragDrop({});
  EXPECT_EQ(FForm->VekProject(), before);
  EXPECT_TRUE(FMessages.Messages().empty());

  // A real drag over the drawing area: the panel behind the controls takes it.
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(InDir("b.vek"))});
  // The drag enter is sent to the drawing area panel, which must accept it before a drop can
  // follow.
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(FForm->PanelDrawArea, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(FForm->PanelDrawArea, &drop);
  // b.vek is a copy of a.vek, whose only component is Saved. The drop therefore loads that list
  // and takes b.vek as the file name.
  EXPECT_EQ(ListTexts(), QStringList{"Saved"});
  EXPECT_EQ(FForm->Filename(), InDir("b.vek"));
}

TEST_F(TMainFormProjectTest, TheSaveQuestionComesOnlyAfterTheProjectDataDialog) {
  FAnswerSave = InDir("Tower");
  FForm->MItemHeadSaveAs->trigger();
  FForm->MItemHeadNew->trigger();
  EXPECT_TRUE(FMessages.Messages().empty()) << "editing inputs asks nothing";

  // The handler is registered before the click because the click opens the modal dialog. It sets
  // the project name and confirms with OK.
  const auto openDataDialog = [this](const QString& name) {
    WhenModalOpens([name](QWidget* modal) {
      auto* form = qobject_cast<TVekProjectSettingsForm*>(modal);
      ASSERT_NE(form, nullptr);
      form->EditJPSFProject->setText(name);
      form->BtOK->click();
    });
    Find<QToolButton>("BtProjectSettings")->click();
  };
  openDataDialog("Rathaus");
  EXPECT_EQ(FForm->VekProject()->GetProject(), "Rathaus");
  EXPECT_EQ(Find<QLabel>("LblProjectName")->text(), "Rathaus");
  EXPECT_EQ(FForm->EditDrawAreaProject->text(), "Rathaus");
  // Changing the project data marks the project for saving; the questions below depend on that.
  ASSERT_TRUE(FForm->IsChangeForSave());

  // Cancel keeps the project, also when the window is closed.
  const TVekProject* before = FForm->VekProject();
  FMessages.PushAnswer(TMessageBoxAction::mbaCancel);
  FForm->MItemHeadNew->trigger();
  EXPECT_EQ(FForm->VekProject(), before);
  FMessages.PushAnswer(TMessageBoxAction::mbaCancel);
  // close() returns false because Cancel on the save question refuses the close, so the window
  // stays visible.
  EXPECT_FALSE(FForm->close());
  EXPECT_TRUE(FForm->isVisible());
  EXPECT_EQ(FMessages.Texts(TScriptedMessageService::TKind::CONFIRMATION),
            (std::vector<QString>{"Möchten Sie das Projekt speichern?",
                                  "Möchten Sie das Projekt speichern?"}));

  // No replaces it unsaved; Yes saves first.
  FMessages.PushAnswer(TMessageBoxAction::mbaNo);
  FForm->MItemHeadNew->trigger();
  // No replaces the project without saving, so the save dialog count stays at the 1 from the first
  // Save As.
  EXPECT_EQ(FSaveDialogs, 1);
  EXPECT_NE(FForm->VekProject()->GetProject(), "Rathaus");
  EXPECT_FALSE(FForm->IsChangeForSave());
  openDataDialog("Turm");
  // New left no file name, so Yes has to open the save dialog, which this answers.
  FAnswerSave = InDir("Turm");
  FMessages.PushAnswer(TMessageBoxAction::mbaYes);
  FForm->MItemHeadNew->trigger();
  EXPECT_EQ(FSaveDialogs, 2);
  ASSERT_TRUE(QFileInfo::exists(InDir("Turm.vek")));
  EXPECT_EQ(LoadProjectFromFile(InDir("Turm.vek").toStdString())->GetProject(), "Turm");
  // Every confirmation the form asked had a scripted answer.
  EXPECT_EQ(FMessages.UnscriptedConfirmations(), 0);
}

}  // namespace
}  // namespace vek
