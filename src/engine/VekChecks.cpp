// Completeness of the inputs, the special-anchor comparison and the two checks that
// decide whether the exact wind geometry is known.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/NumberFormat.h"
#include "core/StandardFnc.h"
#include "engine/Vek.h"
#include "engine/VekInputTable.h"

namespace vek {

namespace {

// Relative comparison: equal within 1e-12 of the smaller magnitude, but never closer
// than 1e-12 absolute. NaN is never equal.
bool IsSameValue(double a, double b) {
  constexpr double kResolution = 1e-12;
  const double tolerance =
      std::max(std::min(std::fabs(a), std::fabs(b)) * kResolution, kResolution);
  return std::fabs(a - b) <= tolerance;
}

}  // namespace

bool TVek::IsSetAllUserInput() const {
  if (FModelLengthMethod == TVEKModelLength::INPUT && std::isnan(FL)) {
    return false;
  }
  // The inputs that every calculation needs are reals; NaN means not set.
  const auto requiredAndUnset = [this](const TVekInput& input) {
    if (input.Need != TVekInputNeed::Always) {
      return false;
    }
    const auto* real = std::get_if<TRealAccess>(&input.Access);
    const auto* grade = std::get_if<TGradeAccess>(&input.Access);
    return std::isnan(real != nullptr ? real->Get(*this) : grade->Get(*this));
  };
  const std::span<const TVekInput> inputs = VekInputs();
  return std::none_of(inputs.begin(), inputs.end(), requiredAndUnset);
}

bool TVek::IsSpecialAnchorChanged(const TVEKSpecialAnchor& stored, const TVEKSpecialAnchor& value) {
  for (std::size_t i = 0; i < kShapingSpecialAnchorValueCount; ++i) {
    double TVEKSpecialAnchor::*field = kSpecialAnchorStoredFields[i];
    if (!IsSameValue(stored.*field, value.*field)) {
      return true;
    }
  }
  return false;
}

bool TVek::IsDetachedGeometryKnown() const {
  if (FConservativeAssumptionDetached) {
    return false;
  }
  return !TStandardFnc::IsNullReal(Fx_w) && !TStandardFnc::IsNullReal(Fh_w) &&
         !TStandardFnc::IsNullReal(Fh_g);
}

bool TVek::IsBuildingGeometryKnown() const {
  if (FConservativeAssumptionNotDetached) {
    return false;
  }
  char16_t area = FBuildingArea;
  if (area >= u'a' && area <= u'z') {
    area = static_cast<char16_t>(area - u'a' + u'A');
  }
  return area >= u'A' && area <= u'E' && !TStandardFnc::IsNullReal(FBuilding_h) &&
         !TStandardFnc::IsNullReal(FBuilding_d);
}

std::string TVek::GetModelAlias() const {
  return FModel == 9 ? "SK" : std::to_string(FModel);
}

double TVek::GetH() const {
  return FModelDB["h"];
}

std::string TVek::GetMinOkAnchor() const {
  std::string text = "VEK \u2013 ";
  text += FAnchorVersion == TVEKAnchorVersion::NORMAL ? "N" : "A";
  if (FModalityAdjustable) {
    text += "J";
  }
  text += " \u2013 " + std::to_string(FMinOkSize);
  text += " \u2013 " + FormatGeneral(FMinOkLength);
  text += " \u2013 " + FormatGeneral(Fe_);
  return text;
}

}  // namespace vek
