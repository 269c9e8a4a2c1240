// The rows of a variant's proof breakdown: titles in the current language, design value
// against resistance, utilisation, offset, the decisive proof, and "not computable".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/ProofBreakdown.h"
#include "language/DictionaryEnglish.h"
#include "language/DictionaryGerman.h"
#include "language/Language.h"

namespace vek {
namespace {

// Each test starts with the German dictionary so titles compare against German text; the
// destructor sets it again because the first test switches to English, and later tests must not
// inherit that.
class TProofBreakdownTest : public ::testing::Test {
 protected:
  TProofBreakdownTest() { Language().SetDictionary(std::make_shared<TDictionaryGerman>()); }
  ~TProofBreakdownTest() override {
    Language().SetDictionary(std::make_shared<TDictionaryGerman>());
  }

  // Linear search that returns the first row with this key, or nullptr when none matches.
  static const TProofRow* Row(const TVariantProofs& proofs, const std::string& key) {
    for (const TProofRow& row : proofs.Rows) {
      if (row.Key == key) {
        return &row;
      }
    }
    return nullptr;
  }
};

// A hand-made variant: one record of each kind the breakdown tells apart.
TVEKResult HandMadeResult() {
  auto table = std::make_shared<TVEKProofTable>();
  // Arguments map onto TVEKProof in the order isProof, v1…v5, op; the test expects the design
  // value Value1·Value4 and the resistance Value4.
  const auto add = [&](const char* key, double v1, double v2, bool v3, double v4, const char* v5,
                       const char* op, bool isProof) {
    table->Add(key, TVEKProof{isProof, v1, v2, v3, v4, v5, op});
  };
  // A computable proof: utilisation 0.5 gives 50 %, and with 235 as fourth value the design value
  // reads 0.5·235 = 117.5 against 235.
  add("3.1.1_structural_safety_posA", 0.5, 1.0, false, 235.0, "n", "<=", true);
  add("3.1.2_structural_safety_posB", 0, 0, true, 0, "p", "!", false);
  // An infinite first value makes the row not computable; the test expects an offset of −40 here.
  add("4.2_concrete", std::numeric_limits<double>::infinity(), 1.0, false, 20.0, "m", "<=", false);
  // NaN makes the row not computable and its offset 0.
  add("4.3_weldseam", std::nan(""), 1.0, false, 0, "n", "<=", false);
  // Utilisation 1.25 matches MaxWorkload 125 and DecisiveProof; with 0 as fourth value no design
  // value is shown.
  add("5.1_takeoff", 1.25, 1.0, false, 0, "m", "<=", false);
  add("5.2.1_web_1", 0.2, 1.0, false, 0, "n", "<=", true);
  // A geometry check: 820 against the limit 900 with ">=", reported as Existing, Limit and
  // Operator rather than as a utilisation.
  add("height", 820, 900, true, 0, "p", ">=", false);
  TVEKResult result;
  result.Description = "VEK – NJ – 1 – 400 – 20";
  result.Model = 1;
  result.MaxWorkload = 125;
  result.DecisiveProof = "5.1_takeoff";
  result.GeoWarning.Add(1);  // "height"
  result.IsWarning = true;
  result.ProofDB = table;
  return result;
}

TEST_F(TProofBreakdownTest, RowsTellValuesOffsetsAndWhatCannotBeComputed) {
  const TVariantProofs proofs = ProofBreakdown(HandMadeResult());
  ASSERT_EQ(proofs.Rows.size(), 7u);
  EXPECT_EQ(Row(proofs, "5.2.1_web_1")->Title, "5.2.1_web_1")
      << "a record without title shows its key";
  EXPECT_EQ(proofs.Rows.front().Key, "3.1.1_structural_safety_posA") << "in calculation order";
  // The warning text is built from the German title of the warned record, with a leading space.
  EXPECT_EQ(proofs.GeoWarningText, " Höhe Br.");

  const TProofRow& a = *Row(proofs, "3.1.1_structural_safety_posA");
  EXPECT_EQ(a.Title, "Tragsicherheit: Stelle A");
  EXPECT_TRUE(a.IsUtilisation && a.IsComputable && a.IsProof);
  EXPECT_DOUBLE_EQ(a.UtilisationPercent, 50.0);
  ASSERT_TRUE(a.DesignValue && a.Resistance);
  EXPECT_DOUBLE_EQ(*a.DesignValue, 0.5 * 235.0);
  EXPECT_DOUBLE_EQ(*a.Resistance, 235.0);
  EXPECT_EQ(a.OffsetMm, 0.0);

  struct TNotComputable {
    const char* Key;
    double Offset;
  };
  // Each of these three rows must come out not computable, lose its proof flag and carry no design
  // value, yet keep its own offset.
  for (const TNotComputable& c :
       {TNotComputable{"3.1.2_structural_safety_posB", 40.0}, TNotComputable{"4.2_concrete", -40.0},
        TNotComputable{"4.3_weldseam", 0.0}}) {
    const TProofRow& row = *Row(proofs, c.Key);
    EXPECT_FALSE(row.IsComputable) << c.Key;
    EXPECT_FALSE(row.IsProof) << c.Key;
    EXPECT_FALSE(row.DesignValue) << c.Key << ": no design value from a value that is none";
    EXPECT_EQ(row.OffsetMm, c.Offset) << c.Key;
  }

  const TProofRow& takeoff = *Row(proofs, "5.1_takeoff");
  EXPECT_TRUE(takeoff.IsDecisive);
  EXPECT_FALSE(takeoff.IsProof);
  EXPECT_FALSE(takeoff.DesignValue) << "a proof without resistance shows only its utilisation";
  EXPECT_DOUBLE_EQ(takeoff.UtilisationPercent, 125.0);

  const TProofRow& height = *Row(proofs, "height");
  EXPECT_TRUE(height.IsGeometryCheck);
  EXPECT_FALSE(height.IsUtilisation);
  EXPECT_EQ(height.Existing, 820);
  EXPECT_EQ(height.Limit, 900);
  EXPECT_EQ(height.Operator, ">=");
  // Only the record named in DecisiveProof is marked decisive, so exactly one row carries the
  // flag.
  EXPECT_EQ(std::count_if(proofs.Rows.begin(), proofs.Rows.end(),
                          [](const TProofRow& row) { return row.IsDecisive; }),
            1);

  // A breakdown built after switching the dictionary takes its titles from the new language.
  Language().SetDictionary(std::make_shared<TDictionaryEnglish>());
  EXPECT_EQ(ProofBreakdown(HandMadeResult()).Rows.front().Title, "Structural safety: Location A");
}

TEST_F(TProofBreakdownTest, PassingAndFailingVariantsOfARealSearchShowTheirOwnProofs) {
  // CalculateDB runs the search and ASSIGN picks a variant; the first failing variant in ordinal
  // order is taken for comparison.
  TVek vek;
  vek.CalculateDB();
  vek.SetState(TVEKSignal::ASSIGN);
  const TVEKResultTable& table = *vek.GetVEKModelResultDB();
  std::string failing;
  for (const std::string& key : table.OrdinalKeys()) {
    if (!table.Get(key).IsAllProof && failing.empty()) {
      failing = key;
    }
  }
  ASSERT_FALSE(failing.empty());
  const std::string passing = vek.GetAssignedVek();
  ASSERT_TRUE(table.Get(passing).IsAllProof);

  for (const std::string& key : {passing, failing}) {
    const TVariantProofs proofs = VariantBreakdown(vek, key);
    const TVEKResult full = vek.GetVariantResult(key);
    EXPECT_EQ(proofs.Key, key);
    EXPECT_EQ(proofs.IsAllProof, table.Get(key).IsAllProof) << key;
    ASSERT_EQ(proofs.Rows.size(), full.ProofDB->Count()) << key;
    bool anyFailed = false;
    for (const TProofRow& row : proofs.Rows) {
      const TVEKProof& proof = full.ProofDB->Get(row.Key);
      const std::string title = Language().PrintL(row.Key);
      // A key without translation falls back to the key itself as its title.
      EXPECT_EQ(row.Title, title == kTranslationNotFound ? row.Key : title) << row.Key;
      EXPECT_EQ(row.IsProof, proof.IsProof) << row.Key;
      EXPECT_EQ(row.IsDecisive, row.Key == table.Get(key).DecisiveProof) << row.Key;
      if (row.DesignValue) {
        EXPECT_EQ(*row.DesignValue, proof.Value1 * proof.Value4) << row.Key;
      }
      // Geometry checks are not counted as failures, so only proof rows decide whether a variant
      // failed.
      anyFailed = anyFailed || (!row.IsProof && !row.IsGeometryCheck);
    }
    EXPECT_EQ(anyFailed, key == failing) << key;
  }
  // Building breakdowns must leave the assigned variant as it was, and a key with no result yields
  // no rows.
  EXPECT_EQ(vek.GetAssignedVek(), passing) << "showing a breakdown changes nothing";
  EXPECT_TRUE(VariantBreakdown(vek, "VEK – N – 9 – 1 – 1").Rows.empty());
}

}  // namespace
}  // namespace vek
