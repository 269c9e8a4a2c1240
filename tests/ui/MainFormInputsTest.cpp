// The input panels and their binding to the selected design case.
#include <cmath>
#include <cwctype>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "MainFormTestFixture.h"
#include "core/StandardFnc.h"
#include "project/VekProject.h"
#include "ui/controls/PanelStyles.h"
#include "ui/controls/VekCheckBox.h"
#include "ui/controls/VekIDListBoxItem.h"
#include "ui/controls/VekRadioButton.h"

namespace vek {
namespace {

// Tests of the main window's input panels, each driving widgets found by object name and then
// reading the selected design case through TVek getters, or checking enabled state, label colours
// and messages. Decimal joins digits with the current locale's decimal point, so typed fractions
// parse whatever the test locale is, and Text fetches a message by key from the active language
// for comparing errors. Several rows rely on the boxes clamping typed values to their range
// without a message, and on dependent widgets updating each other (length and gap, zone and height
// and the region list). The round-trip test loads a project with ApplyProject, writes the inputs
// back and compares every input with a copy taken beforehand.
QString Decimal(const char* whole, const char* fraction) {
  return QString::fromLatin1(whole) + QLocale().decimalPoint() + QString::fromLatin1(fraction);
}

// Expected messages are built from the same language lookup the form uses, so the comparisons hold
// in either language.
QString Text(const char* key) {
  return QString::fromStdString(Language().PrintL(key));
}

// Each row types text into one box and reads the stored value back through a getter pointer;
// clamping shows at both ends: 150 becomes the height minimum of 430, and a temperature difference
// of 250 becomes 100.
TEST_F(TMainFormTest, TypedNumbersReachTheDesignCaseThroughItsSetters) {
  struct TCase {
    const char* Box;
    QString Typed;
    // A pointer to a const TVek member returning double lets one table cover every numeric input
    // regardless of which member it writes.
    double (TVek::*Getter)() const;
    double Expected;
  };
  const TCase cases[] = {
      {"WHeightNumBx", "1500", &TVek::GetH_br, 1500},
      // Below its range the box takes its minimum; no message.
      {"WHeightNumBx", "150", &TVek::GetH_br, 430},
      {"WLengthNumBx", "3000", &TVek::GetL_br, 3000},
      // Stored as typed here; saving raises it to 100.
      {"WWeightNumBx", "95", &TVek::GetF, 95},
      {"WMidXNumBx", "250", &TVek::GetX, 250},
      {"WGapENumBx", "40", &TVek::GetE_, 40},
      {"WindPNumBx", Decimal("1", "35"), &TVek::GetW_p, 1.35},
      {"WindNNumBx", Decimal("0", "7"), &TVek::GetW_n, 0.7},
      {"TempDiffNumBx", Decimal("2", "4"), &TVek::GetDelta_T, 2.4},
      {"TempDiffNumBx", "250", &TVek::GetDelta_T, 100},
      {"Qh1NumBx", "3", &TVek::GetH_1k, 3},
      {"Qv2NumBx", Decimal("1", "5"), &TVek::GetV_2k, 1.5},
      {"Az2NumBx", "450", &TVek::GetA_2z, 450},
      {"Ay1NumBx", "120", &TVek::GetA_1y, 120},
  };
  // The rows run in order on the same design case, so a row's box holds the previous row's value
  // when typing starts.
  for (const TCase& testCase : cases) {
    Type(Find<QWidget>(testCase.Box), testCase.Typed);
    // The getter is called on the selected case through .*; the box name and typed text streamed
    // after it identify a failing row.
    EXPECT_DOUBLE_EQ((FForm->SelectedVek().*testCase.Getter)(), testCase.Expected)
        << testCase.Box << " " << testCase.Typed.toStdString();
  }
  // Checked once after all rows, so the clamping rows too must pass without any message.
  EXPECT_TRUE(FMessages.Messages().empty());
}

TEST_F(TMainFormTest, TheSpecialAnchorsValuesAreTypedRequiredAndWrittenBack) {
  // The settings are changed, stored back and the form reactivated before the size is chosen; the
  // special anchor fields below are used only after this.
  TVEKSettings settings = FSettings.GetSetttings();
  settings.IsPassword = true;
  FSettings.SetSettings(settings);
  FForm->OnActivateForm();
  // Index 9 becomes the model number, as the check after writing confirms.
  Find<QComboBox>("CBoxAnchorSize")->setCurrentIndex(9);

  // A typed thickness and a dimension below 1 (raised to 1) reach the case on writing.
  Type(Find<QLineEdit>("EditAnchorT"), QStringLiteral("12"));
  Type(Find<QLineEdit>("EditAnchorB"), QStringLiteral("0"));
  // The anchor edits reach the design case only through this explicit write, not while typing.
  FForm->WriteInputsToVek();
  EXPECT_EQ(FForm->SelectedVek().GetSpecialAnchor().T, 12);
  EXPECT_EQ(FForm->SelectedVek().GetSpecialAnchor().B, 1);
  EXPECT_EQ(FForm->SelectedVek().GetModel(), 9);
  // With every special value present, the completeness check passes without showing anything.
  EXPECT_TRUE(FForm->CheckInputsComplete(false));

  // An emptied value of the special section is missing before a calculation.
  auto* height = Find<QLineEdit>("EditAnchorH");
  // Focusing, selecting all, Backspace and Return empty the field by keyboard so the edit's own
  // handlers see the change.
  height->setFocus();
  height->selectAll();
  QTest::keyClick(height, Qt::Key_Backspace);
  QTest::keyClick(height, Qt::Key_Return);
  EXPECT_FALSE(FForm->CheckInputsComplete(false));
  // The missing special value is marked by turning the section's label crimson.
  EXPECT_EQ(LabelColor(Find<QLabel>("LblAnchorSpecialSize")), kLabelColorCrimson);
}

TEST_F(TMainFormTest, ChoosingASizeSwitchesTheSearchOffAndAutomaticOnAgain) {
  auto* size = Find<QComboBox>("CBoxAnchorSize");
  // Choosing a size sets it as the model and switches the automatic search off.
  size->setCurrentIndex(3);
  EXPECT_EQ(FForm->SelectedVek().GetModel(), 3);
  EXPECT_FALSE(FForm->SelectedVek().GetModelAutomatic());
  // Index 0 keeps the last model (3) but switches automatic choice back on, so the number is not
  // lost.
  size->setCurrentIndex(0);
  EXPECT_EQ(FForm->SelectedVek().GetModel(), 3);
  EXPECT_TRUE(FForm->SelectedVek().GetModelAutomatic());

  Find<QComboBox>("CBoxAnchorLength")->setCurrentIndex(1);
  // isVisibleTo relative to the form answers without the window being shown on screen.
  EXPECT_TRUE(Find<QWidget>("PanelAnchorSpecialLength")->isVisibleTo(FForm.get()));
  Type(Find<QSpinBox>("AnchorLengthNumBx"), QStringLiteral("620"));
  // Typing a length sets the length method to INPUT along with the value.
  EXPECT_EQ(FForm->SelectedVek().GetModelLengthMethod(), TVEKModelLength::INPUT);
  EXPECT_EQ(FForm->SelectedVek().GetModelSpecialLength(), 620);
  // Beyond its range the box ends at its limit.
  Type(Find<QSpinBox>("AnchorLengthNumBx"), QStringLiteral("2000"));
  EXPECT_EQ(FForm->SelectedVek().GetModelSpecialLength(), 950);
}

// The expected gaps fit a limit of length minus 200: 1000 − 200 = 800 and 2500 − 200 = 2300, and a
// typed gap above it is cut to it with ErrorBorderWallGap.
TEST_F(TMainFormTest, GapRulesKeepTheEdgeDistance) {
  struct TCase {
    int Length;
    const char* TypedGap;
    int Gap;
    bool Error;
  };
  const TCase cases[] = {
      {1000, "900", 800, true},
      // The box raises 150 to its minimum of 200: no message.
      {1000, "150", 200, false},
      {1000, "700", 700, false},
      {2500, "2300", 2300, false},
      {2500, "2301", 2300, true},
  };
  for (const TCase& testCase : cases) {
    // Resetting the gap to 200 first keeps the previous row's gap from being pulled in by the new,
    // shorter length (as the next test shows), which would leave a stray message.
    Find<QSpinBox>("WGapNumBx")->setValue(200);
    Find<QSpinBox>("WLengthNumBx")->setValue(testCase.Length);
    // Cleared after the set-up so only the message from typing the gap is compared.
    FMessages.Clear();
    Type(Find<QSpinBox>("WGapNumBx"), QString::fromLatin1(testCase.TypedGap));
    const std::vector<QString> expected =
        testCase.Error ? std::vector<QString>{Text("ErrorBorderWallGap")} : std::vector<QString>{};
    EXPECT_EQ(Errors(), expected) << testCase.TypedGap;
    EXPECT_EQ(Find<QSpinBox>("WGapNumBx")->value(), testCase.Gap) << testCase.TypedGap;
    // The box and the design case's L_0 must agree after the correction.
    EXPECT_EQ(FForm->SelectedVek().GetL_0(), testCase.Gap) << testCase.TypedGap;
  }
}

TEST_F(TMainFormTest, ShorterPanelPullsTheGapIn) {
  // The gap starts at 200 so that length 1000 and then gap 800 (exactly 1000 − 200) are accepted
  // without a message.
  Find<QSpinBox>("WGapNumBx")->setValue(200);
  Find<QSpinBox>("WLengthNumBx")->setValue(1000);
  Find<QSpinBox>("WGapNumBx")->setValue(800);
  FMessages.Clear();
  // Shortening to 600 leaves the 800 gap beyond 600 − 200 = 400, so the gap is pulled in to 400
  // with the same error.
  Type(Find<QSpinBox>("WLengthNumBx"), QStringLiteral("600"));
  EXPECT_EQ(Errors(), std::vector<QString>{Text("ErrorBorderWallGap")});
  EXPECT_EQ(Find<QSpinBox>("WGapNumBx")->value(), 400);
  EXPECT_EQ(FForm->SelectedVek().GetL_br(), 600);
  EXPECT_EQ(FForm->SelectedVek().GetL_0(), 400);
}

// A design case that differs from the defaults in every input the panels show.
std::unique_ptr<TVek> ChangedDesignCase() {
  auto vek = std::make_unique<TVek>();
  // Model 4 with automatic off and an input length of 650, so the size and length panels both show
  // non-default states.
  vek->SetModel(4);
  vek->SetModelAutomatic(false);
  vek->SetModelLengthMethod(TVEKModelLength::INPUT);
  vek->SetModelSpecialLength(650);
  vek->SetAnchorVersion(TVEKAnchorVersion::ATTIKA);
  vek->SetModalityAdjustable(true);
  vek->SetIsRebarNr(true);
  // Only H, A and L_ws are set; the other members keep their defaults and are still compared
  // through the struct's ==.
  TVEKSpecialAnchor special;
  special.H = 90;
  special.A = 6.5;
  special.L_ws = 52;
  vek->SetSpecialAnchor(special);
  vek->SetH_br(1200);
  vek->SetL_br(3000);
  vek->SetF(140);
  vek->SetL_0(1800);
  vek->SetX(150);
  vek->SetE_(60);
  vek->SetF_ck(40);
  vek->SetF_ck_CeilingTile(35);
  vek->SetAnchoringBaseCrackedConcrete(false);
  vek->SetH1(200);
  vek->SetFixturesSpecialScrews(false);
  vek->SetFixturesStainlessSteel(false);
  vek->SetBuildingHeight(TVEKBuildingHeight::GREATER_THAN_10_LESS_THAN_18);
  vek->SetWindZone(TVEKWindZone::WZ_3);
  vek->SetRegion(TVEKRegion::BALTIC_SEA_ISLAND);
  // Wind by zone, region and height, with the velocity pressure they give.
  vek->SetW_International(false);
  // The stored pressure is the one IdentifyQp gives for the same three choices, so showing and
  // writing back cannot change it.
  vek->SetQ_p(TVek::IdentifyQp(TVEKWindZone::WZ_3, TVEKRegion::BALTIC_SEA_ISLAND,
                               TVEKBuildingHeight::GREATER_THAN_10_LESS_THAN_18));
  vek->SetW_p(1.35);
  vek->SetW_n(0.95);
  vek->SetDetached(false);
  vek->SetConservativeAssumptionDetached(false);
  vek->SetX_w(2.5);
  vek->SetH_w(1.25);
  vek->SetH_g(12);
  vek->SetConservativeAssumptionNotDetached(false);
  vek->SetBuilding_h(16.5);
  vek->SetBuilding_d(11);
  // Upper-case 'C'; the comparison below upper-cases both sides anyway.
  vek->SetBuildingArea(u'C');
  vek->SetDelta_T(45.5);
  vek->SetH_1k(1.5);
  vek->SetH_2k(0.75);
  vek->SetV_1k(2);
  vek->SetV_2k(0.5);
  vek->SetA_1z(100);
  vek->SetA_2z(300);
  vek->SetA_1y(50);
  vek->SetA_2y(80);
  return vek;
}

// All numeric inputs go through one getter table, then enums, flags and the special anchor are
// compared one by one, so a difference is reported by name.
void ExpectSameInputs(const TVek& actual, const TVek& expected) {
  using TGetter = double (TVek::*)() const;
  const struct {
    const char* Name;
    TGetter Getter;
  } reals[] = {
      {"H_br", &TVek::GetH_br},
      {"L_br", &TVek::GetL_br},
      {"F", &TVek::GetF},
      {"L_0", &TVek::GetL_0},
      {"X", &TVek::GetX},
      {"E_", &TVek::GetE_},
      {"H1", &TVek::GetH1},
      {"F_ck", &TVek::GetF_ck},
      {"F_ck_CeilingTile", &TVek::GetF_ck_CeilingTile},
      {"ModelSpecialLength", &TVek::GetModelSpecialLength},
      {"W_p", &TVek::GetW_p},
      {"W_n", &TVek::GetW_n},
      {"Q_p", &TVek::GetQ_p},
      {"X_w", &TVek::GetX_w},
      {"H_w", &TVek::GetH_w},
      {"H_g", &TVek::GetH_g},
      {"Building_h", &TVek::GetBuilding_h},
      {"Building_d", &TVek::GetBuilding_d},
      {"Delta_T", &TVek::GetDelta_T},
      {"H_1k", &TVek::GetH_1k},
      {"H_2k", &TVek::GetH_2k},
      {"V_1k", &TVek::GetV_1k},
      {"V_2k", &TVek::GetV_2k},
      {"A_1z", &TVek::GetA_1z},
      {"A_2z", &TVek::GetA_2z},
      {"A_1y", &TVek::GetA_1y},
      {"A_2y", &TVek::GetA_2y},
      {"F_yk", &TVek::GetF_yk},
      {"L_l", &TVek::GetL_l},
  };
  for (const auto& real : reals) {
    const double value = (actual.*real.Getter)();
    const double wanted = (expected.*real.Getter)();
    // A NaN wanted value needs its own check, since NaN never compares equal and EXPECT_DOUBLE_EQ
    // would fail on two NaNs.
    if (std::isnan(wanted)) {
      EXPECT_TRUE(std::isnan(value)) << real.Name;
    } else {
      EXPECT_DOUBLE_EQ(value, wanted) << real.Name;
    }
  }
  EXPECT_EQ(actual.GetModel(), expected.GetModel());
  EXPECT_EQ(actual.GetModelAutomatic(), expected.GetModelAutomatic());
  EXPECT_EQ(actual.GetModelLengthMethod(), expected.GetModelLengthMethod());
  EXPECT_EQ(actual.GetAnchorVersion(), expected.GetAnchorVersion());
  EXPECT_EQ(actual.GetModalityAdjustable(), expected.GetModalityAdjustable());
  EXPECT_EQ(actual.GetIsRebarNr(), expected.GetIsRebarNr());
  EXPECT_TRUE(actual.GetSpecialAnchor() == expected.GetSpecialAnchor());
  EXPECT_EQ(actual.GetAnchoringBaseCrackedConcrete(), expected.GetAnchoringBaseCrackedConcrete());
  EXPECT_EQ(actual.GetFixturesSpecialScrews(), expected.GetFixturesSpecialScrews());
  EXPECT_EQ(actual.GetFixturesStainlessSteel(), expected.GetFixturesStainlessSteel());
  EXPECT_EQ(actual.GetBuildingHeight(), expected.GetBuildingHeight());
  EXPECT_EQ(actual.GetWindZone(), expected.GetWindZone());
  EXPECT_EQ(actual.GetRegion(), expected.GetRegion());
  EXPECT_EQ(actual.GetW_International(), expected.GetW_International());
  EXPECT_EQ(actual.GetDetached(), expected.GetDetached());
  EXPECT_EQ(actual.GetConservativeAssumptionDetached(),
            expected.GetConservativeAssumptionDetached());
  EXPECT_EQ(actual.GetConservativeAssumptionNotDetached(),
            expected.GetConservativeAssumptionNotDetached());
  // "z" and "Z" both mean no area; reading and copying store the letter upper-cased.
  EXPECT_EQ(std::towupper(actual.GetBuildingArea()), std::towupper(expected.GetBuildingArea()));
}

TEST_F(TMainFormTest, ShowingAndWritingTheInputsReproducesTheDesignCase) {
  // Runs once with a default case and once with the changed one, so both untouched defaults and
  // set values must survive.
  for (const bool changed : {false, true}) {
    std::unique_ptr<TVek> vek = changed ? ChangedDesignCase() : std::make_unique<TVek>();
    // The copy is taken before the case is moved into the component, which leaves vek empty.
    const TVek expected(*vek);
    auto project = std::make_unique<TVekProject>();
    auto component = std::make_unique<TVekComponent>(std::move(vek), "P1", "Wand", 1);
    project->AddVekComponent(component);
    FForm->ApplyProject(std::move(project));

    // Writing right after showing must change nothing; any input a panel alters on display or
    // write shows up as a difference.
    FForm->WriteInputsToVek();
    SCOPED_TRACE(changed ? "changed design case" : "default design case");
    ExpectSameInputs(FForm->SelectedVek(), expected);
    EXPECT_TRUE(FMessages.Messages().empty());
  }
  // The pressure edit shows the value of zone, region and height, which is written back.
  const double shown = TVek::IdentifyQp(TVEKWindZone::WZ_3, TVEKRegion::BALTIC_SEA_ISLAND,
                                        TVEKBuildingHeight::GREATER_THAN_10_LESS_THAN_18);
  // After the loop the changed case is loaded, so the edit shows its pressure formatted with two
  // decimals by FloatToString.
  EXPECT_EQ(Find<QLineEdit>("EditWorkloadWindPressure")->text().toStdString(),
            TStandardFnc::FloatToString(shown, 2));
}

TEST_F(TMainFormTest, RegionListDependsOnWindZoneAndBuildingHeight) {
  struct TCase {
    int Zone;
    int Height;
    QStringList Regions;
  };
  // Every list starts with the please-select entry, whatever zone and height are.
  const QString please = QStringLiteral("LBoxItemWindRegionPleaseSelect");
  const TCase cases[] = {
      {4,
       1,
       {please, "LBoxItemInland", "LBoxItemNorthSeaIsland", "LBoxItemNorthSeaCoast",
        "LBoxItemBalticSeaIsland", "LBoxItemBalticSeaCoast"}},
      {4,
       2,
       {please, "LBoxItemInland", "LBoxItemNorthSeaCoast", "LBoxItemBalticSeaIsland",
        "LBoxItemBalticSeaCoast"}},
      {3, 3, {please, "LBoxItemInland", "LBoxItemBalticSeaIsland", "LBoxItemBalticSeaCoast"}},
      {2, 1, {please, "LBoxItemInland", "LBoxItemBalticSeaIsland", "LBoxItemBalticSeaCoast"}},
      {1, 1, {please, "LBoxItemInland"}},
  };
  QComboBox* regions = Find<QComboBox>("CBoxWorkloadWindRegion");
  for (const TCase& testCase : cases) {
    Find<QComboBox>("CBoxWorkloadWindBuildingHeight")->setCurrentIndex(testCase.Height);
    // Height is set before zone in each row; the list is compared after both.
    Find<QComboBox>("CBoxWorkloadWindZone")->setCurrentIndex(testCase.Zone);
    QStringList names;
    for (int row = 0; row < regions->count(); ++row) {
      // ItemName gives each entry's name rather than its shown text, so the comparison does not
      // depend on the language.
      names << ItemName(regions, row);
    }
    EXPECT_EQ(names, testCase.Regions) << "WZ " << testCase.Zone << ", height " << testCase.Height;
    EXPECT_TRUE(regions->isEnabled());
    // Each change starts the region over at the please-select entry while the list stays usable.
    EXPECT_EQ(regions->currentIndex(), 0);
  }
  // The shown text is the translated one, here the German text for the inland entry.
  EXPECT_EQ(regions->itemText(1), QStringLiteral("Binnenland"));

  // Zone index 0 disables the region list and its label and leaves the list at its first entry.
  Find<QComboBox>("CBoxWorkloadWindZone")->setCurrentIndex(0);
  EXPECT_FALSE(regions->isEnabled());
  EXPECT_FALSE(Find<QLabel>("LblWorkloadWindRegion")->isEnabled());
  EXPECT_EQ(regions->currentIndex(), 0);
}

TEST_F(TMainFormTest, WindPressureFollowsZoneRegionAndHeight) {
  Find<QComboBox>("CBoxWorkloadWindBuildingHeight")->setCurrentIndex(1);
  Find<QComboBox>("CBoxWorkloadWindZone")->setCurrentIndex(2);
  QComboBox* regions = Find<QComboBox>("CBoxWorkloadWindRegion");
  // The region is picked by name because its row depends on the zone and height chosen.
  regions->setCurrentIndex(FindItemByName(regions, QStringLiteral("LBoxItemInland")));
  // Height index 1 and zone index 2 correspond to LESS_THAN_OR_EQUAL_10 and WZ_2 in the expected
  // value.
  const double expected = TVek::IdentifyQp(TVEKWindZone::WZ_2, TVEKRegion::INLAND,
                                           TVEKBuildingHeight::LESS_THAN_OR_EQUAL_10);
  EXPECT_EQ(Find<QLineEdit>("EditWorkloadWindPressure")->text().toStdString(),
            TStandardFnc::FloatToString(expected, 2));

  // Another zone starts the region over and empties the pressure.
  Find<QComboBox>("CBoxWorkloadWindZone")->setCurrentIndex(1);
  EXPECT_EQ(regions->currentIndex(), 0);
  EXPECT_TRUE(Find<QLineEdit>("EditWorkloadWindPressure")->text().isEmpty());
}

TEST_F(TMainFormTest, ConservativeBoxesDisableTheirFields) {
  struct TCase {
    TVekCheckBox* Box;
    QWidget* Group;
    std::vector<const char*> Fields;
  };
  // Each row pairs a conservative-values checkbox with the widget holding its fields and the names
  // of the fields and labels it controls.
  const TCase cases[] = {
      {Find<TVekCheckBox>("ChBoxWorkloadDetachedUnknownValues"),
       Find<QGroupBox>("GroupBoxWorkloadDetached"),
       {"EditWorkloadDistanceShadingWall", "EditWorkloadHeightShadingWall",
        "EditWorkloadHeightAboveGround", "LblWorkloadDistanceShadingWall",
        "LblWorkloadHeightAboveGroundSymbol2", "LblWorkloadHeightShadingWallMeasure"}},
      {Find<TVekCheckBox>("ChBoxWorkloadNotDetachedUnknownValues"),
       Find<QWidget>("PanelNotDetached"),
       {"EditWorkloadBuildingHeight", "EditWorkloadBuildingDepth", "CBoxWorkloadBuildingArea",
        "LblWorkloadBuildingArea", "LblWorkloadBuildingDepthSymbol1"}},
  };
  for (const TCase& testCase : cases) {
    // A new design case assumes the conservative values: the fields start disabled.
    ASSERT_TRUE(testCase.Box->isChecked());
    // Checking, unchecking and checking again tests that the fields follow the box in both
    // directions.
    for (const bool checked : {true, false, true}) {
      testCase.Box->setChecked(checked);
      for (const char* name : testCase.Fields) {
        // isEnabledTo stops at the group, so the group's own disabled state from the detached
        // choice does not affect the result.
        EXPECT_EQ(Find<QWidget>(name)->isEnabledTo(testCase.Group), !checked) << name;
      }
    }
  }
}

TEST_F(TMainFormTest, FreeStandingChoiceEnablesItsGroup) {
  // Clicking one radio button unchecks the other and swaps which of the two areas is enabled.
  Find<TVekRadioButton>("RadioBtWorkloadNotDetached")->click();
  EXPECT_FALSE(Find<TVekRadioButton>("RadioBtWorkloadDetached")->isChecked());
  EXPECT_FALSE(Find<QGroupBox>("GroupBoxWorkloadDetached")->isEnabled());
  EXPECT_TRUE(Find<QWidget>("PanelNotDetached")->isEnabled());
  // The choice reaches the design case only on writing, which then reports not detached.
  FForm->WriteInputsToVek();
  EXPECT_FALSE(FForm->SelectedVek().GetDetached());

  Find<TVekRadioButton>("RadioBtWorkloadDetached")->click();
  EXPECT_TRUE(Find<QGroupBox>("GroupBoxWorkloadDetached")->isEnabled());
  EXPECT_FALSE(Find<QWidget>("PanelNotDetached")->isEnabled());
}

TEST_F(TMainFormTest, EditingACalculatedComponentDropsItsResult) {
  TVek& vek = FForm->SelectedVek();
  // Calculating and assigning gives the ASSIGNED state; ShowResultState then shows the assigned
  // variant in a panel whose style is not the white one.
  vek.CalculateDB();
  vek.SetState(TVEKSignal::ASSIGN);
  ASSERT_EQ(vek.GetState(), TVEKState::ASSIGNED);
  FForm->ShowResultState();
  EXPECT_NE(PanelStyleName(Find<QFrame>("PanelResult")), QString::fromLatin1(kPanelHeadStyleWhite));
  EXPECT_EQ(Find<QLabel>("LblResult")->text().toStdString(), vek.GetAssignedVek());

  // Any input change drops the result: the state goes back to DEFAULT, the panel turns white, the
  // label shows N/A and printing is disabled.
  Type(Find<QSpinBox>("WHeightNumBx"), QStringLiteral("1100"));
  EXPECT_EQ(vek.GetState(), TVEKState::DEFAULT);
  EXPECT_EQ(PanelStyleName(Find<QFrame>("PanelResult")), QString::fromLatin1(kPanelHeadStyleWhite));
  EXPECT_EQ(Find<QLabel>("LblResult")->text(), QStringLiteral("N/A"));
  EXPECT_FALSE(FForm->MItemHeadPrint->isEnabled());
}

}  // namespace
}  // namespace vek
