// The result table keeps a summary per variant; the full result of any variant is
// calculated again on demand and must be what calculating that variant on its own gives,
// to the last digit.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Vek.h"

namespace vek {
namespace {

// Equal, or both not a number (a proof that cannot be computed).
bool Same(double a, double b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

// The variant calculated on its own: the three offsets and their merge.
TVEKResult SerialVariant(TVek& vek, int size, double length) {
  vek.SetModel(size);
  vek.SetL(length);
  vek.SetDelta_B(0);
  const TVEKResult r1 = vek.Calculate();
  vek.SetDelta_B(40);
  const TVEKResult r2 = vek.Calculate();
  vek.SetDelta_B(-40);
  const TVEKResult r3 = vek.Calculate();
  return vek.Compare_Pos_B(r1, r2, r3);
}

void ExpectSameResult(const TVEKResult& got, const TVEKResult& expected, const std::string& key) {
  EXPECT_EQ(got.Description, expected.Description) << key;
  EXPECT_EQ(got.Model, expected.Model) << key;
  EXPECT_EQ(got.Length, expected.Length) << key;
  EXPECT_EQ(got.VekModelLengthMethod, expected.VekModelLengthMethod) << key;
  EXPECT_TRUE(Same(got.MaxWorkload, expected.MaxWorkload)) << key;
  EXPECT_EQ(got.DecisiveProof, expected.DecisiveProof) << key;
  EXPECT_EQ(got.GeoWarning, expected.GeoWarning) << key;
  EXPECT_EQ(got.IsAllProof, expected.IsAllProof) << key;
  EXPECT_EQ(got.CompSign, expected.CompSign) << key;
  EXPECT_EQ(got.reinf, expected.reinf) << key;
  for (double TVEKResult::*field :
       {&TVEKResult::MinStructuralSafety, &TVEKResult::E_, &TVEKResult::C_1, &TVEKResult::Gk,
        &TVEKResult::F_y_k_C, &TVEKResult::N_dA, &TVEKResult::M_ydC, &TVEKResult::B_yd_min,
        &TVEKResult::B_xd_abs_max, &TVEKResult::N_pld, &TVEKResult::l_con, &TVEKResult::h_vek}) {
    EXPECT_TRUE(Same(got.*field, expected.*field)) << key;
  }
  ASSERT_NE(got.ProofDB, nullptr) << key;
  ASSERT_EQ(got.ProofDB->Keys(), expected.ProofDB->Keys()) << key;
  for (const auto& [proofKey, proof] : *expected.ProofDB) {
    const TVEKProof& other = got.ProofDB->Get(proofKey);
    EXPECT_EQ(other.IsProof, proof.IsProof) << key << " " << proofKey;
    EXPECT_TRUE(Same(other.Value1, proof.Value1)) << key << " " << proofKey;
    EXPECT_TRUE(Same(other.Value2, proof.Value2)) << key << " " << proofKey;
    EXPECT_TRUE(Same(other.Value4, proof.Value4)) << key << " " << proofKey;
    EXPECT_EQ(other.Value5, proof.Value5) << key << " " << proofKey;
    EXPECT_EQ(other.Operator, proof.Operator) << key << " " << proofKey;
  }
}

TEST(VariantResult, AnyVariantOnDemandIsTheVariantCalculatedOnItsOwn) {
  struct Variant {
    int size;
    double length;
    const char* key;
  };
  struct Case {
    const char* name;
    std::function<void(TVek&)> setUp;
    std::vector<Variant> variants;
  };
  const std::vector<Case> cases = {
      {"defaults, every size and length",
       [](TVek&) {},
       {{1, 400, "VEK \u2013 N \u2013 1 \u2013 400 \u2013 150"},
        {5, 700, "VEK \u2013 N \u2013 5 \u2013 700 \u2013 150"},
        {8, 950, "VEK \u2013 N \u2013 8 \u2013 950 \u2013 150"}}},
      // Values that follow the settings of the program run are not taken over by a copy
      // of a design case; the variant must still be calculated with them.
      {"adjustable, own settings values, given length capped per size",
       [](TVek& vek) {
         vek.SetModalityAdjustable(true);
         vek.SetRedf_ybk(150);
         vek.SetF_ytk(180);
         TVEKL lengths = vek.GetLVek();
         lengths[2] += 20;
         vek.SetLVek(lengths);
         vek.SetModelLengthMethod(TVEKModelLength::INPUT);
         vek.SetModelSpecialLength(1000);
       },
       {{2, 1000, "VEK \u2013 NJ \u2013 2 \u2013 1000 \u2013 150"},
        {8, 900, "VEK \u2013 NJ \u2013 8 \u2013 900 \u2013 150"}}},
  };
  for (const Case& c : cases) {
    TVek vek;
    c.setUp(vek);
    TVek reference(vek);
    c.setUp(reference);
    vek.CalculateDB();
    vek.SetState(TVEKSignal::ASSIGN);
    // An input changed after the search, without the signal that drops the results,
    // does not reach the variants of that search.
    vek.SetH_br(vek.GetH_br() + 300);
    for (const Variant& v : c.variants) {
      const TVEKResult expected = SerialVariant(reference, v.size, v.length);
      ASSERT_EQ(expected.Description, v.key) << c.name;
      ExpectSameResult(vek.GetVariantResult(v.key), expected, std::string(c.name) + ": " + v.key);
    }
    // The assigned variant is held in full.
    ExpectSameResult(vek.GetSelectedVEKResult(), vek.GetVariantResult(vek.GetAssignedVek()),
                     std::string(c.name) + ": assigned");
  }
  EXPECT_THROW(TVek().GetVariantResult("VEK \u2013 N \u2013 1 \u2013 400 \u2013 150"),
               EKeyNotFound);
}

}  // namespace
}  // namespace vek
