// What an edit of the side panel may change: the description of a component keeps its
// result, and a decimal typed into a whole-number field keeps its whole part.
#include <gtest/gtest.h>

#include <QAction>
#include <QSpinBox>

#include "MainFormCommandsFixture.h"
#include "RegionalSeparatorScope.h"

namespace vek {
namespace {

class TMainFormEditRulesTest : public TMainFormCommandsTest {
 protected:
  TRegionalSeparatorScope FSeparator{","};
};

TEST_F(TMainFormEditRulesTest, NameMarkAndQuantityKeepTheResultAndTheChosenVariant) {
  FForm->MItemHeadCalculate->trigger();
  TVek& vek = FForm->SelectedVek();
  ASSERT_EQ(vek.GetState(), TVEKState::ASSIGNED);
  // Another variant than the default, chosen by hand.
  const std::string chosen = vek.GetVEKModelResultDB()->OrdinalKeys().back();
  ASSERT_NE(chosen, vek.GetAssignedVek());
  ASSERT_TRUE(FForm->Session().Assign(chosen).IsOk());

  Type(Find<QLineEdit>("EditSelectedProjectComponent"), "Attika Sued");
  Type(Find<QLineEdit>("EditSelectedProjectComponentPosition"), "A-7");
  Type(Find<QLineEdit>("EditSelectedProjectComponentQuantity"), "12");
  Find<QListWidget>("LBoxVekProjectComponent")->setFocus();
  EXPECT_EQ(Component(0).GetComponent(), "Attika Sued");
  EXPECT_EQ(Component(0).GetPosition(), "A-7");
  EXPECT_EQ(Component(0).GetQuantity(), 12);
  EXPECT_EQ(vek.GetState(), TVEKState::ASSIGNED);
  EXPECT_EQ(vek.GetAssignedVek(), chosen);
  EXPECT_TRUE(FForm->IsChangeForSave());
}

TEST_F(TMainFormEditRulesTest, ADecimalTypedIntoAWholeNumberFieldKeepsItsWholePart) {
  Type(Find<QSpinBox>("WHeightNumBx"), "1200,5");
  EXPECT_EQ(FForm->SelectedVek().GetH_br(), 1200);
  Type(Find<QLineEdit>("EditSelectedProjectComponentQuantity"), "2,5");
  Find<QListWidget>("LBoxVekProjectComponent")->setFocus();
  EXPECT_EQ(Component(0).GetQuantity(), 2);
}

}  // namespace
}  // namespace vek
