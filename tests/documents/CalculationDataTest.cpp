// The member "calculation" of the request: what the full document shows, as the engine
// computed it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <string>

#include "documents/CalculationData.h"
#include "documents/RenderServiceData.h"
#include "engine/ProofBreakdown.h"
#include "language/DictionaryGerman.h"
#include "language/Language.h"

namespace vek {
namespace {

using json = nlohmann::json;

// Sets the three switches, runs CalculateDB, then puts the state to ASSIGN so GetSelectedVEKResult
// gives the engine's selected variant.
std::unique_ptr<TVek> Calculated(bool adjustable, bool standardWasher, bool windDirect = false) {
  auto vek = std::make_unique<TVek>();
  vek->SetModalityAdjustable(adjustable);
  vek->SetZLineStandard(standardWasher);
  vek->SetW_International(windDirect);
  vek->CalculateDB();
  vek->SetState(TVEKSignal::ASSIGN);
  return vek;
}

// The variant of that size assigned, as the user may choose it.
void AssignSize(TVek& vek, int size) {
  // The size between spaced dashes, e.g. size 3 gives " – 3 – ", picks out the key of that size
  // among the variant keys.
  const std::string mark = " – " + std::to_string(size) + " – ";
  // Keys are walked in ordinal order and the first match is assigned, then ASSIGN is set again so
  // the selection follows it.
  for (const std::string& key : vek.GetVEKModelResultDB()->OrdinalKeys()) {
    if (key.find(mark) != std::string::npos) {
      vek.SetAssignedVek(key);
      vek.SetState(TVEKSignal::ASSIGN);
      return;
    }
  }
  // FAIL only records the failure and returns; the caller's check of result.Model then stops the
  // test.
  FAIL() << "no variant of size " << size;
}

// A number as the member carries it: a value that is no finite number is null.
bool Same(const json& value, double expected) {
  // JSON has no NaN or infinity, so a non-finite expected value must appear as null, and a finite
  // one must match exactly.
  return std::isfinite(expected) ? value.is_number() && value.get<double>() == expected
                                 : value.is_null();
}

class CalculationDataTest : public ::testing::Test {
 protected:
  // Each test starts from the German dictionary, so titles such as decisiveTitle come from one
  // language.
  void SetUp() override { Language().SetDictionary(std::make_shared<TDictionaryGerman>()); }
};

TEST_F(CalculationDataTest, EveryProofOfTheVariantInTheEnginesOrder) {
  struct TCase {
    bool Adjustable, StandardWasher;
  };
  // All four combinations of adjustable and standard washer are covered.
  for (const TCase& c :
       {TCase{true, true}, TCase{false, true}, TCase{true, false}, TCase{false, false}}) {
    const auto vek = Calculated(c.Adjustable, c.StandardWasher);
    const TVEKResult result = vek->GetSelectedVEKResult();
    const json data = json::parse(CalculationDataJson(*vek, result));
    EXPECT_EQ(data["version"], 1);
    const TVariantProofs breakdown = ProofBreakdown(result);
    // The proofs must match both ProofBreakdown's rows and ProofDB's keys in count, and the loop
    // below compares them index by index, so their order matters as well.
    ASSERT_EQ(data["proofs"].size(), breakdown.Rows.size());
    ASSERT_EQ(data["proofs"].size(), result.ProofDB->Keys().size());
    for (std::size_t i = 0; i < breakdown.Rows.size(); ++i) {
      EXPECT_EQ(data["proofs"][i]["key"], breakdown.Rows[i].Key);
      EXPECT_EQ(data["proofs"][i]["passed"], breakdown.Rows[i].IsProof);
    }
    // The web checks and the bearing checks at B are among them.
    const std::string text = data["proofs"].dump();
    // This is a substring search over the dumped array, so keys that carry a suffix after these
    // prefixes also match.
    for (const char* key : {"6.3.1_x_direction_variant_", "6.3.2_y_direction_variant_", "3.3"}) {
      EXPECT_NE(text.find(key), std::string::npos) << key;
    }
  }
}

TEST_F(CalculationDataTest, DecisiveCheckAndDisplacementsAreTheEngines) {
  for (const int size : {3, 7}) {
    const auto vek = Calculated(false, true);
    // Assigning sizes 3 and 7 by hand checks variants other than the engine's default selection.
    AssignSize(*vek, size);
    const TVEKResult result = vek->GetSelectedVEKResult();
    // This guards that AssignSize took effect before the values are compared.
    ASSERT_EQ(result.Model, size);
    const json data = json::parse(CalculationDataJson(*vek, result));
    EXPECT_EQ(data["result"]["decisiveKey"], result.DecisiveProof) << size;
    EXPECT_EQ(data["result"]["decisiveTitle"], Language().PrintL(result.DecisiveProof));
    EXPECT_DOUBLE_EQ(data["result"]["maxUtilisationPercent"].get<double>(), result.MaxWorkload);
    int decisive = 0;
    for (const json& proof : data["proofs"]) {
      if (proof["decisive"].get<bool>()) {
        ++decisive;
        EXPECT_EQ(proof["key"], result.DecisiveProof);
        // Utilisation is a fraction: 0.8734 times 100 must lie within 0.005 of a MaxWorkload of
        // 87.34 percent.
        EXPECT_NEAR(proof["utilisation"].get<double>() * 100, result.MaxWorkload, 0.005);
      }
    }
    // Exactly one proof may be marked decisive.
    EXPECT_EQ(decisive, 1) << size;
    EXPECT_TRUE(Same(data["displacements"]["f_y_C"], result.F_y_k_C));
    EXPECT_TRUE(Same(data["displacements"]["f_z_C"], result.F_z_k_C));
    EXPECT_TRUE(Same(data["forces"]["C"]["M_z_d"], result.M_zdC));
    // The model table of this variant, from which its resistances come.
    EXPECT_TRUE(Same(data["section"]["M_plyd"], result.M_plyd));
    EXPECT_TRUE(Same(data["section"]["h"], result.h_vek));
  }
}

TEST_F(CalculationDataTest, InputsOfTheWindProcedureAndTheChangedMaterialValues) {
  struct TCase {
    bool Direct;
    const char* Present;
    const char* Absent;
  };
  // Direct wind lists W_p among the inputs and leaves out Q_p; the other procedure does the
  // reverse.
  for (const TCase& c : {TCase{true, "W_p", "Q_p"}, TCase{false, "Q_p", "W_p"}}) {
    const auto vek = Calculated(false, true, c.Direct);
    const json data = json::parse(CalculationDataJson(*vek, vek->GetSelectedVEKResult()));
    bool present = false, absent = false;
    for (const json& input : data["inputs"]) {
      present |= input["name"] == c.Present;
      absent |= input["name"] == c.Absent;
    }
    EXPECT_TRUE(present) << c.Present;
    EXPECT_FALSE(absent) << c.Absent;
    // The procedure name depends first on direct wind, then on whether the object is detached.
    EXPECT_EQ(data["wind"]["procedure"], c.Direct             ? "direct"
                                         : vek->GetDetached() ? "freeStanding"
                                                              : "buildingWall");
    // Untouched material values leave adminValues false.
    EXPECT_FALSE(data["adminValues"].get<bool>());
  }
  const auto vek = std::make_unique<TVek>();
  // Raising F_yk by 10 above its default counts as a changed material value and sets adminValues.
  vek->SetF_yk(vek->GetF_yk() + 10);
  vek->CalculateDB();
  vek->SetState(TVEKSignal::ASSIGN);
  const json data = json::parse(CalculationDataJson(*vek, vek->GetSelectedVEKResult()));
  EXPECT_TRUE(data["adminValues"].get<bool>());
}

// The member travels after the three members a foreign service reads, which stay as they are.
TEST_F(CalculationDataTest, RequestCarriesItBesideTheUnchangedMembers) {
  const std::string plain = RenderServiceJson("t.docx", {{"a", "1"}});
  // Without a calculation argument the output is exactly these three members in this order. With
  // one, "calculation" is appended last as embedded JSON, not as a quoted string.
  EXPECT_EQ(plain, R"({"docxPath":"t.docx","responseType":"download","args":{"a":"1"}})");
  EXPECT_EQ(
      RenderServiceJson("t.docx", {{"a", "1"}}, R"({"version":1})"),
      R"({"docxPath":"t.docx","responseType":"download","args":{"a":"1"},"calculation":{"version":1}})");
}

}  // namespace
}  // namespace vek
