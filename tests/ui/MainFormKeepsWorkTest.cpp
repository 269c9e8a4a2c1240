// The window never changes an input the user did not change: saving, whichever
// component is selected, writes back what the file held, and a design case whose wind
// comes from zone, region and height shows that procedure.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <nlohmann/json.hpp>

#include "MainFormCommandsFixture.h"
#include "project/ProjectFile.h"
#include "ui/controls/VekIDListBoxItem.h"
#include "ui/dialogs/ResultSelectionForm.h"

namespace vek {
namespace {

using nlohmann::json;

// A project file as plain JSON, read without the program's reader: UTF-8 behind a
// byte-order mark, otherwise single bytes (mapped one to one, enough to compare).
json ReadFileJson(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QByteArray bytes = file.readAll();
  // The three bytes of the UTF-8 byte-order mark; they are stripped before decoding.
  const QByteArray bom("\xEF\xBB\xBF");
  const QString text =
      bytes.startsWith(bom) ? QString::fromUtf8(bytes.mid(bom.size())) : QString::fromLatin1(bytes);
  // toStdString gives UTF-8, so Latin-1 bytes above 127 become valid multi-byte characters before
  // parsing.
  return json::parse(text.toStdString());
}

const json& ComponentList(const json& project) {
  // at throws if a key is missing, so a file without this structure fails the test instead of
  // giving null.
  return project.at("fields").at("FVekComponentList");
}

const json& CaseMembers(const json& project, std::size_t index) {
  // Path from a component entry to the members of its design case.
  return ComponentList(project).at(index).at("fields").at("FVek").at("fields");
}

// Every member of the design case, named when it differs.
void ExpectSameMembers(const json& actual, const json& expected, const char* skipPrefix = "") {
  // Sizes are compared first so a member missing or added in the saved file is caught, since the
  // loop walks only the expected members.
  ASSERT_EQ(actual.size(), expected.size());
  for (const auto& [name, value] : expected.items()) {
    // rfind with position 0 is a starts-with test; the empty default prefix skips no member.
    if (*skipPrefix != '\0' && name.rfind(skipPrefix, 0) == 0) {
      continue;
    }
    json wanted = value;
    if (name == "FBuildingArea") {
      // Reading stores the letter upper-cased; "z" and "Z" both mean no area.
      wanted = QString::fromStdString(value.get<std::string>()).toUpper().toStdString();
    }
    // value with a null default names a missing member in the failure message rather than
    // throwing.
    EXPECT_EQ(actual.value(name, json()), wanted) << "member " << name;
  }
}

QString Sample(const char* name) {
  // The examples directory is a string literal joined with the slash at compile time.
  return QStringLiteral(VEK_EXAMPLES_DIR "/") + QString::fromLatin1(name);
}

class TMainFormKeepsWorkTest : public TMainFormCommandsTest {
 protected:
  void Open(const QString& path) {
    // The path is stored as the fixture's answer for the open command; the assert stops the test
    // if the form did not take that file.
    FAnswerOpen = path;
    FForm->MItemHeadOpen->trigger();
    ASSERT_EQ(FForm->Filename(), path);
  }
  json SaveAs(const char* name) {
    // The name is given without an extension and read back with .vek appended, the name the saved
    // file ends up with.
    FAnswerSave = InDir(QString::fromLatin1(name));
    FForm->MItemHeadSaveAs->trigger();
    return ReadFileJson(InDir(QString::fromLatin1(name) + ".vek"));
  }
  bool TabShown(QWidget* page) const {
    const QTabWidget* tabs = Find<QTabWidget>("TabControlPSMWorkload");
    // Checks whether the tab is visible at all, not whether it is the current one.
    return tabs->isTabVisible(tabs->indexOf(page));
  }
};

TEST_F(TMainFormKeepsWorkTest, SavingKeepsEveryInputOfEveryComponentWhicheverIsSelected) {
  // Every component of each sample is selected in turn, since the selection decides which case the
  // panels show and write back.
  for (const char* sample : {"several-positions.vek", "small-project.vek"}) {
    const json original = ReadFileJson(Sample(sample));
    const std::size_t count = ComponentList(original).size();
    for (std::size_t selected = 0; selected < count; ++selected) {
      SCOPED_TRACE(std::string(sample) + ", component " + std::to_string(selected) + " selected");
      Open(Sample(sample));
      SelectEntry(static_cast<int>(selected));
      const json saved = SaveAs("same");
      // The top-level project fields must keep their count as well as the case members.
      EXPECT_EQ(saved.at("fields").size(), original.at("fields").size());
      for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE("component " + std::to_string(i));
        ExpectSameMembers(CaseMembers(saved, i), CaseMembers(original, i));
      }

      // A new component copies the selected one and changes none.
      Find<QToolButton>("BtNewProjectComponent")->click();
      const json added = SaveAs("added");
      ASSERT_EQ(ComponentList(added).size(), count + 1);
      for (std::size_t i = 0; i < count; ++i) {
        ExpectSameMembers(CaseMembers(added, i), CaseMembers(original, i));
      }
      // The copy starts uncalculated; its inputs are the selected one's.
      json copied = CaseMembers(added, count);
      json source = CaseMembers(original, selected);
      // The result members are removed from both sides because the copy starts uncalculated while
      // the source may hold a result.
      for (const char* result :
           {"FState", "FAssigned", "FSelectedVEKResultModel", "FSelectedVEKResultLength"}) {
        copied.erase(result);
        source.erase(result);
      }
      ExpectSameMembers(copied, source);
      // A new project resets the form before the next sample or selection is opened.
      FForm->OnClickMenuNew();
    }
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(TMainFormKeepsWorkTest, AZoneBasedCaseShowsItsProcedureAndADirectOneItsLoads) {
  const json original = ReadFileJson(Sample("several-positions.vek"));
  Open(Sample("several-positions.vek"));
  for (int index = 0; index < static_cast<int>(ComponentList(original).size()); ++index) {
    const json& members = CaseMembers(original, static_cast<std::size_t>(index));
    SCOPED_TRACE("component " + std::to_string(index));
    SelectEntry(index);
    // FW_international decides which wind tab shows: the direct input tab when true, the
    // zone-based tab otherwise.
    const bool direct = members.at("FW_international").get<bool>();
    EXPECT_EQ(TabShown(Find<QWidget>("TabItemWindIN")), direct);
    EXPECT_EQ(TabShown(Find<QWidget>("TabItemWorkloadWind")), !direct);
    if (!direct) {
      EXPECT_EQ(Find<QComboBox>("CBoxWorkloadWindZone")->currentIndex(),
                members.at("FWindZone").get<int>());
      EXPECT_EQ(Find<QComboBox>("CBoxWorkloadWindBuildingHeight")->currentIndex(),
                members.at("FBuildingHeight").get<int>());
      // The region is compared by item ID because its row in the list depends on zone and height.
      EXPECT_EQ(CurrentItemID(Find<QComboBox>("CBoxWorkloadWindRegion")),
                members.at("FRegion").get<int>());
      EXPECT_FALSE(Find<QLineEdit>("EditWorkloadWindPressure")->text().isEmpty());
    }
  }
}

// A message service whose error box takes the focus while it is open, as the real one.
class TFocusTakingMessages : public TScriptedMessageService {
 public:
  // The text is recorded first; the temporary widget then takes activation and focus while events
  // are processed, and it is destroyed on return, so the edit loses focus during the error as with
  // a real box.
  void ShowError(const QString& text) override {
    TScriptedMessageService::ShowError(text);
    QWidget box;
    box.show();
    QApplication::setActiveWindow(&box);
    box.setFocus();
    QApplication::processEvents();
  }
};

class TMainFormCalculatedTest : public TMainFormKeepsWorkTest {
 protected:
  // Calculates the default component and assigns its first variant by hand.
  void CalculateAndChooseByHand() {
    // The calculation runs first; the handler below is registered before the click on BtVekResult
    // and picks cell (0, 0) in the result dialog.
    FForm->MItemHeadCalculate->trigger();
    WhenModalOpens([](QWidget* modal) {
      auto* form = qobject_cast<TForm2*>(modal);
      ASSERT_NE(form, nullptr);
      form->ResultGridCellClick(0, 0);
      form->BtOK->click();
    });
    Find<QToolButton>("BtVekResult")->click();
    FChosen = FForm->SelectedVek().GetAssignedVek();
    // The hand-picked variant must differ from the default one, so a later reset to the default
    // cannot pass as kept.
    ASSERT_NE(FChosen, FForm->SelectedVek().GetDefaultAssignedVek());
  }
  void ExpectCalculationKept() {
    EXPECT_EQ(FForm->SelectedVek().GetState(), TVEKState::ASSIGNED);
    EXPECT_EQ(FForm->SelectedVek().GetAssignedVek(), FChosen);
    EXPECT_EQ(Find<QLabel>("LblResult")->text().toStdString(), FChosen);
  }
  void ClickInto(QWidget* widget) {
    // Activating the form first makes the click and the focus change act as a user's would.
    QApplication::setActiveWindow(FForm.get());
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
    // Focus is also set directly in case the click alone does not give it.
    widget->setFocus();
  }
  // The variant chosen by hand, compared after each focus change.
  std::string FChosen;
};

TEST_F(TMainFormCalculatedTest, FocusingAndLeavingAFieldKeepsTheCalculationAndTheChosenVariant) {
  CalculateAndChooseByHand();
  QLineEdit* const fields[] = {Find<QLineEdit>("EditSelectedProjectComponentQuantity"),
                               Find<QLineEdit>("EditSelectedProjectComponent"),
                               Find<QLineEdit>("EditSelectedProjectComponentPosition")};
  for (QLineEdit* field : fields) {
    // Each field is left both by Tab and by clicking elsewhere; neither may count as an input
    // change.
    for (const bool byTab : {true, false}) {
      SCOPED_TRACE(field->objectName().toStdString() + (byTab ? " left by Tab" : " left by click"));
      ClickInto(field);
      if (byTab) {
        QTest::keyClick(field, Qt::Key_Tab);
      } else {
        ClickInto(Find<QSpinBox>("WHeightNumBx"));
      }
      ExpectCalculationKept();
    }
  }
  // A real change of an input of the design still counts.
  Type(Find<QSpinBox>("WHeightNumBx"), QStringLiteral("1234"));
  EXPECT_EQ(FForm->SelectedVek().GetState(), TVEKState::DEFAULT);
}

TEST_F(TMainFormCalculatedTest, ARefusedDuplicateMarkBringsTheOldMarkBackAndChangesNothingElse) {
  // Two components marked P1 and P2, with the second selected and calculated.
  Type(Find<QLineEdit>("EditSelectedProjectComponentPosition"), QStringLiteral("P1"));
  Find<QToolButton>("BtNewProjectComponent")->click();
  Type(Find<QLineEdit>("EditSelectedProjectComponentPosition"), QStringLiteral("P2"));
  CalculateAndChooseByHand();
  TFocusTakingMessages messages;
  // The focus-taking service replaces the fixture's one while scope lives.
  const TScopedMessageService scope(messages);
  for (const bool byTab : {true, false}) {
    SCOPED_TRACE(byTab ? "left by Tab" : "left by click");
    QLineEdit* position = Find<QLineEdit>("EditSelectedProjectComponentPosition");
    ClickInto(position);
    position->selectAll();
    QTest::keyClicks(position, QStringLiteral("P1"));
    if (byTab) {
      QTest::keyClick(position, Qt::Key_Tab);
    } else {
      ClickInto(Find<QLineEdit>("EditSelectedProjectComponent"));
    }
    // The duplicate P1 is refused: the edit and the component show P2 again and the calculation is
    // kept.
    EXPECT_EQ(position->text(), "P2");
    EXPECT_EQ(Component(1).GetPosition(), "P2");
    ExpectCalculationKept();
  }
  // Exactly two errors, one for each way of leaving the field.
  EXPECT_EQ(messages.Texts(TScriptedMessageService::TKind::ERROR).size(), 2u);
}

TEST_F(TMainFormKeepsWorkTest, AQuantityBelowOneOrWithoutANumberBecomesOne) {
  for (const QString typed : {"0", "-5", "-", ""}) {
    SCOPED_TRACE("typed \"" + typed.toStdString() + "\"");
    // The quantity is set to 4 first, so a 1 afterwards can only come from the typed text.
    Type(Find<QLineEdit>("EditSelectedProjectComponentQuantity"), QStringLiteral("4"));
    ASSERT_EQ(Component(0).GetQuantity(), 4);
    // Whatever was there goes, as when the user empties the field first.
    QLineEdit* quantity = Find<QLineEdit>("EditSelectedProjectComponentQuantity");
    quantity->setFocus();
    quantity->selectAll();
    QTest::keyClick(quantity, Qt::Key_Backspace);
    QTest::keyClicks(quantity, typed);
    QTest::keyClick(quantity, Qt::Key_Return);
    // The component, the edit and the list entry all show 1.
    EXPECT_EQ(Component(0).GetQuantity(), 1);
    EXPECT_EQ(Find<QLineEdit>("EditSelectedProjectComponentQuantity")->text(), "1");
    EXPECT_EQ(ListEntry(0)->GetQuantity(), 1);
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(TMainFormKeepsWorkTest, TheDefaultNamesFitTheirFieldsInBothLanguages) {
  for (QAction* language : {FForm->MItemHeadLanguageEnglish, FForm->MItemHeadLanguageGerman}) {
    // Changing the language replaces the default texts, which must fit in both.
    FForm->OnClickMenuChangeLanguage(language);
    for (QLineEdit* field :
         {Find<QLineEdit>("EditSelectedProjectComponent"), FForm->EditDrawAreaComponent,
          Find<QLineEdit>("EditSelectedProjectComponentPosition"), FForm->EditDrawAreaPosition}) {
      SCOPED_TRACE(field->objectName().toStdString() + ": " + field->text().toStdString());
      // The text plus the frame and the line edit's own margins of a few pixels.
      EXPECT_LE(field->fontMetrics().horizontalAdvance(field->text()) + 12, field->width());
    }
  }
}

// Every change of the project raises the save question; saving, a new and an opened
// project clear it.
TEST_F(TMainFormCalculatedTest, EveryChangeOfTheProjectRaisesTheSaveQuestion) {
  const QString saved = InDir("saved.vek");
  // Saving must clear the flag, so each change below starts from a saved state.
  const auto saveNow = [&] {
    FAnswerSave = saved;
    FForm->MItemHeadSaveAs->trigger();
    ASSERT_FALSE(FForm->IsChangeForSave());
  };
  const struct {
    const char* Change;
    std::function<void()> Do;
  } changes[] = {
      {"panel height", [&] { Type(Find<QSpinBox>("WHeightNumBx"), "1300"); }},
      {"concrete grade",
       [&] { Find<QComboBox>("CBoxWallParapetConcreteQuality")->setCurrentIndex(2); }},
      {"mark", [&] { Type(Find<QLineEdit>("EditSelectedProjectComponentPosition"), "Z9"); }},
      {"name", [&] { Type(Find<QLineEdit>("EditSelectedProjectComponent"), "Attika"); }},
      {"quantity", [&] { Type(Find<QLineEdit>("EditSelectedProjectComponentQuantity"), "7"); }},
      {"component added", [&] { Find<QToolButton>("BtNewProjectComponent")->click(); }},
      {"component deleted", [&] { Find<QToolButton>("BtDeletSelectedProjectComponent")->click(); }},
      {"calculation", [&] { FForm->MItemHeadCalculate->trigger(); }},
      {"variant chosen", [&] { CalculateAndChooseByHand(); }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.Change);
    // The height is reset to 1000 before each save, so the panel height row's 1300 is always a
    // real change.
    Type(Find<QSpinBox>("WHeightNumBx"), "1000");
    saveNow();
    change.Do();
    // Every listed change, including adding or deleting a component and calculating, must raise
    // the flag.
    EXPECT_TRUE(FForm->IsChangeForSave());
  }
  // Selecting, focusing and opening change nothing.
  saveNow();
  Find<QToolButton>("BtNewProjectComponent")->click();
  saveNow();
  SelectEntry(0);
  ClickInto(Find<QLineEdit>("EditSelectedProjectComponentQuantity"));
  ClickInto(Find<QSpinBox>("WHeightNumBx"));
  // Selecting an entry and moving focus between fields leave the flag clear.
  EXPECT_FALSE(FForm->IsChangeForSave());
  FForm->OpenProject(saved);
  EXPECT_FALSE(FForm->IsChangeForSave());
  FForm->MItemHeadNew->trigger();
  EXPECT_FALSE(FForm->IsChangeForSave());
  // No confirmation was asked without a scripted answer at any point of the test.
  EXPECT_EQ(FMessages.UnscriptedConfirmations(), 0);
}

TEST_F(TMainFormKeepsWorkTest, AStoredValueOutsideItsRangeIsKeptNamedAndNotCalculated) {
  // Values the boxes cannot show: a suction below 0 and a panel height above 10 000 mm.
  TVekProject project;
  auto vek = std::make_unique<TVek>();
  vek->SetW_p(-1);
  vek->SetH_br(20000);
  auto component = std::make_unique<TVekComponent>(std::move(vek), "R1", "Wand", 1);
  project.AddVekComponent(component);
  // The file is written by SaveProjectToFile directly, since the boxes could not take these
  // values.
  SaveProjectToFile(project, InDir("range.vek").toStdString());

  Open(InDir("range.vek"));
  // Opening keeps the values although the boxes cannot show them.
  EXPECT_EQ(FForm->SelectedVek().GetW_p(), -1);
  EXPECT_EQ(FForm->SelectedVek().GetH_br(), 20000);
  const json saved = SaveAs("range-saved");
  // Saving writes them back unchanged.
  EXPECT_EQ(CaseMembers(saved, 0).at("FW_p"), -1);
  EXPECT_EQ(CaseMembers(saved, 0).at("Fh_br"), 20000);

  FForm->MItemHeadCalculate->trigger();
  // The calculation is refused: the state stays DEFAULT and a single error starts with the mark
  // and names both values.
  EXPECT_EQ(FForm->SelectedVek().GetState(), TVEKState::DEFAULT);
  ASSERT_EQ(Errors().size(), 1u);
  const QString error = Errors().front();
  EXPECT_TRUE(error.startsWith("R1:")) << error.toStdString();
  EXPECT_TRUE(error.contains("W_p = -1")) << error.toStdString();
  EXPECT_TRUE(error.contains("H_br = 20000")) << error.toStdString();
}

}  // namespace
}  // namespace vek
