// The sample projects: every one reads, and writing what was read is stable.
#include <gtest/gtest.h>

#include "ProjectTestSupport.h"

namespace vek {
namespace {

// The first write may differ from the sample's own bytes; what must hold is that reading and
// writing again reproduces the first write byte for byte.
TEST(ExampleProjectTest, WritingAReadSampleReadsBackToTheSameBytes) {
  for (const char* name : test::kExampleFiles) {
    // Opened with false; the assertion message ties success to the sample not being admin-only.
    const test::TOpenedProject opened(test::FileBytes(test::ExamplePath(name)), false);
    ASSERT_TRUE(opened.Result().IsOk()) << name << " is no admin-only project";
    const std::string written = WriteProjectFileBytes(opened.Project());
    const test::TOpenedProject reopened(written);
    // The second write is compared with the first, so any member that changes on each read and
    // write cycle shows up here.
    EXPECT_EQ(WriteProjectFileBytes(reopened.Project()), written) << name;
  }
}

// Spot checks of the several-positions sample: four components with different states, options,
// building area and anchor version.
TEST(ExampleProjectTest, TheSamplesKeepTheirComponentsAndOptions) {
  const test::TOpenedProject opened(test::FileBytes(test::ExamplePath("several-positions.vek")));
  const TVekProject* several = &opened.Project();
  const auto& list = several->GetVekComponentList();
  ASSERT_EQ(list.size(), 4u);
  // The CR LF inside the address is kept as stored.
  EXPECT_EQ(several->GetCompanyAddress(), "Am Kai 7\r\n20457 Hamburg");
  EXPECT_EQ(list[0]->GetVek()->GetState(), TVEKState::ASSIGNED);
  EXPECT_FALSE(list[1]->GetVek()->GetW_International());
  EXPECT_TRUE(list[1]->GetVek()->GetIsRebarNr());
  EXPECT_EQ(list[1]->GetVek()->GetBuildingArea(), u'B');
  EXPECT_EQ(list[2]->GetVek()->GetAnchorVersion(), TVEKAnchorVersion::ATTIKA);
  EXPECT_EQ(list[3]->GetVek()->GetState(), TVEKState::DEFAULT);

  const test::TOpenedProject special(test::FileBytes(test::ExamplePath("special-length.vek")));
  const TVek& vek = special.Vek();
  EXPECT_EQ(vek.GetModelLengthMethod(), TVEKModelLength::INPUT);
  // With the INPUT length method, the selected result must report the stored length of 725.
  EXPECT_EQ(vek.GetSelectedVEKResult().Length, 725);
}

TEST(ExampleProjectTest, SamplesAreProjectsTheWindowCouldHaveEntered) {
  for (const char* name : test::kExampleFiles) {
    const test::TOpenedProject opened(test::FileBytes(test::ExamplePath(name)));
    for (const auto& component : opened.Project().GetVekComponentList()) {
      const TVek& vek = *component->GetVek();
      const std::string where = std::string(name) + " " + component->GetPosition();
      // Only the simplified procedure derives q_p from zone, region and height; the international
      // one is skipped.
      if (!vek.GetW_International()) {
        // The simplified procedure: a zone, region and height that have a velocity
        // pressure, and the q_p the window shows for them.
        const double qp =
            TVek::IdentifyQp(vek.GetWindZone(), vek.GetRegion(), vek.GetBuildingHeight());
        EXPECT_GT(qp, 0) << where;
        // Exact double equality: the stored q_p must be the very value IdentifyQp gives, not a
        // nearby rounding.
        EXPECT_EQ(vek.GetQ_p(), qp) << where;
      }
      if (vek.GetState() == TVEKState::ASSIGNED) {
        // A sample saved as ASSIGNED must hold the variant that would be chosen by default.
        EXPECT_EQ(vek.GetAssignedVek(), vek.GetDefaultAssignedVek()) << where;
      }
    }
  }
}

}  // namespace
}  // namespace vek
