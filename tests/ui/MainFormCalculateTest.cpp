/*
 * Exercises the Calculate command of the main window through the commands fixture. Each test
 * drives the window the way a user would (menu action, typed values, combo boxes, the result
 * button) and then checks the component's state and assigned key in the engine, the result panel's
 * style and label, the project list entry, the print commands and the messages shown. Missing
 * inputs must be reported in a single error that groups them under the title of their panel or
 * tab, with their labels turned crimson. The result dialog is driven through WhenModalOpens,
 * because it runs its own modal loop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include "MainFormCommandsFixture.h"
#include "session/InputCompleteness.h"
#include "ui/controls/Expander.h"
#include "ui/controls/PanelStyles.h"
#include "ui/dialogs/ResultSelectionForm.h"

namespace vek {
namespace {

class TMainFormCalculateTest : public TMainFormCommandsTest {
 protected:
  // Triggers the same menu action a user reaches by menu or shortcut.
  void Calculate() { FForm->MItemHeadCalculate->trigger(); }
  QString Style() const { return PanelStyleName(Find<QFrame>("PanelResult")); }
  // Empties a number box as a user does before pressing F9 with the focus still there.
  void Empty(QAbstractSpinBox* box) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    ASSERT_EQ(box->text(), QString());
  }
  QString Caption(const char* labelName) const { return Find<QLabel>(labelName)->text(); }
  QString TabCaption(QWidget* page) const {
    const QTabWidget* tabs = Find<QTabWidget>("TabControlPSMWorkload");
    // A tab's group title is the workload expander's text, " - ", and the tab's caption.
    return FForm->ExpanderPSMWorkload->Text() + " - " + tabs->tabText(tabs->indexOf(page));
  }
};

TEST_F(TMainFormCalculateTest, CalculatingShowsTheAssignedKeyOnGreenAndAnEditTurnsItWhite) {
  // Print documents is disabled until a result exists.
  EXPECT_FALSE(FForm->MItemHeadPrintDocs->isEnabled());
  Calculate();
  const TVek& vek = FForm->SelectedVek();
  ASSERT_EQ(vek.GetState(), TVEKState::ASSIGNED);
  EXPECT_EQ(vek.GetAssignedVek(), vek.GetDefaultAssignedVek());
  EXPECT_EQ(Style(), kPanelStyleGreen);
  // The result label and the list entry both show the assigned key.
  EXPECT_EQ(Find<QLabel>("LblResult")->text().toStdString(), vek.GetAssignedVek());
  EXPECT_EQ(ListEntry(0)->GetType(), Find<QLabel>("LblResult")->text());
  EXPECT_TRUE(FForm->MItemHeadPrint->isEnabled());
  EXPECT_TRUE(FForm->MItemHeadPrintDocs->isEnabled());
  EXPECT_TRUE(FMessages.Messages().empty());

  // Any edit of an input drops the result: the state goes back to DEFAULT, both labels read "N/A"
  // and both print commands are disabled again.
  Type(Find<QSpinBox>("WLengthNumBx"), "2600");
  EXPECT_EQ(vek.GetState(), TVEKState::DEFAULT);
  EXPECT_EQ(Style(), kPanelHeadStyleWhite);
  EXPECT_EQ(Find<QLabel>("LblResult")->text(), "N/A");
  EXPECT_EQ(ListEntry(0)->GetType(), "N/A");
  EXPECT_FALSE(FForm->MItemHeadPrint->isEnabled());
  EXPECT_FALSE(FForm->MItemHeadPrintDocs->isEnabled());
}

TEST_F(TMainFormCalculateTest, CalculatingAgainOnlySaysItIsAlreadyCalculated) {
  Calculate();
  const std::string assigned = FForm->SelectedVek().GetAssignedVek();
  // A second calculation changes nothing and only informs.
  Calculate();
  // In the window's language, German here.
  EXPECT_EQ(Informations(), std::vector<QString>{"Der VEK ist bereits berechnet."});
  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(FForm->SelectedVek().GetAssignedVek(), assigned);
  EXPECT_EQ(Style(), kPanelStyleGreen);
}

TEST_F(TMainFormCalculateTest, PanelColourFollowsTheOutcomeOfTheAssignedVariant) {
  struct TCase {
    const char* Name;
    std::function<void()> Inputs;
    const char* Style;
  };
  // Each case starts from a new project, so inputs from one case do not carry over to the next.
  const TCase cases[] = {
      {"all proofs, no warning", [] {}, kPanelStyleGreen},
      // A panel thinner than the anchor needs passes with a geometry warning.
      {"thin panel", [this] { Type(Find<QSpinBox>("WWeightNumBx"), "90"); }, kPanelStyleOrange},
      // No variant of size 1 carries this wind: the first one is assigned and fails.
      {"overloaded",
       [this] {
         Find<QComboBox>("CBoxAnchorSize")->setCurrentIndex(1);
         Type(Find<QSpinBox>("WHeightNumBx"), "3000");
         Type(Find<QDoubleSpinBox>("WindPNumBx"), "20");
         Type(Find<QDoubleSpinBox>("WindNNumBx"), "20");
       },
       kPanelStyleRed},
  };
  for (const TCase& c : cases) {
    FForm->OnClickMenuNew();
    // The lambdas capture this so they can reach Find and Type.
    c.Inputs();
    Calculate();
    EXPECT_EQ(FForm->SelectedVek().GetState(), TVEKState::ASSIGNED) << c.Name;
    EXPECT_EQ(Style(), c.Style) << c.Name;
    EXPECT_EQ(Find<QLabel>("LblResult")->text().toStdString(),
              FForm->SelectedVek().GetAssignedVek());
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(TMainFormCalculateTest, MissingInputsAreListedUnderTheirGroupAndPaintedCrimson) {
  struct TCase {
    QAbstractSpinBox* Box;
    const char* Label;
    QString Title;
  };
  // Widget pointers are taken once, before the loop, so the cases rely on a new project reusing
  // the same boxes.
  const TCase cases[] = {
      {Find<QSpinBox>("WWeightNumBx"), "LblWallWeight", FForm->ExpanderPSMWall->Text()},
      // Only one box of the pair is empty; the pair is listed once.
      {Find<QDoubleSpinBox>("Qh2NumBx"), "LblWorkloadHorizontalLineLoad",
       TabCaption(Find<QWidget>("TabItemWorkloadLiveLoad"))},
      {Find<QDoubleSpinBox>("TempDiffNumBx"), "LblWorkloadTemperatureDifference",
       TabCaption(Find<QWidget>("TabItemWorkloadTemperature"))},
  };
  for (const TCase& c : cases) {
    FForm->OnClickMenuNew();
    // Cleared per case, so Errors() holds only this case's message.
    FMessages.Clear();
    Empty(c.Box);
    Calculate();
    // Layout of the message: header, a blank line, the group title with a colon, then one "- "
    // line per missing label, separated by "\n\r".
    const QString expected =
        "Es fehlen noch Werte zur Berechnung:\n\r\n\r" + c.Title + ":\n\r- " + Caption(c.Label);
    EXPECT_EQ(Errors(), std::vector<QString>{expected}) << c.Label;
    EXPECT_EQ(LabelColor(Find<QLabel>(c.Label)), kLabelColorCrimson) << c.Label;
    // A filled input's label stays black, so only the missing one is marked.
    EXPECT_EQ(LabelColor(Find<QLabel>("LblWallHeight")), kLabelColorBlack);
    EXPECT_EQ(FForm->SelectedVek().GetState(), TVEKState::DEFAULT) << "nothing calculated";
    EXPECT_EQ(Style(), kPanelHeadStyleWhite);
  }
  // Selecting a component paints the labels black again.
  FForm->OnClickNewProjectComponent();
  // The label colours are reset by the selection, not by the new project.
  SelectEntry(0);
  EXPECT_EQ(LabelColor(Find<QLabel>("LblWorkloadTemperatureDifference")), kLabelColorBlack);
}

TEST_F(TMainFormCalculateTest, AGuidedWindCaseIsJudgedAndCalculatedAsTheWindowShowsIt) {
  // A stored case of the simplified procedure with nothing chosen yet.
  TVek& vek = FForm->SelectedVek();
  // Switching to the simplified wind procedure leaves height, zone and region unset; ShowVekInputs
  // refreshes the window from the model.
  vek.SetW_International(false);
  FForm->ShowVekInputs();
  Calculate();
  // The missing wind inputs are listed in the order height, zone, region, the same order
  // MissingInputNames reports.
  const QString expected = "Es fehlen noch Werte zur Berechnung:\n\r\n\r" +
                           TabCaption(Find<QWidget>("TabItemWorkloadWind")) + ":\n\r- " +
                           Caption("LblWorkloadWindBuildingHeight") + "\n\r- " +
                           Caption("LblWorkloadWindZone") + "\n\r- " +
                           Caption("LblWorkloadWindRegion");
  EXPECT_EQ(Errors(), std::vector<QString>{expected});
  // The command-line tool asks for the same inputs.
  EXPECT_EQ(MissingInputNames(vek),
            (std::vector<std::string>{"BuildingHeight", "WindZone", "Region"}));
  EXPECT_EQ(LabelColor(Find<QLabel>("LblWorkloadWindZone")), kLabelColorCrimson);
  // The pressure is not asked for, since it follows from the three choices.
  EXPECT_EQ(LabelColor(Find<QLabel>("LblWorkloadWindPressure")), kLabelColorBlack);

  // Chosen in the window, the three and the q_p they give are what is calculated.
  FMessages.Clear();
  // Per the checks below, index 1 of the height box is LESS_THAN_OR_EQUAL_10 and index 2 of the
  // zone box is WZ_2.
  Find<QComboBox>("CBoxWorkloadWindBuildingHeight")->setCurrentIndex(1);
  Find<QComboBox>("CBoxWorkloadWindZone")->setCurrentIndex(2);
  Find<QComboBox>("CBoxWorkloadWindRegion")->setCurrentIndex(1);
  Calculate();
  EXPECT_TRUE(Errors().empty());
  ASSERT_EQ(vek.GetState(), TVEKState::ASSIGNED);
  EXPECT_FALSE(vek.GetW_International());
  EXPECT_EQ(vek.GetWindZone(), TVEKWindZone::WZ_2);
  EXPECT_EQ(vek.GetBuildingHeight(), TVEKBuildingHeight::LESS_THAN_OR_EQUAL_10);
  ASSERT_NE(vek.GetRegion(), TVEKRegion::UNSET_REGION);
  // The stored q_p is the engine's table value for the chosen zone, region and height.
  EXPECT_EQ(vek.GetQ_p(), TVek::IdentifyQp(TVEKWindZone::WZ_2, vek.GetRegion(),
                                           TVEKBuildingHeight::LESS_THAN_OR_EQUAL_10));
  EXPECT_EQ(LabelColor(Find<QLabel>("LblWorkloadWindZone")), kLabelColorBlack);
}

TEST_F(TMainFormCalculateTest, ASearchWithoutAnyVariantReportsTheCalculationError) {
  // Inputs the boxes cannot show but a design case may hold.
  FForm->SelectedVek().SetDelta_T(NAN);
  Calculate();
  EXPECT_EQ(Errors(), std::vector<QString>{"Unbekannter Fehler bei der Berechnung aufgetreten!\n\r"
                                           "CalcError: 1"});
  // The search ran but nothing was assigned, so the panel stays white and the label shows "N/A".
  EXPECT_EQ(FForm->SelectedVek().GetState(), TVEKState::CALCULATED);
  EXPECT_EQ(Style(), kPanelHeadStyleWhite);
  EXPECT_EQ(Find<QLabel>("LblResult")->text(), "N/A");
}

TEST_F(TMainFormCalculateTest, TheResultButtonCalculatesAnUncalculatedComponent) {
  // The result button calculates first when the component has no result yet.
  Find<QToolButton>("BtVekResult")->click();
  EXPECT_EQ(FForm->SelectedVek().GetState(), TVEKState::ASSIGNED);
  EXPECT_EQ(Style(), kPanelStyleGreen);
}

TEST_F(TMainFormCalculateTest, TheResultDialogListsEveryVariantAndOkAssignsTheChosenOne) {
  Calculate();
  TVek& vek = FForm->SelectedVek();
  const std::string assigned = vek.GetAssignedVek();
  // The keys in ordinal order; this order is also the row order of the result grid.
  const std::vector<std::string> keys = vek.GetVEKModelResultDB()->OrdinalKeys();
  // The first variant of size 1 fails with the default inputs.
  ASSERT_FALSE(vek.GetVEKModelResultDB()->Get(keys.front()).IsAllProof);
  // Cancel runs first, so the OK run still starts from the default assignment.
  for (const bool ok : {false, true}) {
    // The action is queued on a zero timer, so it runs inside the dialog's modal loop once the
    // click below opens it; it must be queued before the click.
    WhenModalOpens([&](QWidget* modal) {
      auto* form = qobject_cast<TForm2*>(modal);
      ASSERT_NE(form, nullptr);
      EXPECT_EQ(form->ResultGrid->rowCount(), static_cast<int>(keys.size()));
      EXPECT_EQ(form->LblResultVekResult->text().toStdString(), assigned);
      EXPECT_EQ(LabelColor(form->LblResultVekResult), TForm2::kColorPass);
      // Row 0 is the first variant, which fails, so the preview label turns to the fail colour
      // before any button is pressed.
      form->ResultGridCellClick(0, 0);
      EXPECT_EQ(LabelColor(form->LblResultVekResult), TForm2::kColorFail);
      (ok ? form->BtOK : form->BtCancel)->click();
    });
    Find<QToolButton>("BtVekResult")->click();
    EXPECT_EQ(vek.GetAssignedVek(), ok ? keys.front() : assigned) << ok;
    // After OK the failing first variant is assigned and the panel turns red; after Cancel the
    // passing default and the green panel stay.
    EXPECT_EQ(Style(), ok ? kPanelStyleRed : kPanelStyleGreen) << ok;
    EXPECT_EQ(Find<QLabel>("LblResult")->text().toStdString(), vek.GetAssignedVek());
    EXPECT_EQ(ListEntry(0)->GetType().toStdString(), vek.GetAssignedVek());
  }
  EXPECT_TRUE(FMessages.Messages().empty());
}

}  // namespace
}  // namespace vek
