// Calculate all: the uncalculated components side by side, calculated ones kept, the
// incomplete and out-of-range ones named, a cancel keeping what was finished.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "session/CalculateAll.h"

namespace vek::test {
namespace {

using TCalculateAllTest = TSessionTest;

// Calculated means calculated and then set to a non-default variant. Fresh means valid inputs,
// never calculated. Incomplete has H_br and E_ set to NaN. OutOfRange has L_br set to 1e308.
enum class TKind { Calculated, Fresh, Incomplete, OutOfRange };

// A project of varied panels: component i of kind kinds[i]; a calculated one has chosen
// a variant other than its default.
void BuildProject(TVekSession& session, const std::vector<TKind>& kinds) {
  // New gives the first component. Each later one is added and then edited through SelectedVek.
  session.New();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (i > 0) {
      session.Add();
    }
    TVek& vek = *session.SelectedVek();
    // Every component gets a different panel: i = 3 gives H_br 1020 and L_br 2900. The results
    // therefore differ, and a swap between components would be detected.
    vek.SetH_br(900 + 40 * static_cast<double>(i));
    vek.SetL_br(2000 + 300 * static_cast<double>(i));
    if (kinds[i] == TKind::Incomplete) {
      vek.SetH_br(std::nan(""));
      vek.SetE_(std::nan(""));
    } else if (kinds[i] == TKind::OutOfRange) {
      vek.SetL_br(1e308);
    } else if (kinds[i] == TKind::Calculated) {
      ASSERT_TRUE(session.Calculate().IsOk());
      const std::vector<std::string> keys = vek.GetVEKModelResultDB()->OrdinalKeys();
      // The last ordinal key is assigned; the test below asserts that it differs from the default.
      // CalculateAll must keep this choice and not reset it.
      ASSERT_TRUE(session.Assign(keys.back()).IsOk());
    }
  }
}

const TVek& CaseOf(const TVekSession& session, int index) {
  return *session.GetProject()->GetVekComponentList()[static_cast<std::size_t>(index)]->GetVek();
}

// The same project with each fresh component calculated on its own.
void CalculateEachAlone(TVekSession& alone, const std::vector<TKind>& kinds) {
  BuildProject(alone, kinds);
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (kinds[i] == TKind::Fresh) {
      alone.Select(static_cast<int>(i));
      ASSERT_TRUE(alone.Calculate().IsOk());
    }
  }
}

// MaxWorkload is compared exactly, so CalculateAll must give the same results as a single
// calculation.
void ExpectSameOutcome(const TVek& got, const TVek& want, int index) {
  EXPECT_EQ(got.GetState(), want.GetState()) << index;
  EXPECT_EQ(got.GetAssignedVek(), want.GetAssignedVek()) << index;
  EXPECT_EQ(got.GetResultSize(), want.GetResultSize()) << index;
  EXPECT_EQ(got.GetSelectedVEKResult().MaxWorkload, want.GetSelectedVEKResult().MaxWorkload)
      << index;
  EXPECT_EQ(got.GetSelectedVEKResult().DecisiveProof, want.GetSelectedVEKResult().DecisiveProof)
      << index;
}

TEST_F(TCalculateAllTest, CalculatesTheRestAsAloneKeepsChoicesAndNamesExactlyTheLeftOnes) {
  const std::vector<TKind> kinds = {TKind::Calculated, TKind::Fresh,      TKind::Incomplete,
                                    TKind::Fresh,      TKind::OutOfRange, TKind::Fresh};
  BuildProject(FSession, kinds);
  FSession.Select(1);
  const std::string chosen = CaseOf(FSession, 0).GetAssignedVek();
  ASSERT_NE(chosen, CaseOf(FSession, 0).GetDefaultAssignedVek());
  // Saving clears the change flag, so the flag checked later shows that CalculateAll itself marked
  // the project as changed.
  ASSERT_TRUE(FSession.SaveAs(FFolder / "p.vek").IsOk());

  const TCalculateAllResult outcome = CalculateAll(FSession);

  EXPECT_FALSE(outcome.Cancelled);
  // Only the Fresh indices 1, 3 and 5 are calculated, in ascending order. Index 0 is not listed
  // because it was calculated before.
  EXPECT_EQ(outcome.Calculated, (std::vector<int>{1, 3, 5}));
  ASSERT_EQ(outcome.Skipped.size(), 2u);
  EXPECT_EQ(outcome.Skipped[0].Index, 2);
  EXPECT_EQ(outcome.Skipped[0].Position, Component(2).GetPosition());
  EXPECT_EQ(outcome.Skipped[0].Error, TSessionError::InputsMissing);
  std::vector<std::string> missing;
  for (const TVekMissingInput& input : outcome.Skipped[0].Missing) {
    missing.emplace_back(input.Name);
  }
  // The missing inputs are named in order, H_br before E_, the same order the names are checked in
  // elsewhere.
  EXPECT_EQ(missing, (std::vector<std::string>{"H_br", "E_"}));
  EXPECT_EQ(outcome.Skipped[1].Index, 4);
  EXPECT_EQ(outcome.Skipped[1].Error, TSessionError::InputsOutOfRange);
  ASSERT_EQ(outcome.Skipped[1].OutOfRange.size(), 1u);
  EXPECT_EQ(std::string(outcome.Skipped[1].OutOfRange[0].Name), "L_br");

  EXPECT_EQ(CaseOf(FSession, 0).GetAssignedVek(), chosen) << "a calculated choice stays";
  EXPECT_EQ(CaseOf(FSession, 2).GetState(), TVEKState::DEFAULT);
  EXPECT_EQ(CaseOf(FSession, 4).GetState(), TVEKState::DEFAULT);
  EXPECT_EQ(CaseOf(FSession, 4).GetL_br(), 1e308) << "never brought into range";
  EXPECT_EQ(FSession.GetSelectedIndex(), 1);
  EXPECT_TRUE(FSession.IsChangeForSave());

  TVEKSettingsStore settings;
  TVekSession alone(settings);
  CalculateEachAlone(alone, kinds);
  for (int i = 0; i < static_cast<int>(kinds.size()); ++i) {
    ExpectSameOutcome(CaseOf(FSession, i), CaseOf(alone, i), i);
  }
}

TEST_F(TCalculateAllTest, AskedMissingInputsDecideAndNothingLeftRaisesNoSaveFlag) {
  BuildProject(FSession, {TKind::Fresh, TKind::Fresh});
  ASSERT_TRUE(FSession.SaveAs(FFolder / "q.vek").IsOk());
  // The window judges the selected case by its boxes: an emptied box counts as missing.
  const TMissingInputsOf missingOf = [](int, const TVek& vek) {
    std::vector<TVekMissingInput> all = MissingInputs(vek);
    all.push_back(TVekMissingInput{"H_br", "LblWallHeight", TVekInputGroup{}});
    return all;
  };
  const TCalculateAllResult outcome = CalculateAll(FSession, {}, {}, missingOf);
  EXPECT_TRUE(outcome.Calculated.empty());
  ASSERT_EQ(outcome.Skipped.size(), 2u);
  // The project was saved before, and nothing was calculated, so CalculateAll must not raise the
  // change flag.
  EXPECT_FALSE(FSession.IsChangeForSave());
  EXPECT_EQ(CaseOf(FSession, 1).GetState(), TVEKState::DEFAULT);
}

TEST_F(TCalculateAllTest, CancellingKeepsTheFinishedComponentsAndLeavesTheOthersUntouched) {
  const std::vector<TKind> kinds(12, TKind::Fresh);
  BuildProject(FSession, kinds);
  ASSERT_TRUE(FSession.SaveAs(FFolder / "c.vek").IsOk());
  std::atomic<int> calls{0};
  // Cancels as soon as one component has finished, so that some are done and most are not.
  const TProgress cancelAtOnce = [&calls](std::size_t done, std::size_t) {
    ++calls;
    return done == 0;
  };
  const TCalculateAllResult outcome =
      CalculateAll(FSession, cancelAtOnce, std::chrono::milliseconds(1));

  ASSERT_GT(calls.load(), 0);
  EXPECT_TRUE(outcome.Cancelled);
  EXPECT_FALSE(outcome.Calculated.empty());
  EXPECT_LT(outcome.Calculated.size(), kinds.size());
  EXPECT_TRUE(outcome.Skipped.empty()) << "a cancelled component is not reported as left";
  EXPECT_TRUE(FSession.IsChangeForSave()) << "the finished ones must reach the file";

  TVEKSettingsStore settings;
  TVekSession alone(settings);
  CalculateEachAlone(alone, kinds);
  for (int i = 0; i < static_cast<int>(kinds.size()); ++i) {
    const bool finished = std::find(outcome.Calculated.begin(), outcome.Calculated.end(), i) !=
                          outcome.Calculated.end();
    if (finished) {
      ExpectSameOutcome(CaseOf(FSession, i), CaseOf(alone, i), i);
    } else {
      // A component that was not finished stays in state DEFAULT, so a cancel leaves no
      // half-written results.
      EXPECT_EQ(CaseOf(FSession, i).GetState(), TVEKState::DEFAULT) << i;
    }
  }
}

// A case copied from another keeps that one's q_p; the simplified procedure's q_p follows
// from zone, region and building height all the same, whoever calculates it.
TEST_F(TCalculateAllTest, TheGuidedWindPressureFollowsZoneRegionAndHeightNotTheStoredValue) {
  FSession.New();
  TVek& first = *FSession.SelectedVek();
  first.SetW_International(false);
  first.SetWindZone(TVEKWindZone::WZ_2);
  first.SetRegion(TVEKRegion::INLAND);
  first.SetBuildingHeight(TVEKBuildingHeight::LESS_THAN_OR_EQUAL_10);
  first.SetQ_p(1.3);  // from the component it was copied from
  // The second component has no stored q_p (NaN) and the third has 0.65. The first keeps its
  // stored 1.3 with zone 2, inland and a height up to 10 m.
  for (const double stored : {std::nan(""), 0.65}) {
    ASSERT_TRUE(FSession.Add().IsOk());
    FSession.SelectedVek()->SetW_International(false);
    FSession.SelectedVek()->SetQ_p(stored);
  }
  ASSERT_EQ(FSession.GetProject()->GetVekComponentList().size(), 3u);
  const TCalculateAllResult outcome = CalculateAll(FSession);
  EXPECT_TRUE(outcome.Skipped.empty());
  ASSERT_EQ(outcome.Calculated.size(), 3u);
  const TVek& exact = CaseOf(FSession, 2);
  for (int index : {0, 1}) {
    const TVek& vek = CaseOf(FSession, index);
    // Exact equality with 0.65 shows that the components with stored NaN and 1.3 end with the same
    // q_p as the component that stored 0.65, and with equal results.
    EXPECT_EQ(vek.GetQ_p(), 0.65) << index;
    EXPECT_EQ(vek.GetAssignedVek(), exact.GetAssignedVek()) << index;
    EXPECT_EQ(vek.GetSelectedVEKResult().MaxWorkload, exact.GetSelectedVEKResult().MaxWorkload)
        << index;
  }
}

}  // namespace
}  // namespace vek::test
