// The comparison behind the golden suite: it must see every change beyond the tolerance
// and nothing within it.
#include <gtest/gtest.h>

#include <sstream>

#include "GoldenJson.h"

namespace vek::golden {
namespace {

// One component with one variant, well under twelve, so Expectation keeps it whole, proofs
// included.
const TJson kReport = TJson::parse(R"({"components":[{"position":"P1","assigned":"V1",
  "variants":[{"Description":"V1","MaxWorkload":86.24,"IsAllProof":true,"GeoWarning":"",
  "C_1":null,"proofs":{"4.1":{"Value1":0.8624,"Operator":"<="}}}]}]})");

// The expected side is always the reduced kReport; text, when given, receives the written
// difference lines.
std::size_t Differences(const TJson& report, std::string* text = nullptr) {
  std::ostringstream out;
  const std::size_t count = CompareReports(Expectation(kReport), report, out);
  if (text) {
    *text = out.str();
  }
  return count;
}

TEST(GoldenCompare, SeesEveryChangeBeyondTheToleranceAndNamesWhere) {
  EXPECT_EQ(Differences(kReport), 0u);

  const TJson::json_pointer proof("/components/0/variants/0/proofs/4.1/Value1");
  const TJson::json_pointer variant("/components/0/variants/0");
  struct TCase {
    const char* Change;
    TJson::json_pointer Where;
    TJson Value;
    std::size_t Expected;
  };
  // 1e-13 lies inside the 1e-12 relative tolerance and 1e-11 outside it; every other change is one
  // difference.
  const TCase cases[] = {
      {"within the tolerance", proof, 0.8624 * (1 + 1e-13), 0},
      {"beyond the tolerance", proof, 0.8624 * (1 + 1e-11), 1},
      {"text", proof.parent_pointer() / "Operator", ">=", 1},
      {"flag", variant / "IsAllProof", false, 1},
      {"null becomes a number", variant / "C_1", 0.0, 1},
      {"member added", variant / "Extra", 1, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Change);
    TJson changed = kReport;
    // Assigning through a pointer to a path that does not exist creates the member, which then
    // counts as not expected.
    changed[c.Where] = c.Value;
    std::string text;
    EXPECT_EQ(Differences(changed, &text), c.Expected);
    if (c.Expected > 0) {
      // The path is named by position and Description rather than by index.
      EXPECT_NE(text.find("[P1].variants[V1]"), std::string::npos) << text;
    }
  }

  // Emptying the array is one difference for the length and none for elements, because only the
  // common prefix is compared.
  TJson fewer = kReport;
  fewer["components"][0]["variants"].clear();
  EXPECT_EQ(Differences(fewer), 1u);
}

// A component with many variants keeps every variant's record, but only the assigned
// variant's proofs.
TEST(GoldenCompare, ManyVariantsKeepOnlyTheAssignedProofTable) {
  TJson report = kReport;
  TJson& variants = report["components"][0]["variants"];
  // V2 to V13 make thirteen variants, one more than twelve, so only V1, the assigned variant,
  // keeps its proofs, while the other fields of every variant remain.
  for (int i = 2; i <= 13; ++i) {
    TJson variant = variants[0];
    variant["Description"] = "V" + std::to_string(i);
    variants.push_back(variant);
  }
  const TJson expectation = Expectation(report);
  const TJson& kept = expectation["components"][0]["variants"];
  ASSERT_EQ(kept.size(), 13u);
  EXPECT_TRUE(kept[0].contains("proofs"));
  EXPECT_FALSE(kept[1].contains("proofs"));
  EXPECT_EQ(kept[1]["MaxWorkload"], 86.24);
}

}  // namespace
}  // namespace vek::golden
