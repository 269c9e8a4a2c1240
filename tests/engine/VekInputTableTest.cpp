// The input table and what walks it: completeness, ranges, the copy and the rules that
// guard single inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/StandardFnc.h"
#include "engine/VekInputRules.h"
#include "engine/VekInputTable.h"
#include "language/LanguageKeys.h"

namespace vek {
namespace {

// Used to unset a real input; kNullReal, the library's null real, is the other unset marker these
// checks have to accept.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// True only when the key is an exact entry of the language table, so a caption with a typo fails.
bool IsLanguageKey(std::string_view key) {
  return std::find(kLanguageKeys.begin(), kLanguageKeys.end(), key) != kLanguageKeys.end();
}

// Keeps the names in their given order, so the tests below check order as well as content.
std::vector<std::string> Names(const std::vector<TVekMissingInput>& inputs) {
  std::vector<std::string> names;
  for (const TVekMissingInput& input : inputs) {
    names.emplace_back(input.Name);
  }
  return names;
}

TEST(VekInputTable, EveryRowHasACaptionAFilePlaceAndASettingsSlotOfItsOwn) {
  std::set<int> positions;
  std::set<std::string_view> members;
  std::set<int> slots;
  for (const TVekInput& input : VekInputs()) {
    EXPECT_TRUE(IsLanguageKey(input.LabelKey)) << input.Name << ": " << input.LabelKey;
    EXPECT_TRUE(IsLanguageKey(GroupKey(input.Group))) << input.Name;
    // File places and members must be unique, so two rows can never read or write the same place
    // in the file.
    EXPECT_TRUE(positions.insert(input.FilePosition).second) << input.Name;
    EXPECT_TRUE(members.insert(input.FileMember).second) << input.Name;
    // FindVekInput must return this very row, which also means that no earlier row has the same
    // name.
    EXPECT_EQ(FindVekInput(input.Name), &input);
    // A negative slot means the row keeps no value among the settings; only nonnegative slots must
    // be unique.
    if (input.SettingsSlot >= 0) {
      EXPECT_TRUE(slots.insert(input.SettingsSlot).second) << input.Name;
    }
    EXPECT_LE(input.Min, input.Max) << input.Name;
  }
  // The file's places 61 to 64 hold the calculation state, not inputs.
  std::set<int> expected;
  for (int place = 1; place <= 60; ++place) {
    expected.insert(place);
  }
  expected.insert(65);
  EXPECT_EQ(positions, expected);
  // Fifteen unique nonnegative slots whose highest is 14 can only be exactly 0 to 14, with no gap.
  EXPECT_EQ(slots.size(), 15u);
  EXPECT_EQ(*slots.rbegin(), 14);
  EXPECT_EQ(FindVekInput("NoSuchInput"), nullptr);
}

// The baseline for the cases below: each of them changes only one thing on a default design case.
TEST(VekInputTable, ADefaultDesignCaseLacksNothingAndLiesWithinEveryRange) {
  const TVek vek;
  EXPECT_TRUE(MissingInputs(vek).empty());
  EXPECT_TRUE(InputsOutOfRange(vek).empty());
}

TEST(VekInputTable, MissingInputsFollowTheWindMethodTheFreeStandingPanelAndTheLengthMethod) {
  const struct {
    const char* Case;
    std::function<void(TVek&)> Change;
    std::vector<std::string> Missing;
  } cases[] = {
      {"panel height unset", [](TVek& v) { v.SetH_br(kNaN); }, {"H_br"}},
      {"live load unset", [](TVek& v) { v.SetV_2k(kNaN); }, {"V_2k"}},
      {"direct wind unset", [](TVek& v) { v.SetW_p(kNullReal); }, {"W_p"}},
      // Building height, zone and region are asked for before the q_p they give.
      {"simplified wind with nothing chosen",
       [](TVek& v) {
         // With simplified wind, the direct W_p is no longer asked for, even though it is unset.
         v.SetW_International(false);
         v.SetW_p(kNaN);
       },
       {"BuildingHeight", "WindZone", "Region"}},
      {"simplified wind with only the zone chosen",
       [](TVek& v) {
         v.SetW_International(false);
         v.SetWindZone(TVEKWindZone::WZ_2);
       },
       {"BuildingHeight", "Region"}},
      // The q_p follows from zone, region and height, whatever the case stores.
      {"simplified wind chosen, without a stored q_p",
       [](TVek& v) {
         v.SetW_International(false);
         v.SetWindZone(TVEKWindZone::WZ_2);
         v.SetRegion(TVEKRegion::INLAND);
         v.SetBuildingHeight(TVEKBuildingHeight::LESS_THAN_OR_EQUAL_10);
       },
       {}},
      {"simplified wind without a q_p for the North Sea islands above 10 m",
       [](TVek& v) {
         // A stored q_p of 1.4 does not help here: Q_p is still named, because this zone, region
         // and height give none.
         v.SetW_International(false);
         v.SetWindZone(TVEKWindZone::WZ_4);
         v.SetRegion(TVEKRegion::NORTH_SEA_ISLAND);
         v.SetBuildingHeight(TVEKBuildingHeight::GREATER_THAN_10_LESS_THAN_18);
         v.SetQ_p(1.4);
       },
       {"Q_p"}},
      {"simplified wind with a region its zone lacks",
       [](TVek& v) {
         v.SetW_International(false);
         v.SetWindZone(TVEKWindZone::WZ_1);
         v.SetRegion(TVEKRegion::NORTH_SEA_COAST);
         v.SetBuildingHeight(TVEKBuildingHeight::LESS_THAN_OR_EQUAL_10);
         v.SetQ_p(1.4);
       },
       {"Q_p"}},
      // Reals the calculation uses whatever the case are asked for when unset.
      {"slab and strengths unset",
       [](TVek& v) {
         // The expected order differs from the order of these setters, so the list follows the
         // checker's own order, not the order of the changes.
         v.SetH1(kNaN);
         v.SetF_usk(kNaN);
         v.UnsetF_ck_CeilingTile();
       },
       {"H1", "F_ck_CeilingTile", "F_usk"}},
      {"special length unset",
       [](TVek& v) {
         // Only the INPUT length method needs the special length; under the automatic method the
         // same unset length is not missing.
         v.SetModelLengthMethod(TVEKModelLength::INPUT);
         v.SetModelSpecialLength(kNaN);
       },
       {"ModelSpecialLength"}},
      {"special length unset, automatic length",
       [](TVek& v) { v.SetModelSpecialLength(kNaN); },
       {}},
      {"free-standing without conservative assumptions",
       [](TVek& v) { v.SetConservativeAssumptionDetached(false); },
       {"X_w", "H_w", "H_g"}},
      {"free-standing with conservative assumptions",
       [](TVek& v) { v.SetConservativeAssumptionNotDetached(false); },
       {}},
      {"on a building without conservative assumptions",
       [](TVek& v) {
         // Building_h is set, so only the other building values are named.
         v.SetDetached(false);
         v.SetConservativeAssumptionNotDetached(false);
         v.SetBuilding_h(12);
       },
       {"BuildingArea", "Building_d"}},
      {"special anchor with an unset value",
       [](TVek& v) {
         // One unset value inside the special anchor is reported as the single entry
         // "SpecialAnchor", not as its own field.
         v.SetModel(9);
         v.SetModelAutomatic(false);
         TVEKSpecialAnchor anchor;
         anchor.L_ws = kNaN;
         v.SetSpecialAnchor(anchor);
       },
       {"SpecialAnchor"}},
  };
  // Each case starts from a fresh design case, so one case's change never carries into the next.
  for (const auto& c : cases) {
    TVek vek;
    c.Change(vek);
    EXPECT_EQ(Names(MissingInputs(vek)), c.Missing) << c.Case;
  }
}

TEST(VekInputTable, AMissingInputCarriesItsCaptionAndGroup) {
  TVek vek;
  vek.SetF(kNaN);
  const std::vector<TVekMissingInput> missing = MissingInputs(vek);
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0].LabelKey, "LblWallWeight");
  EXPECT_EQ(GroupKey(missing[0].Group), "ExpanderPSMWall");
  // The flag agrees with the list here: one missing input makes it false.
  EXPECT_FALSE(vek.IsSetAllUserInput());
}

// Each case yields exactly one entry, which carries the range it broke; SizeIndex is 0 for a
// single value and the element index for a per-size list.
TEST(VekInputTable, StoredInputsOutsideTheirRangeAreNamedWithValueAndRange) {
  const struct {
    const char* Case;
    std::function<void(TVek&)> Change;
    const char* Name;
    double Min;
    double Max;
    int SizeIndex;
  } cases[] = {
      {"negative suction", [](TVek& v) { v.SetW_p(-1); }, "W_p", 0, 20, 0},
      {"huge panel", [](TVek& v) { v.SetH_br(1e308); }, "H_br", 200, 10000, 0},
      {"thin panel", [](TVek& v) { v.SetF(89); }, "F", 90, 1000, 0},
      {"huge strength", [](TVek& v) { v.SetF_yk(1e6); }, "F_yk", 1, 2000, 0},
      {"negative line load", [](TVek& v) { v.SetH_2k(-0.5); }, "H_2k", 0, 20, 0},
      {"q_p below zero", [](TVek& v) { v.SetQ_p(-2); }, "Q_p", 0, 20, 0},
      {"screw length of size 3",
       [](TVek& v) {
         // Only the entry for size 3 drops below its minimum of 1, so the entry reports SizeIndex
         // 3.
         TVEKL lengths = v.GetLVek();
         lengths[3] = 0;
         v.SetLVek(lengths);
       },
       "LVek", 1, 1000, 3},
  };
  for (const auto& c : cases) {
    TVek vek;
    c.Change(vek);
    const std::vector<TVekInputOutOfRange> outside = InputsOutOfRange(vek);
    ASSERT_EQ(outside.size(), 1u) << c.Case;
    EXPECT_EQ(outside[0].Name, c.Name) << c.Case;
    EXPECT_EQ(outside[0].Min, c.Min) << c.Case;
    EXPECT_EQ(outside[0].Max, c.Max) << c.Case;
    EXPECT_EQ(outside[0].SizeIndex, c.SizeIndex) << c.Case;
  }
}

TEST(VekInputTable, UnsetInputsAreMissingRatherThanOutOfRange) {
  TVek vek;
  vek.SetH_1k(kNaN);  // required: the completeness check says so
  vek.SetX_w(kNaN);   // may be unset
  // kNullReal, like NaN, is left to the completeness check and is not reported as out of range.
  vek.SetQ_p(kNullReal);
  EXPECT_TRUE(InputsOutOfRange(vek).empty());
  // The range check keeps the values: nothing is clamped.
  vek.SetW_n(25);
  // 25 lies outside the range of W_n and gives exactly one entry.
  EXPECT_EQ(InputsOutOfRange(vek).size(), 1u);
  EXPECT_EQ(vek.GetW_n(), 25);
}

TEST(VekInputRules, TheAnchorDistanceKeepsTheEdgeDistancesOfThePanel) {
  TVek vek;
  vek.SetL_br(2500);
  // With a 2500 mm panel, 2400 is lowered to 2300 while 1500 stays; 2300 itself is not beyond the
  // edges, but 2301 is.
  EXPECT_EQ(AnchorDistanceFor(vek, 2400), 2300);
  EXPECT_EQ(AnchorDistanceFor(vek, 1500), 1500);
  vek.SetH_br(kNaN);  // without a panel size only the minimum holds
  // Here 150 is raised to kMinAnchorDistance, and 2400 stays as it is despite the 2500 mm panel
  // length.
  EXPECT_EQ(AnchorDistanceFor(vek, 150), kMinAnchorDistance);
  EXPECT_EQ(AnchorDistanceFor(vek, 2400), 2400);
  EXPECT_TRUE(IsAnchorDistanceBeyondEdges(2500, 2301));
  EXPECT_FALSE(IsAnchorDistanceBeyondEdges(2500, 2300));
  // With a panel length of 399, even a distance of 5000 is not flagged.
  EXPECT_FALSE(IsAnchorDistanceBeyondEdges(399, 5000));
}

// 950 mm is the last length that needs no admin mode, in the anchor length and in the special
// length alike; size 9 always needs it.
TEST(VekInputRules, TheSpecialSizeOrALengthAbove950InEitherMemberNeedsTheAdminMode) {
  const struct {
    const char* Case;
    std::function<void(TVek&)> Change;
    bool Admin;
  } cases[] = {
      {"default", [](TVek&) {}, false},
      {"special size", [](TVek& v) { v.SetModel(9); }, true},
      {"anchor length 955", [](TVek& v) { v.SetL(955); }, true},
      {"anchor length 950", [](TVek& v) { v.SetL(950); }, false},
      {"special length 1200", [](TVek& v) { v.SetModelSpecialLength(1200); }, true},
      {"special length 950", [](TVek& v) { v.SetModelSpecialLength(950); }, false},
  };
  for (const auto& c : cases) {
    TVek vek;
    c.Change(vek);
    EXPECT_EQ(NeedsAdminMode(vek), c.Admin) << c.Case;
  }
}

TEST(VekInputRules, ConcreteGradesMapToListEntriesInStepsOfFive) {
  // On the wall list, 30 is entry 0 and 50 is entry 4, which is 30 + 4·5; 45.9 still gives entry
  // 3, while 33, 25 and NaN give -1.
  EXPECT_EQ(ConcreteGradeEntry(kWallConcreteGrades, 30), 0);
  EXPECT_EQ(ConcreteGradeEntry(kWallConcreteGrades, 45.9), 3);
  EXPECT_EQ(ConcreteGradeEntry(kWallConcreteGrades, 50), 4);
  EXPECT_EQ(ConcreteGradeEntry(kWallConcreteGrades, 25), -1);
  EXPECT_EQ(ConcreteGradeEntry(kWallConcreteGrades, 33), -1);
  EXPECT_EQ(ConcreteGradeEntry(kWallConcreteGrades, kNaN), -1);
  // The slab list begins at 20, and 55 is not on it.
  EXPECT_EQ(ConcreteGradeEntry(kSlabConcreteGrades, 20), 0);
  EXPECT_EQ(ConcreteGradeEntry(kSlabConcreteGrades, 55), -1);
  // Entries 0 to 6 of the slab list map back to themselves through the grade of each entry.
  for (int entry = 0; entry <= 6; ++entry) {
    EXPECT_EQ(
        ConcreteGradeEntry(kSlabConcreteGrades, ConcreteGradeOfEntry(kSlabConcreteGrades, entry)),
        entry);
  }
}

}  // namespace
}  // namespace vek
