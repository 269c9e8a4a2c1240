// The automatic search over anchor sizes and lengths. Each variant is calculated at the
// three offsets of the slotted hole and merged; the first variant that passes, in the
// order smallest size first and within it shortest length, is noted.
#include <algorithm>
#include <memory>

#include "engine/ResultAssembly.h"
#include "engine/Vek.h"
#include "engine/VekInputTable.h"

namespace vek {

namespace {

constexpr int kFirstSearchedSize = 1;
constexpr int kLastSearchedSize = 8;
constexpr int kStandardLengthCount = 12;
constexpr double kShortestStandardLength = 400;
constexpr double kStandardLengthStep = 50;
// The tolerance of the slotted hole, mm.
constexpr double kOffset = 40;

double StandardLength(int j) {
  return kShortestStandardLength + kStandardLengthStep * j;
}

// A design case with every input of another one, the values that follow the settings of
// the program run included; without results, tables or state.
std::unique_ptr<TVek> InputCopy(const TVek& vek) {
  auto copy = std::make_unique<TVek>(vek);
  for (const TVekInput& input : VekInputs()) {
    if (!input.Copied) {
      CopyVekInput(input, vek, *copy);
    }
  }
  return copy;
}

}  // namespace

TVEKResult TVek::CalculateOffsets() {
  SetDelta_B(0);
  const TVEKResult r1 = Calculate();
  SetDelta_B(kOffset);
  const TVEKResult r2 = Calculate();
  SetDelta_B(-kOffset);
  const TVEKResult r3 = Calculate();
  return Compare_Pos_B(r1, r2, r3);
}

void TVek::CalculateVariant(bool replace, TSearchNote& note) {
  const TVEKVariantStep step{FModel, FL, FModelLengthMethod};
  const TVEKResult merged = CalculateOffsets();
  // Only the compact record stays; the proof table goes with the merged result.
  TVEKVariant variant = CompactVariant(merged, step);
  if (replace) {
    FVekModelResultDB.Set(merged.Description, std::move(variant));
  } else {
    FVekModelResultDB.Add(merged.Description, std::move(variant));
  }
  if (!note.Found && IsPassingVariant(merged)) {
    note = {true, merged.Model, merged.Length};
  }
}

TVEKResult TVek::GetVariantResult(std::string_view key) const {
  const TVEKVariant& variant = FVekModelResultDB.Get(key);
  // A table made without a search (only tests do) belongs to the current inputs.
  const std::unique_ptr<TVek> scratch = InputCopy(FSearchInputs ? *FSearchInputs : *this);
  scratch->SetModel(variant.Step.Model);
  scratch->SetL(variant.Step.Length);
  scratch->SetModelLengthMethod(variant.Step.LengthMethod);
  return scratch->CalculateOffsets();
}

TKeyTable<double> TVek::GetVariantModelDB(std::string_view key) const {
  if (!FVekModelResultDB.Contains(key)) {
    return {};
  }
  const TVEKVariant& variant = FVekModelResultDB.Get(key);
  const std::unique_ptr<TVek> scratch = InputCopy(FSearchInputs ? *FSearchInputs : *this);
  scratch->SetModel(variant.Step.Model);
  scratch->SetL(variant.Step.Length);
  scratch->SetModelLengthMethod(variant.Step.LengthMethod);
  scratch->SetDelta_B(0);
  scratch->Calculate();
  return scratch->GetModelDB();
}

double TVek::SpecialLengthOfSize() {
  // The model table must describe the current size before its limit is read.
  PreCalculateModelDB(true);
  return std::min(FModelSpecialLength, FModelDB["L_max_admin"]);
}

void TVek::CalculateDB() {
  // The simplified procedure's q_p follows from zone, region and building height, never
  // from a value stored with the case (one copied from another component, say).
  if (!FW_international) {
    SetQ_p(GuidedQp(*this));
  }
  const TVEKModelLength lengthMethod = FModelLengthMethod;
  FVekModelResultDB.Clear();
  FSearchInputs = InputCopy(*this);
  TSearchNote note;
  const bool automaticLength = lengthMethod == TVEKModelLength::AUTOMATIC_MODEL_LENGTH;

  if (FModelAutomatic && !automaticLength) {
    SetL(FModelSpecialLength);
    for (int size = kFirstSearchedSize; size <= kLastSearchedSize; ++size) {
      SetModel(size);
      SetL(SpecialLengthOfSize());
      CalculateVariant(false, note);
    }
  } else if (FModelAutomatic) {
    for (int size = kFirstSearchedSize; size <= kLastSearchedSize; ++size) {
      SetModel(size);
      SetModelLengthMethod(TVEKModelLength::AUTOMATIC_MODEL_LENGTH);
      if (IsSetAllUserInput()) {
        for (int j = 0; j < kStandardLengthCount; ++j) {
          SetL(StandardLength(j));
          CalculateVariant(true, note);
        }
      }
    }
  } else if (!automaticLength) {
    SetL(SpecialLengthOfSize());
    if (IsSetAllUserInput()) {
      CalculateVariant(false, note);
    }
  } else {
    SetModelLengthMethod(TVEKModelLength::AUTOMATIC_MODEL_LENGTH);
    if (IsSetAllUserInput()) {
      for (int j = 0; j < kStandardLengthCount; ++j) {
        SetL(StandardLength(j));
        CalculateVariant(false, note);
      }
    }
  }

  SetModelLengthMethod(lengthMethod);
  FMinOkSize = note.Found ? note.Size : 0;
  FMinOkLength = note.Found ? note.Length : 0;
  FIsCalculateDB = true;
  SetState(TVEKSignal::CALC);
}

}  // namespace vek
