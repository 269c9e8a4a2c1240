// Every input that enters a proof is in view: the slab and fastener groups, and the wind
// procedure of DIN EN 1991-1-4/NA beside the direct wind loads.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>

#include "MainFormTestFixture.h"
#include "RegionalSeparatorScope.h"
#include "core/NumberFormat.h"
#include "language/DictionaryEnglish.h"
#include "ui/controls/Expander.h"
#include "ui/controls/PanelStyles.h"
#include "ui/controls/VekCheckBox.h"
#include "ui/controls/VekRadioButton.h"

namespace vek {
namespace {

// Helpers calculate the selected case and read its result. FSeparator keeps the decimal separator
// at "," while the fixture lives, which the wind pressure text compared below expects.
class TProofInputsTest : public TMainFormTest {
 protected:
  void Calculate() { FForm->MItemHeadCalculate->trigger(); }
  TVek& Vek() { return FForm->SelectedVek(); }
  // A label turns crimson when the calculation names it as an input still missing. The check
  // compares the label's WindowText colour with kLabelColorCrimson.
  bool IsCrimson(const char* label) {
    return Find<QLabel>(label)->palette().color(QPalette::WindowText).rgba() == kLabelColorCrimson;
  }

  TRegionalSeparatorScope FSeparator{","};
};

TEST_F(TProofInputsTest, SlabAndFastenerAreInViewAndAChangeDropsTheResultAndEntersTheNext) {
  EXPECT_TRUE(FForm->ExpanderPSMCeilingWall->isVisibleTo(FForm.get()));
  EXPECT_TRUE(FForm->ExpanderPSMFixtures->isVisibleTo(FForm.get()));
  Calculate();
  ASSERT_EQ(Vek().GetState(), TVEKState::ASSIGNED);

  // Setting concrete class index 6 drops the result at once. After recalculating, the result
  // reports f_ck 50.
  Find<QComboBox>("CBoxCeilingWallCeilingTileConcreteQuality")->setCurrentIndex(6);
  // Any change of an input that enters the proof drops the assigned result back to DEFAULT.
  EXPECT_EQ(Vek().GetState(), TVEKState::DEFAULT);
  Calculate();
  ASSERT_EQ(Vek().GetState(), TVEKState::ASSIGNED);
  EXPECT_EQ(Vek().GetSelectedVEKResult().CeilingTile_F_ck, 50);

  // Switching to the dowel must also drop the result, because the old result named the special
  // screw.
  Find<TVekRadioButton>("RadioBtFixturesDowel")->click();
  EXPECT_EQ(Vek().GetState(), TVEKState::DEFAULT) << "the result named the other fastener";
  Calculate();
  ASSERT_EQ(Vek().GetState(), TVEKState::ASSIGNED);
  EXPECT_FALSE(Vek().GetSelectedVEKResult().IsSpecialScrew);
}

TEST_F(TProofInputsTest, TheWindTabOffersTheProcedureWithTheEnginesVelocityPressure) {
  auto* procedure = Find<TVekCheckBox>("ChBoxWindInGermanyValues");
  auto* direct = Find<TVekCheckBox>("ChBoxWindInternationalValues");
  auto* tabs = Find<QTabWidget>("TabControlPSMWorkload");
  // The test starts on the tab of the direct wind loads. Clicking the procedure box then switches
  // to the procedure tab.
  tabs->setCurrentWidget(Find<QWidget>("TabItemWindIN"));
  ASSERT_TRUE(procedure->isVisibleTo(FForm.get())) << "the choice is in view";
  procedure->click();
  EXPECT_EQ(tabs->currentWidget(), Find<QWidget>("TabItemWorkloadWind"));
  EXPECT_TRUE(direct->isVisibleTo(FForm.get()));

  // A zone still to be chosen: the calculation names it.
  Find<QComboBox>("CBoxWorkloadWindZone")->setCurrentIndex(0);
  Calculate();
  // With the zone still open, no result is assigned.
  EXPECT_EQ(Vek().GetState(), TVEKState::DEFAULT);
  EXPECT_TRUE(IsCrimson("LblWorkloadWindZone"));

  Find<QComboBox>("CBoxWorkloadWindBuildingHeight")->setCurrentIndex(2);
  Find<QComboBox>("CBoxWorkloadWindZone")->setCurrentIndex(3);
  auto* region = Find<QComboBox>("CBoxWorkloadWindRegion");
  region->setCurrentIndex(region->findText("Binnenland"));
  // q_p comes from the engine for the same zone, region and height band that the combo indices
  // select, so the field must show exactly the engine's value, not a fixed number.
  const double qp = TVek::IdentifyQp(TVEKWindZone::WZ_3, TVEKRegion::INLAND,
                                     TVEKBuildingHeight::GREATER_THAN_10_LESS_THAN_18);
  // The value is shown with two decimals and the comma separator of the scope.
  EXPECT_EQ(Find<QLineEdit>("EditWorkloadWindPressure")->text().toStdString(),
            FormatFixed(qp, 2, ","));
  Calculate();
  ASSERT_EQ(Vek().GetState(), TVEKState::ASSIGNED);
  // Choosing the procedure turns the direct values off in the case.
  EXPECT_FALSE(Vek().GetW_International());
  EXPECT_EQ(Vek().GetWindZone(), TVEKWindZone::WZ_3);
  EXPECT_DOUBLE_EQ(Vek().GetQ_p(), qp);

  // And back to the direct loads.
  direct->click();
  // Clicking the direct box returns to the tab of the direct loads.
  EXPECT_EQ(tabs->currentWidget(), Find<QWidget>("TabItemWindIN"));
  Calculate();
  EXPECT_TRUE(Vek().GetW_International());
}

TEST_F(TProofInputsTest, TheBuildingAreaHintSaysWhichZoneToChooseInBothLanguages) {
  const auto hint = [this] {
    // The combo carries only the dictionary key of its hint in the "hintKey" property. The lambda
    // looks it up on each call, so it picks up the switched dictionary.
    const QString key = Find<QWidget>("CBoxWorkloadBuildingArea")->property("hintKey").toString();
    return QString::fromStdString(Language().PrintL(key.toStdString()));
  };
  EXPECT_TRUE(hint().contains("größten Sog")) << hint().toStdString();
  EXPECT_TRUE(hint().contains("Bereich A"));
  Language().SetDictionary(std::make_shared<TDictionaryEnglish>());
  EXPECT_TRUE(hint().contains("largest suction")) << hint().toStdString();
  EXPECT_TRUE(hint().contains("zone A"));
}

}  // namespace
}  // namespace vek
