// Engineering rules that guard single inputs, shared by the window, the project file and
// the command-line tool.
#include "engine/VekInputRules.h"

#include <algorithm>
#include <cmath>

#include "core/StandardFnc.h"

namespace vek {

// Lengths under kMinWallLength are never judged. Example: a 1000 mm panel leaves 1000 − 200 = 800
// mm, so a wanted 850 is beyond the edges and 800 is not.
bool IsAnchorDistanceBeyondEdges(double wallLength, double anchorDistance) {
  return wallLength >= kMinWallLength && anchorDistance > wallLength - kAnchorEdgeDistances;
}

double AnchorDistanceFor(const TVek& vek, double anchorDistance) {
  if (TStandardFnc::IsNullReal(vek.GetH_br()) || TStandardFnc::IsNullReal(vek.GetL_br())) {
    return std::max(kMinAnchorDistance, anchorDistance);
  }
  // Example: ℓ_br 1000 and a wanted 900 give min(800, 900) = 800. Only the branch without a panel
  // size raises a small distance to kMinAnchorDistance.
  return std::min(vek.GetL_br() - kAnchorEdgeDistances, anchorDistance);
}

bool NeedsAdminMode(const TVek& vek) {
  return vek.GetModel() == kSpecialAnchorSize || vek.GetL() > kLongestStandardLength ||
         vek.GetModelSpecialLength() > kLongestStandardLength;
}

int ConcreteGradeEntry(const TConcreteGrades& grades, double strength) {
  if (std::isnan(strength)) {
    return -1;
  }
  const double whole = std::trunc(strength);
  if (whole < grades.First || whole > grades.Last) {
    return -1;
  }
  const int grade = static_cast<int>(whole);
  // Example for the wall list: 37.8 truncates to 37, and (37 − 30) % 5 = 2, so the result is -1;
  // 35 gives entry (35 − 30) / 5 = 1.
  if ((grade - grades.First) % kConcreteGradeStep != 0) {
    return -1;
  }
  return (grade - grades.First) / kConcreteGradeStep;
}

std::int8_t ConcreteGradeOfEntry(const TConcreteGrades& grades, int entry) {
  return static_cast<std::int8_t>(grades.First + kConcreteGradeStep * entry);
}

}  // namespace vek
