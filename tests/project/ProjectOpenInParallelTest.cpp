// Opening recalculates the assigned components several at a time; what it gives must be
// what calculating them one after the other gives.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ProjectTestSupport.h"
#include "project/JSONVekProject.h"
#include "project/ProjectFileErrors.h"

namespace vek {
namespace {

// An assigned design case whose panel differs with i.
std::unique_ptr<TVek> AssignedCase(int i) {
  // Varies the panel with i: for i = 1 the result is H_br 940, L_br 2300, E_ 100 + 10 + 0.5 =
  // 110.5 and W_p 0.85. The assigned key "stored key" makes the component count as assigned.
  auto vek = std::make_unique<TVek>();
  vek->SetH_br(900 + 40 * i);
  vek->SetL_br(2000 + 300 * i);
  vek->SetE_(100 + 10 * (i % 3) + 0.5 * (i % 2));
  vek->SetW_p(0.8 + 0.05 * i);
  vek->SetAssignedVek("stored key");
  return vek;
}

// Equal, or both not a number (a proof that cannot be computed).
bool Same(double a, double b) {
  // NaN never compares equal to itself, so == alone would report two uncomputable proofs as
  // different.
  return a == b || (std::isnan(a) && std::isnan(b));
}

// Builds the stored form of count assigned components marked "P1" to "Pcount".
TJSONVekProject StoredProject(int count) {
  TVekProject project;
  for (int i = 0; i < count; ++i) {
    auto component =
        std::make_unique<TVekComponent>(AssignedCase(i), "P" + std::to_string(i + 1), "Wand", 1);
    project.AddVekComponent(component);
  }
  return TJSONVekProject(project);
}

TEST(ProjectOpenInParallel, EveryComponentGetsWhatItsOwnSerialCalculationGives) {
  constexpr int kCount = 7;
  TVekProject stored;
  for (int i = 0; i < kCount; ++i) {
    auto component =
        std::make_unique<TVekComponent>(AssignedCase(i), "P" + std::to_string(i + 1), "Wand", 1);
    stored.AddVekComponent(component);
  }
  const std::string bytes = WriteProjectFileBytes(stored);
  // TOpenedProject opens the bytes through the session, which recalculates the assigned
  // components, while ReadProjectFileBytes gives the same cases uncalculated.
  const test::TOpenedProject file(bytes);
  const TVekProject* opened = &file.Project();
  // The same stored cases, each calculated on its own.
  const std::unique_ptr<TVekProject> serial = ReadProjectFileBytes(bytes);
  ASSERT_EQ(opened->GetVekComponentList().size(), static_cast<std::size_t>(kCount));
  for (int i = 0; i < kCount; ++i) {
    const TVek& vek = *opened->GetVekComponentList()[static_cast<std::size_t>(i)]->GetVek();
    EXPECT_EQ(opened->GetVekComponentList()[static_cast<std::size_t>(i)]->GetPosition(),
              "P" + std::to_string(i + 1));
    TVek* alone = serial->GetVekComponentList()[static_cast<std::size_t>(i)]->GetVek();
    // Calculating this case on its own and then sending ASSIGN gives the reference that the
    // session's result must match.
    alone->CalculateDB();
    alone->SetState(TVEKSignal::ASSIGN);
    ASSERT_EQ(vek.GetState(), TVEKState::ASSIGNED) << i;
    EXPECT_EQ(vek.GetAssignedVek(), alone->GetAssignedVek()) << i;
    const TVEKResultTable& table = *vek.GetVEKModelResultDB();
    const TVEKResultTable& expected = *alone->GetVEKModelResultDB();
    // Both tables must hold the same variant keys before each variant's values are compared.
    ASSERT_EQ(table.Keys(), expected.Keys()) << i;
    for (const std::string& key : expected.Keys()) {
      const TVEKResult got = vek.GetVariantResult(key);
      const TVEKResult result = alone->GetVariantResult(key);
      EXPECT_TRUE(Same(got.MaxWorkload, result.MaxWorkload)) << key;
      EXPECT_EQ(got.DecisiveProof, result.DecisiveProof) << key;
      EXPECT_EQ(got.GeoWarning, result.GeoWarning) << key;
      EXPECT_TRUE(Same(got.A_zd_max, result.A_zd_max)) << key;
      EXPECT_TRUE(Same(got.B_xd_abs_max, result.B_xd_abs_max)) << key;
      EXPECT_TRUE(Same(got.MinStructuralSafety, result.MinStructuralSafety)) << key;
      ASSERT_EQ(got.ProofDB->Keys(), result.ProofDB->Keys()) << key;
      // Every proof of every variant must match: Value1 compared with NaN treated as equal, Value5
      // exactly.
      for (const auto& [proofKey, proof] : *result.ProofDB) {
        EXPECT_TRUE(Same(got.ProofDB->Get(proofKey).Value1, proof.Value1))
            << key << " " << proofKey;
        EXPECT_EQ(got.ProofDB->Get(proofKey).Value5, proof.Value5) << key << " " << proofKey;
      }
    }
  }
}

TEST(ProjectOpenInParallel, TheFirstFailingComponentInFileOrderIsTheOneReported) {
  // The English dictionary is active while the test runs, so the reason texts below are the
  // English ones.
  const test::TEnglishScope english;
  TJSONVekProject stored = StoredProject(5);
  // Components 2 and 4 lack their design case; a repeated mark before them changes nothing.
  stored.FVekComponentList[1].FVek.reset();
  stored.FVekComponentList[3].FVek.reset();
  stored.FVekComponentList[2].FPosition = "P1";
  try {
    stored.CreateVekProject();
    FAIL() << "the project opened";
  } catch (const ELoadProjectError& error) {
    // Components are counted from 1, so the component at index 1 is reported as component 2, ahead
    // of the one at index 3.
    EXPECT_EQ(error.Reason(), "component 2 (\"P2\"), member \"FVek\": the design case is missing");
  }
  // Resets component 2 to a default stored component, which has no design case, and gives it the
  // mark of component 1.
  stored.FVekComponentList[1] = TJSONVekComponent();
  stored.FVekComponentList[1].FPosition = "P1";  // a repeat is built too, never dropped
  try {
    stored.CreateVekProject();
    FAIL() << "the project opened";
  } catch (const ELoadProjectError& error) {
    EXPECT_EQ(error.Reason(), "component 2 (\"P1\"), member \"FVek\": the design case is missing");
  }
}

}  // namespace
}  // namespace vek
