/*
 * Exercises the settings dialog of the main window together with the material values each
 * component carries. Admin mode is entered by queuing a text answer and pressing Ctrl+J on the
 * dialog, after which the strip yield strength f_y,s,k can be typed and confirmed with OK.
 * FSettings holds the values the dialog shows. The tests check that these follow the selected
 * component, that OK writes only into that component, and that only a real change drops a result.
 * They also check that the values survive Save and Open, and that leaving the admin mode through
 * the default values leaves a chosen special anchor untouched.
 */
#include <gtest/gtest.h>

#include <optional>

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

#include "MainFormCommandsFixture.h"
#include "RegionalSeparatorScope.h"
#include "ui/controls/VekCheckBox.h"
#include "ui/dialogs/SettingsForm.h"

namespace vek {
namespace {

// The main window with its settings dialog, opened from the menu.
class TMainFormSettingsTest : public TMainFormCommandsTest {
 protected:
  TSettingsForm* Dialog() { return FForm->SettingsForm(); }
  void OpenDialog() {
    FForm->MItemHeadOptions->trigger();
    ASSERT_TRUE(Dialog()->isVisible());
    // The dialog is made the active window and waited for, so the shortcut and key clicks that
    // follow reach it.
    QApplication::setActiveWindow(Dialog());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Dialog()));
  }
  void EnterAdminMode() {
    // The text answer is queued before the shortcut, because the shortcut asks for it. The assert
    // confirms that admin mode is on.
    FMessages.PushText(QStringLiteral("trems\u00F6de"));
    QTest::keyClick(Dialog()->ChBoxExpander, Qt::Key_J, Qt::ControlModifier);
    ASSERT_TRUE(FSettings.GetSetttings().IsPassword);
  }
  void TypeSetting(const char* input, const QString& text) {
    // Edit looks up the dialog's field by its setting name. Selecting all makes the typed text
    // replace the old value, and Tab moves the focus out of the field.
    QLineEdit* edit = Dialog()->Edit(input);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
  }
  void Calculate() { FForm->MItemHeadCalculate->trigger(); }
  double Workload() const { return FForm->SelectedVek().GetSelectedVEKResult().MaxWorkload; }

  // B-01 with a weaker strip (f_y,s,k 300) and B-02 with the default 530; as after
  // opening, the last one is selected.
  void ApplyTwoStrips() {
    // The project is built in code. ApplyProject is expected to select the last component, as
    // after opening a file.
    auto project = std::make_unique<TVekProject>();
    for (const auto& [mark, strip] : {std::pair{"B-01", 300.0}, std::pair{"B-02", 530.0}}) {
      auto vek = std::make_unique<TVek>();
      vek->SetF_ysk(strip);
      auto component = std::make_unique<TVekComponent>(std::move(vek), mark, "Brüstung", 1);
      project->AddVekComponent(component);
    }
    FForm->ApplyProject(std::move(project));
    ASSERT_EQ(FForm->SelectedVekComponentIndex(), 1);
  }
  double Strip(int index) const { return Component(index).GetVek()->GetF_ysk(); }

  TRegionalSeparatorScope FSeparator{"."};
};

TEST_F(TMainFormSettingsTest, AChangedYieldStrengthChangesTheNextResultAndSurvivesSaveAndOpen) {
  Calculate();
  ASSERT_EQ(FForm->SelectedVek().GetState(), TVEKState::ASSIGNED);
  const std::string variant = FForm->SelectedVek().GetAssignedVek();
  const double before = Workload();

  OpenDialog();
  EnterAdminMode();
  TypeSetting("F_ysk", "300");
  Dialog()->BtOK->click();
  EXPECT_EQ(FForm->SelectedVek().GetF_ysk(), 300);
  // OK with a changed value writes it into the selected case and drops the old result.
  EXPECT_EQ(FForm->SelectedVek().GetState(), TVEKState::DEFAULT) << "the old result is gone";

  Calculate();
  ASSERT_EQ(FForm->SelectedVek().GetState(), TVEKState::ASSIGNED);
  const double after = Workload();
  // The same variant works harder with the weaker strip.
  const TVEKVariant* same = FForm->SelectedVek().GetVEKModelResultDB()->Find(variant);
  ASSERT_NE(same, nullptr);
  EXPECT_GT(same->MaxWorkload, before);

  FAnswerSave = InDir("weaker");
  FForm->MItemHeadSaveAs->trigger();
  FForm->MItemHeadNew->trigger();
  // New puts the settings back to the default 530.
  EXPECT_EQ(FSettings.GetSetttings().YSSteel, 530);
  FAnswerOpen = InDir("weaker.vek");
  FForm->MItemHeadOpen->trigger();
  ASSERT_TRUE(Errors().empty()) << Errors().front().toStdString();
  // Opening the file brings 300 into the current settings, while the defaults keep 530.
  EXPECT_EQ(FSettings.GetSetttings().YSSteel, 300);
  EXPECT_EQ(FSettings.GetDefaultSetttings().YSSteel, 530);
  ASSERT_EQ(FForm->SelectedVek().GetState(), TVEKState::ASSIGNED);
  // The reopened case carries the same assigned result and workload as before saving.
  EXPECT_DOUBLE_EQ(Workload(), after);
}

TEST_F(TMainFormSettingsTest, OKWithoutARealChangeKeepsTheResult) {
  Calculate();
  ASSERT_EQ(FForm->SelectedVek().GetState(), TVEKState::ASSIGNED);
  OpenDialog();
  EnterAdminMode();
  // Typed over with the value it had: no change of a value.
  TypeSetting("F_ysk", "530");
  Dialog()->BtOK->click();
  EXPECT_FALSE(Dialog()->isVisible());
  EXPECT_EQ(FForm->SelectedVek().GetState(), TVEKState::ASSIGNED);
  EXPECT_TRUE(FMessages.Texts(TScriptedMessageService::TKind::ERROR).empty());
}

TEST_F(TMainFormSettingsTest,
       TheAdminModeShowsTheSpecialAnchorAndLongLengthsWithoutTouchingTheCase) {
  auto* size = Find<QComboBox>("CBoxAnchorSize");
  auto* length = Find<QComboBox>("CBoxAnchorLength");
  auto* specialLength = Find<QSpinBox>("AnchorLengthNumBx");
  TVek& vek = FForm->SelectedVek();
  // Model 9 is set directly on the case with automatic choice off, then shown. Outside the admin
  // mode the combo shows index 0, yet GetModel is still 9 after the mode is entered.
  vek.SetModel(9);
  vek.SetModelAutomatic(false);
  FForm->ShowVekInputs();
  EXPECT_EQ(size->currentIndex(), 0) << "outside the admin mode the special anchor hides";
  EXPECT_EQ(specialLength->maximum(), 950);

  OpenDialog();
  EnterAdminMode();
  Dialog()->BtOK->click();
  // The admin mode adds a tenth anchor size and shows the case's model 9 in it.
  EXPECT_EQ(size->count(), 10);
  EXPECT_EQ(size->currentIndex(), 9);
  EXPECT_EQ(vek.GetModel(), 9);
  EXPECT_FALSE(vek.GetModelAutomatic());
  EXPECT_TRUE(FForm->MItemHeadPrint->isEnabled());
  // In admin mode the special length goes up to 3000 instead of 950.
  EXPECT_EQ(specialLength->maximum(), 3000);

  // Length index 1 uses the spin box, so the typed 2000 becomes the case's special length.
  length->setCurrentIndex(1);
  Type(specialLength, "2000");
  EXPECT_EQ(vek.GetModelSpecialLength(), 2000);

  // Leaving the admin mode with the defaults cuts no length the user did not touch.
  OpenDialog();
  // The default values also switch the admin mode off, as the next check shows.
  Dialog()->BtStandardValue->click();
  Dialog()->BtOK->click();
  EXPECT_FALSE(FSettings.GetSetttings().IsPassword);
  EXPECT_EQ(size->count(), 9);
  EXPECT_FALSE(FForm->MItemHeadPrint->isEnabled());
  // The length above the standard maximum of 950 stays 2000 in both the control and the case.
  EXPECT_EQ(specialLength->value(), 2000);
  EXPECT_EQ(vek.GetModelSpecialLength(), 2000);

  // The next case shows in the standard range again.
  FMessages.PushAnswer(TMessageBoxAction::mbaNo);
  FForm->MItemHeadNew->trigger();
  // A new case is shown in the standard range again, up to 950.
  EXPECT_EQ(specialLength->maximum(), 950);
}

}  // namespace
}  // namespace vek

namespace vek {
namespace {

TEST_F(TMainFormSettingsTest, EachComponentKeepsItsOwnMaterialValuesThroughEditCalculateAndSave) {
  // ApplyTwoStrips leaves B-02 selected, so the settings show its 530 until B-01 is selected.
  ApplyTwoStrips();
  EXPECT_EQ(FSettings.GetSetttings().YSSteel, 530);
  SelectEntry(0);
  EXPECT_EQ(FSettings.GetSetttings().YSSteel, 300) << "the settings show the selected one";

  // The height and the calculation go to B-01 only. The height is checked again after reopening.
  Type(Find<QSpinBox>("WHeightNumBx"), "1200");
  Calculate();
  ASSERT_EQ(FForm->SelectedVek().GetState(), TVEKState::ASSIGNED);
  FAnswerSave = InDir("strips");
  FForm->MItemHeadSaveAs->trigger();
  ASSERT_TRUE(Errors().empty());
  EXPECT_EQ(Strip(0), 300);
  EXPECT_EQ(Strip(1), 530);

  // Saving with the other one selected writes neither into the other.
  SelectEntry(1);
  EXPECT_EQ(FSettings.GetSetttings().YSSteel, 530);
  // Save under the known name with B-02 selected must leave B-01's 300 as it was.
  FForm->MItemHeadSave->trigger();
  FForm->MItemHeadNew->trigger();
  FAnswerOpen = InDir("strips.vek");
  FForm->MItemHeadOpen->trigger();
  ASSERT_TRUE(Errors().empty());
  EXPECT_EQ(Strip(0), 300);
  EXPECT_EQ(Strip(1), 530);
  EXPECT_EQ(Component(0).GetVek()->GetH_br(), 1200);
}

TEST_F(TMainFormSettingsTest,
       TheOpenDialogFollowsTheSelectionAndOKChangesOnlyTheSelectedComponent) {
  ApplyTwoStrips();
  OpenDialog();
  EnterAdminMode();
  // Opened with B-02 selected, the dialog shows 530.
  EXPECT_EQ(Dialog()->Edit("F_ysk")->text(), "530");
  // Typed, not confirmed, then another component selected: the dialog shows that one.
  TypeSetting("F_ysk", "400");
  // Selecting B-01 discards the unconfirmed 400 and shows B-01's 300.
  SelectEntry(0);
  EXPECT_EQ(Dialog()->Edit("F_ysk")->text(), "300");
  TypeSetting("F_ysk", "310");
  Dialog()->BtOK->click();
  EXPECT_EQ(Strip(0), 310);
  EXPECT_EQ(Strip(1), 530);
}

TEST_F(TMainFormSettingsTest,
       LeavingTheAdminModeWithTheDefaultValuesKeepsASpecialAnchorAndItsResult) {
  OpenDialog();
  EnterAdminMode();
  // OK in admin mode makes the special anchor and lengths up to 3000 available.
  Dialog()->BtOK->click();
  Find<QComboBox>("CBoxAnchorSize")->setCurrentIndex(9);
  Find<QComboBox>("CBoxAnchorLength")->setCurrentIndex(1);
  // 3000 is the admin maximum of the special length.
  Type(Find<QSpinBox>("AnchorLengthNumBx"), "3000");
  Calculate();
  TVek& vek = FForm->SelectedVek();
  ASSERT_EQ(vek.GetState(), TVEKState::ASSIGNED);
  const std::string assigned = vek.GetAssignedVek();

  OpenDialog();
  Dialog()->BtStandardValue->click();
  Dialog()->BtOK->click();
  ASSERT_FALSE(FSettings.GetSetttings().IsPassword);
  EXPECT_EQ(vek.GetModel(), 9);
  EXPECT_FALSE(vek.GetModelAutomatic());
  EXPECT_EQ(vek.GetModelSpecialLength(), 3000);
  EXPECT_EQ(vek.GetState(), TVEKState::ASSIGNED);
  // The special anchor, its length and its assigned result stay after the mode is left.
  EXPECT_EQ(vek.GetAssignedVek(), assigned);
  // Nothing to write back either: saving keeps the anchor.
  FForm->WriteInputsToVek();
  // Writing the inputs back to the case keeps model 9 and the manual choice.
  EXPECT_EQ(vek.GetModel(), 9);
  EXPECT_FALSE(vek.GetModelAutomatic());
}

}  // namespace
}  // namespace vek
