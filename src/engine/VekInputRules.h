#pragma once

#include <cstdint>

#include "engine/Vek.h"

namespace vek {

// Smallest panel dimensions the panels accept, mm.
inline constexpr double kMinWallHeight = 200;
inline constexpr double kMinWallLength = 400;
// The thickness box's handler accepts 90; writing the panels back before a save raises
// the thickness to 100.
inline constexpr double kMinWallThickness = 90;
inline constexpr double kMinWallThicknessOnSave = 100;
// Distance between the two anchors, ℓ_0: at least 200 mm, and each anchor at least
// 100 mm from its panel edge, so ℓ_0 ≤ ℓ_br − 200.
inline constexpr double kMinAnchorDistance = 200;
inline constexpr double kAnchorEdgeDistances = 200;
// Smallest temperature difference ΔT, K.
inline constexpr double kMinDelta_T = 0.1;
// Smallest gap e between slab edge and panel, mm.
inline constexpr double kMinWallGapE = 0;
// Smallest wind geometry (shading wall, height above ground, building), m.
inline constexpr double kMinWindGeometry = 0.001;

// Whether a wanted anchor distance leaves less than the edge distances of a panel of that
// length (lengths below the smallest panel length are not judged).
bool IsAnchorDistanceBeyondEdges(double wallLength, double anchorDistance);
// The anchor distance the design case takes for a wanted one: without a panel size only
// raised to its minimum, otherwise capped by the panel length less the edge distances.
double AnchorDistanceFor(const TVek& vek, double anchorDistance);

// The special anchor's size, and the longest standard anchor length in mm: a case with
// either beyond the standard (the size, or a longer anchor length or special length)
// is for the admin mode only.
inline constexpr int kSpecialAnchorSize = 9;
inline constexpr double kLongestStandardLength = 950;
bool NeedsAdminMode(const TVek& vek);

// Concrete grades offered for the panel (C30/37 to C50/60) and the slab (C20/25 to
// C50/60), as characteristic strengths in steps of 5 N/mm².
struct TConcreteGrades {
  int First;
  int Last;
};
inline constexpr TConcreteGrades kWallConcreteGrades{30, 50};
inline constexpr TConcreteGrades kSlabConcreteGrades{20, 50};
inline constexpr int kConcreteGradeStep = 5;
// The list entry of a strength (truncated to whole N/mm²); -1 for one the list lacks.
int ConcreteGradeEntry(const TConcreteGrades& grades, double strength);
// The strength of a list entry (0 = the first grade).
std::int8_t ConcreteGradeOfEntry(const TConcreteGrades& grades, int entry);

}  // namespace vek
