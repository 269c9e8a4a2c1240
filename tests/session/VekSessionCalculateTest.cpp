/*
 * Tests the session's Calculate, Assign and CalculateComponents. Incomplete or out-of-range inputs
 * are named, leave the case in DEFAULT and keep the change flag down. A caller's check can decide
 * what counts as missing. One calculation assigns the default variant, and calculating several
 * components at once gives what calculating them one after the other gives.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "core/StandardFnc.h"

namespace vek::test {
namespace {

using TSessionCalculateTest = TSessionTest;
using TNames = std::vector<std::string>;

TEST_F(TSessionCalculateTest, IncompleteInputsAnswerTheMissingInputsAndCalculateNothing) {
  const double unset = std::nan("");
  struct TCase {
    const char* Name;
    std::function<void(TVek&)> Change;
    TNames Missing;
  };
  // Each case starts on a new project, changes one thing and lists the expected missing names in
  // order.
  const TCase cases[] = {
      {"panel height", [=](TVek& v) { v.SetH_br(unset); }, {"H_br"}},
      {"two line loads",
       [=](TVek& v) {
         v.SetH_2k(unset);
         v.SetA_1y(unset);
       },
       {"H_2k", "A_1y"}},
      {"special length",
       [=](TVek& v) {
         v.SetModelLengthMethod(TVEKModelLength::INPUT);
         v.SetModelSpecialLength(unset);
       },
       {"ModelSpecialLength"}},
      {"direct wind loads",
       [=](TVek& v) {
         v.SetW_International(true);
         // W_p set to kNullReal and W_n set to NaN are both expected as missing, so both count as
         // unset.
         v.SetW_p(kNullReal);
         v.SetW_n(unset);
       },
       {"W_p", "W_n"}},
      {"q_p of the guided wind, which the procedure lacks for the North Sea islands above 10 m",
       [=](TVek& v) {
         v.SetW_International(false);
         v.SetWindZone(TVEKWindZone::WZ_4);
         v.SetRegion(TVEKRegion::NORTH_SEA_ISLAND);
         v.SetBuildingHeight(TVEKBuildingHeight::GREATER_THAN_10_LESS_THAN_18);
         v.SetQ_p(1.2);
       },
       {"Q_p"}},
      {"a real the calculation always uses", [=](TVek& v) { v.SetF_yk(unset); }, {"F_yk"}},
  };
  for (const TCase& c : cases) {
    FSession.New();
    c.Change(*FSession.SelectedVek());
    const TSessionResult result = FSession.Calculate();
    EXPECT_EQ(result.Error, TSessionError::InputsMissing) << c.Name;
    EXPECT_EQ(result.MessageKey, "FormValuesNotSet") << c.Name;
    EXPECT_EQ(result.Missing, c.Missing) << c.Name;
    EXPECT_EQ(FSession.SelectedVek()->GetState(), TVEKState::DEFAULT) << c.Name;
    EXPECT_FALSE(FSession.IsChangeForSave()) << c.Name;
  }
}

TEST_F(TSessionCalculateTest, TheCallersCheckDecidesWhatIsMissing) {
  TVek* checked = nullptr;
  // The checker receives the selected TVek, and the names it returns become Missing. Here it names
  // ModelSpecialLength on an otherwise complete default case.
  const TSessionResult result = FSession.Calculate([&checked](TVek& vek) {
    checked = &vek;
    return TNames{"ModelSpecialLength"};
  });
  EXPECT_EQ(checked, FSession.SelectedVek());
  EXPECT_EQ(result.Missing, TNames{"ModelSpecialLength"});
  EXPECT_EQ(FSession.SelectedVek()->GetState(), TVEKState::DEFAULT);
}

TEST_F(TSessionCalculateTest, AStoredInputOutsideItsRangeIsNamedAndKeptAndNothingIsCalculated) {
  struct TCase {
    const char* Name;
    std::function<void(TVek&)> Change;
    TNames Outside;
  };
  const TCase cases[] = {
      {"huge panel height", [](TVek& v) { v.SetH_br(1e308); }, {"H_br"}},
      {"negative wind suction and pressure",
       [](TVek& v) {
         v.SetW_International(true);
         v.SetW_p(-1);
         v.SetW_n(-2);
       },
       {"W_p", "W_n"}},
  };
  for (const TCase& c : cases) {
    FSession.New();
    c.Change(*FSession.SelectedVek());
    // The copy taken before Calculate shows that out-of-range values are kept as stored, not
    // clamped.
    const TVek before(*FSession.SelectedVek());
    const TSessionResult result = FSession.Calculate();
    EXPECT_EQ(result.Error, TSessionError::InputsOutOfRange) << c.Name;
    // Out-of-range names are reported in the same Missing member, with the error InputsOutOfRange.
    EXPECT_EQ(result.Missing, c.Outside) << c.Name;
    const TVek& vek = *FSession.SelectedVek();
    EXPECT_EQ(vek.GetState(), TVEKState::DEFAULT) << c.Name;
    EXPECT_EQ(vek.GetH_br(), before.GetH_br()) << c.Name;
    EXPECT_EQ(vek.GetW_p(), before.GetW_p()) << c.Name;
    EXPECT_FALSE(FSession.IsChangeForSave()) << c.Name;
  }
}

TEST_F(TSessionCalculateTest, CalculateAssignsTheDefaultVariantOnceAndAssignTakesAnother) {
  ASSERT_TRUE(FSession.Calculate().IsOk());
  TVek& vek = *FSession.SelectedVek();
  ASSERT_EQ(vek.GetState(), TVEKState::ASSIGNED);
  const std::string first = vek.GetAssignedVek();
  EXPECT_EQ(first, vek.GetDefaultAssignedVek());
  EXPECT_TRUE(FSession.IsChangeForSave());

  const TSessionResult again = FSession.Calculate();
  EXPECT_EQ(again.Error, TSessionError::AlreadyCalculated);
  EXPECT_EQ(again.MessageKey, "VekAlreadyCalculated");

  // The save clears the change flag, so the flag shows whether each following Assign changed
  // anything.
  ASSERT_TRUE(FSession.SaveAs(FFolder / "c.vek").IsOk());
  EXPECT_TRUE(FSession.Assign(first).IsOk());  // its own key changes nothing
  EXPECT_FALSE(FSession.IsChangeForSave());

  // An unknown key leaves both the assigned variant and the selected result's description as they
  // were.
  const TSessionResult unknown = FSession.Assign("VEK - NJ - 99 - 1 - 0");
  EXPECT_EQ(unknown.Error, TSessionError::UnknownVariant);
  EXPECT_EQ(vek.GetAssignedVek(), first);
  EXPECT_EQ(vek.GetSelectedVEKResult().Description, first);
  EXPECT_FALSE(FSession.IsChangeForSave());

  const std::vector<std::string> keys = vek.GetVEKModelResultDB()->OrdinalKeys();
  ASSERT_GE(keys.size(), 2u);
  // The key chosen differs from the first: the last key, unless it is the assigned one, in which
  // case the first key.
  const std::string other = keys.back() != first ? keys.back() : keys.front();
  ASSERT_TRUE(FSession.Assign(other).IsOk());
  EXPECT_EQ(vek.GetAssignedVek(), other);
  EXPECT_EQ(vek.GetSelectedVEKResult().Description, other);
  EXPECT_TRUE(FSession.IsChangeForSave());
}

TEST_F(TSessionCalculateTest, AssignNeedsAnAssignedCase) {
  EXPECT_EQ(FSession.Assign("VEK - NJ - 1 - 400 - 0").Error, TSessionError::NotAssigned);
  EXPECT_FALSE(FSession.IsChangeForSave());
}

// Components with different panels, the third without a panel height; the fourth is
// calculated already.
void AddVariedComponents(TVekSession& session) {
  // For i = 0 to 3: H_br is 900, 960, NaN and 1080, L_br runs from 2000 to 3200 and E_ from 120 to
  // 121.5. The closing Calculate acts on the component selected last.
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      session.Add();
    }
    TVek& vek = *session.SelectedVek();
    vek.SetH_br(i == 2 ? std::nan("") : 900 + 60 * i);
    vek.SetL_br(2000 + 400 * i);
    vek.SetE_(120 + 0.5 * i);
  }
  session.Calculate([](TVek&) { return TNames{}; });
}

TEST_F(TSessionCalculateTest, CalculatingSeveralAtOnceGivesWhatOneAfterTheOtherGives) {
  TVEKSettingsStore settings;
  TVekSession serial(settings);
  serial.New();
  AddVariedComponents(serial);
  AddVariedComponents(FSession);
  ASSERT_TRUE(FSession.SaveAs(FFolder / "s.vek").IsOk());

  std::vector<TSessionResult> expected;
  // The serial reference calculates in the same order, including index 1 a second time. The sixth
  // request, index 9, has no counterpart there, so only five results are compared.
  for (int index : {0, 1, 2, 3, 1}) {
    serial.Select(index);
    expected.push_back(serial.Calculate([](TVek&) { return TNames{}; }));
  }
  FSession.Select(1);
  const std::vector<TSessionResult> results = FSession.CalculateComponents({0, 1, 2, 3, 1, 9});
  ASSERT_EQ(results.size(), 6u);
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(results[k].Error, expected[k].Error) << k;
    EXPECT_EQ(results[k].Reason, expected[k].Reason) << k;
  }
  // Component 2, whose panel height is NaN, gives NoVariant. The repeated component 3 gives
  // AlreadyCalculated, and the index 9 gives NoSuchComponent.
  EXPECT_EQ(results[2].Error, TSessionError::NoVariant);
  EXPECT_EQ(results[3].Error, TSessionError::AlreadyCalculated);
  EXPECT_EQ(results[5].Error, TSessionError::NoSuchComponent);
  // Selecting 1 before CalculateComponents and finding 1 afterwards shows that the batch leaves
  // the selection where it was.
  EXPECT_EQ(FSession.GetSelectedIndex(), 1);
  EXPECT_TRUE(FSession.IsChangeForSave());
  for (int i = 0; i < Count(); ++i) {
    const TVek& got = *Component(i).GetVek();
    const TVek& want =
        *serial.GetProject()->GetVekComponentList()[static_cast<std::size_t>(i)]->GetVek();
    EXPECT_EQ(got.GetState(), want.GetState()) << i;
    EXPECT_EQ(got.GetAssignedVek(), want.GetAssignedVek()) << i;
    EXPECT_EQ(got.GetResultSize(), want.GetResultSize()) << i;
    EXPECT_EQ(got.GetSelectedVEKResult().MaxWorkload, want.GetSelectedVEKResult().MaxWorkload) << i;
  }
}

}  // namespace
}  // namespace vek::test
