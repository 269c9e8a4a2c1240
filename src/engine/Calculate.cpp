// One calculation of the current variant (size, length, offset): the chain of steps,
// each gated by the completeness flag of the step before, then the result record.
#include <cmath>
#include <memory>

#include "engine/Proofs.h"
#include "engine/Vek.h"

namespace vek {

TVEKResult TVek::Calculate() {
  // Results made earlier keep their own proof table.
  FProofDB = std::make_shared<TVEKProofTable>();
  FProofValueDB.Clear();

  if (!IsSetAllUserInput() || std::isnan(FL)) {
    // The length is stored without marking the steps stale, so the flags may still
    // stand for an earlier calculation: no step may run on its tables, and none of
    // them may reach the result, which is the empty one.
    FIsValueDBCalculated = false;
    FIsVigoursMXCalculated = false;
    FIsLoadingMXCalculated = false;
    FIsMaxMinLoading = false;
    FValueDB.Clear();
    FModelDB.Clear();
    FVigoursMX.Clear();
    FLoadingMX.Clear();
    FMinMaxLoadingDB.Clear();
    return AssembleResult(TStructuralSafetySummary{});
  }

  CalculateMaterialValues();
  PreCalculateModelDB(false);
  CalculateValueDB();
  CalculateVigoursMX();
  CalculateLoadCombinations();
  CalculateEnvelopes();

  TStructuralSafetySummary summary;
  if (FIsMaxMinLoading) {
    const TProofInputs inputs = MakeProofInputs(*this);
    RunAllProofs(TProofContext{inputs, FModelDB, FValueDB, FMinMaxLoadingDB}, *FProofDB,
                 FProofValueDB, summary);
  }
  return AssembleResult(summary);
}

}  // namespace vek
