// The one description of the inputs of a design case: accessors, units, ranges, when a
// calculation needs them, their captions and their place in the project file. The copy of
// a design case, the project file, the settings transfer and the completeness and range
// checks all walk this table.
#include "engine/VekInputTable.h"

#include <algorithm>

#include "engine/VekInputRules.h"

namespace vek {

namespace {

// Upper limits of the stored values: beyond them a value is a typing or file error, not
// a design case (the panels' boxes end at the same values where they have one).
constexpr double kMaxWallDimension = 10000;          // mm
// Bounds both ModelSpecialLength and L. Lengths above kLongestStandardLength (950 mm) up to this
// cap are still in range, but NeedsAdminMode then holds for the case. Of the two, only L may be
// unset; IsSetAllUserInput demands it separately when the length method is INPUT.
constexpr double kMaxSpecialLength = 3000;           // mm, the admin mode's longest length
// Shared by X_w, H_w, H_g, Building_h and Building_d, whose lower bound is kMinWindGeometry. These
// rows may be unset, so InputsOutOfRange skips them while they hold the null real. The
// completeness check asks for them only when their geometry need applies.
constexpr double kMaxWindGeometry = 1000;            // m
// Bounds Q_p, W_p and W_n. For Q_p the completeness check never reads the stored value: Q_p counts
// as missing when GuidedQp, from wind zone, region and building height, is NaN or not positive.
// The range check still judges any stored Q_p other than the null real against 0 to this cap.
constexpr double kMaxAreaLoad = 20;                  // kN/m²
// Bounds the four characteristic line loads H_1k, H_2k, V_1k and V_2k, each from 0. Their
// distances from the top edge and the centre line are bounded by kMaxLoadDistance.
constexpr double kMaxLineLoad = 20;                  // kN/m
constexpr double kMaxLoadDistance = 1000;            // mm
// kMinStrength and kMaxStrength bound the eight material strengths F_yk to F_uck. Those rows have
// need Never and may not be unset, so IsWanted reports them for the calculation whatever the case,
// and a row holding the null real counts as missing.
constexpr double kMinStrength = 1;                   // N/mm²
constexpr double kMaxStrength = 2000;                // N/mm²
// Only L_l_thrustBearingToFontEdge starts at this bound; L_l starts at 1. kMaxBearingLength also
// caps every entry of the per-size lists LVek and Lws. InputsOutOfRange reports those entries with
// a one-based SizeIndex, so item 0 of LVek appears as LVek[1].
constexpr double kMinThrustBearingToFrontEdge = 50;  // mm
constexpr double kMaxBearingLength = 1000;           // mm
// Bounds F_t_ and G_t from 0, and 0 itself is in range.
constexpr double kMaxWasherPlay = 100;               // mm
// Applied to each stored field of the special anchor separately, with lower bound 0. A single
// field of 12000 is reported on its own, while NaN fields are left to the completeness check.
constexpr double kMaxSpecialAnchorValue = 10000;     // mm, mm² for A_Sp_S

// Each helper bakes the member-function pointers into template parameters, so its lambdas capture
// nothing and one row of the constant table can hold them. Real hands the double on to the setter
// as it is.
template <auto Getter, auto Setter>
constexpr TRealAccess Real() {
  return {[](const TVek& v) { return (v.*Getter)(); }, [](TVek& v, double x) { (v.*Setter)(x); }};
}
// Grade reads as a real but writes std::int8_t, so callers truncate before setting. CopyVekInput
// turns 37.9 into 37 and leaves the target untouched for NaN, while CopyVekInputsAsTheyAre calls
// the Unsetter for NaN.
template <auto Getter, auto Setter, auto Unsetter>
constexpr TGradeAccess Grade() {
  return {[](const TVek& v) { return (v.*Getter)(); },
          [](TVek& v, std::int8_t x) { (v.*Setter)(x); }, [](TVek& v) { (v.*Unsetter)(); }};
}
template <auto Getter, auto Setter>
constexpr TBoolAccess Bool() {
  // Every Bool row in the table has need Never; these rows steer the needs of other rows instead.
  // Detached and the two conservative-assumption flags decide whether the DetachedGeometry or
  // BuildingGeometry rows are wanted, and W_International chooses between WindDirect and
  // WindGermany.
  return {[](const TVek& v) { return (v.*Getter)(); }, [](TVek& v, bool x) { (v.*Setter)(x); }};
}
// Unlike Enum, gives no upper ordinal. The Model row uses it; because its need is Never and it is
// not a real, IsWanted leaves it out of the completeness check.
template <auto Getter, auto Setter>
constexpr TIntAccess Int() {
  return {[](const TVek& v) { return (v.*Getter)(); }, [](TVek& v, int x) { (v.*Setter)(x); }};
}
// Passes the last enumerator as the upper ordinal. IsMissing treats ordinal 0 as not chosen only
// when that ordinal is not negative. Both directions are plain static_casts between the
// enumeration and int.
template <auto Getter, auto Setter, class TEnum>
constexpr TIntAccess Enum(TEnum last) {
  return {[](const TVek& v) { return static_cast<int>((v.*Getter)()); },
          [](TVek& v, int x) { (v.*Setter)(static_cast<TEnum>(x)); }, static_cast<int>(last)};
}
// In IsMissing, BuildingArea counts as chosen only for the letters A to E in either case. Any
// other char16_t, the zero character included, counts as missing while the building geometry is
// needed.
template <auto Getter, auto Setter>
constexpr TCharAccess Char() {
  return {[](const TVek& v) { return (v.*Getter)(); }, [](TVek& v, char16_t x) { (v.*Setter)(x); }};
}
// The whole TVEKL is read and written at once. The copy helpers pass it on unchanged, and the
// range check walks its Items.
template <auto Getter, auto Setter>
constexpr TSizeLengthsAccess Sizes() {
  return {[](const TVek& v) { return (v.*Getter)(); },
          [](TVek& v, const TVEKL& x) { (v.*Setter)(x); }};
}
// Also copied as a whole. The completeness, range and change checks reach single values only
// through kSpecialAnchorStoredFields.
template <auto Getter, auto Setter>
constexpr TSpecialAnchorAccess Special() {
  return {[](const TVek& v) { return (v.*Getter)(); },
          [](TVek& v, const TVEKSpecialAnchor& x) { (v.*Setter)(x); }};
}

using G = TVekInputGroup;
using C = TVekClamp;
using N = TVekInputNeed;

// clang-format off
const TVekInput kInputs[] = {
    {"F_ck", Grade<&TVek::GetF_ck, &TVek::SetF_ck, &TVek::UnsetF_ck>(), G::Wall, "N/mm²", 0, 30, 50, C::None, N::Always, false, "LblWallParapetConcreteQuality", "Ff_ck", 1, true, -1},
    {"H_br", Real<&TVek::GetH_br, &TVek::SetH_br>(), G::Wall, "mm", 0, kMinWallHeight, kMaxWallDimension, C::RaiseToMin, N::Always, false, "LblWallHeight", "Fh_br", 2, true, -1},
    {"L_br", Real<&TVek::GetL_br, &TVek::SetL_br>(), G::Wall, "mm", 0, kMinWallLength, kMaxWallDimension, C::RaiseToMin, N::Always, false, "LblWalLength", "Fl_br", 3, true, -1},
    {"F", Real<&TVek::GetF, &TVek::SetF>(), G::Wall, "mm", 0, kMinWallThickness, 1000, C::RaiseToMin, N::Always, false, "LblWallWeight", "Ff", 4, true, -1},
    {"L_0", Real<&TVek::GetL_0, &TVek::SetL_0>(), G::Wall, "mm", 0, kMinAnchorDistance, kMaxWallDimension, C::RaiseToMin, N::Always, false, "LblWallGap", "Fl_0", 5, true, -1},
    {"X", Real<&TVek::GetX, &TVek::SetX>(), G::Wall, "mm", 0, 0, 1000, C::Box, N::Always, false, "LblWallMiddleX", "Fx", 6, true, -1},
    {"E_", Real<&TVek::GetE_, &TVek::SetE_>(), G::Wall, "mm", 0, kMinWallGapE, 200, C::RaiseToMin, N::Always, false, "LblWallGapE", "Fe_", 7, true, -1},
    {"H1", Real<&TVek::GetH1, &TVek::SetH1>(), G::Slab, "mm", 0, 1, kMaxWallDimension, C::RaiseToMin, N::Never, false, "LblCeilingWallConcreteThickness", "Fh1", 8, true, -1},
    {"ModelLengthMethod", Enum<&TVek::GetModelLengthMethod, &TVek::SetModelLengthMethod>(TVEKModelLength::L_ALL), G::Anchor, "", -1, 0, 0, C::None, N::Never, false, "LblAnchorLength", "FModelLengthMethod", 9, true, -1},
    {"ModelSpecialLength", Real<&TVek::GetModelSpecialLength, &TVek::SetModelSpecialLength>(), G::Anchor, "mm", 0, 1, kMaxSpecialLength, C::RaiseToMin, N::SpecialLength, false, "LblAnchorSpecialLength", "FModelSpecialLength", 10, true, -1},
    {"L", Real<&TVek::GetL, &TVek::SetL>(), G::Anchor, "mm", 0, 1, kMaxSpecialLength, C::None, N::Never, true, "LblAnchorLength", "FL", 11, true, -1},
    {"Model", Int<&TVek::GetModel, &TVek::SetModel>(), G::Anchor, "", -1, 0, 0, C::None, N::Never, false, "LblAnchorSize", "FModel", 12, false, -1},
    {"ModelAutomatic", Bool<&TVek::GetModelAutomatic, &TVek::SetModelAutomatic>(), G::Anchor, "", -1, 0, 0, C::None, N::Never, false, "LblAnchorSize", "FModelAutomatic", 13, true, -1},
    {"Detached", Bool<&TVek::GetDetached, &TVek::SetDetached>(), G::Wind, "", -1, 0, 0, C::None, N::Never, false, "LblWorkloadSimpldBorderSituation", "FDetached", 14, true, -1},
    {"X_w", Real<&TVek::GetX_w, &TVek::SetX_w>(), G::Wind, "m", 2, kMinWindGeometry, kMaxWindGeometry, C::RaiseToMin, N::DetachedGeometry, true, "LblWorkloadDistanceShadingWall", "Fx_w", 15, true, -1},
    {"H_w", Real<&TVek::GetH_w, &TVek::SetH_w>(), G::Wind, "m", 2, kMinWindGeometry, kMaxWindGeometry, C::RaiseToMin, N::DetachedGeometry, true, "LblWorkloadHeightShadingWall", "Fh_w", 16, true, -1},
    {"H_g", Real<&TVek::GetH_g, &TVek::SetH_g>(), G::Wind, "m", 2, kMinWindGeometry, kMaxWindGeometry, C::RaiseToMin, N::DetachedGeometry, true, "LblWorkloadHeightAboveGround", "Fh_g", 17, true, -1},
    {"BuildingArea", Char<&TVek::GetBuildingArea, &TVek::SetBuildingArea>(), G::Wind, "", -1, 0, 0, C::None, N::BuildingGeometry, false, "LblWorkloadBuildingArea", "FBuildingArea", 18, true, -1},
    {"Building_h", Real<&TVek::GetBuilding_h, &TVek::SetBuilding_h>(), G::Wind, "m", 2, kMinWindGeometry, kMaxWindGeometry, C::RaiseToMin, N::BuildingGeometry, true, "LblWorkloadBuildingHeight", "FBuilding_h", 19, true, -1},
    {"Building_d", Real<&TVek::GetBuilding_d, &TVek::SetBuilding_d>(), G::Wind, "m", 2, kMinWindGeometry, kMaxWindGeometry, C::RaiseToMin, N::BuildingGeometry, true, "LblWorkloadBuildingDepth", "FBuilding_d", 20, true, -1},
    {"Q_p", Real<&TVek::GetQ_p, &TVek::SetQ_p>(), G::Wind, "kN/m²", 2, 0, kMaxAreaLoad, C::None, N::GuidedQp, true, "LblWorkloadWindPressure", "Fq_p", 21, true, -1},
    {"Delta_T", Real<&TVek::GetDelta_T, &TVek::SetDelta_T>(), G::Temperature, "K", 1, kMinDelta_T, 100, C::RaiseToMin, N::Always, false, "LblWorkloadTemperatureDifference", "FDelta_T", 22, true, -1},
    {"H_1k", Real<&TVek::GetH_1k, &TVek::SetH_1k>(), G::LiveLoads, "kN/m", 2, 0, kMaxLineLoad, C::Box, N::Always, false, "LblWorkloadHorizontalLineLoad", "FH_1k", 23, true, -1},
    {"A_1z", Real<&TVek::GetA_1z, &TVek::SetA_1z>(), G::LiveLoads, "mm", 0, 0, kMaxLoadDistance, C::Box, N::Always, false, "LblWorkloadDistanceTopEdge", "Fa_1z", 24, true, -1},
    {"H_2k", Real<&TVek::GetH_2k, &TVek::SetH_2k>(), G::LiveLoads, "kN/m", 2, 0, kMaxLineLoad, C::Box, N::Always, false, "LblWorkloadHorizontalLineLoad", "FH_2k", 25, true, -1},
    {"A_2z", Real<&TVek::GetA_2z, &TVek::SetA_2z>(), G::LiveLoads, "mm", 0, 0, kMaxLoadDistance, C::Box, N::Always, false, "LblWorkloadDistanceTopEdge", "Fa_2z", 26, true, -1},
    {"V_1k", Real<&TVek::GetV_1k, &TVek::SetV_1k>(), G::LiveLoads, "kN/m", 2, 0, kMaxLineLoad, C::Box, N::Always, false, "LblWorkloadVerticalLineLoad", "FV_1k", 27, true, -1},
    {"A_1y", Real<&TVek::GetA_1y, &TVek::SetA_1y>(), G::LiveLoads, "mm", 0, 0, kMaxLoadDistance, C::Box, N::Always, false, "LblWorkloadDistanceCenterLine", "Fa_1y", 28, true, -1},
    {"V_2k", Real<&TVek::GetV_2k, &TVek::SetV_2k>(), G::LiveLoads, "kN/m", 2, 0, kMaxLineLoad, C::Box, N::Always, false, "LblWorkloadVerticalLineLoad", "FV_2k", 29, true, -1},
    {"A_2y", Real<&TVek::GetA_2y, &TVek::SetA_2y>(), G::LiveLoads, "mm", 0, 0, kMaxLoadDistance, C::Box, N::Always, false, "LblWorkloadDistanceCenterLine", "Fa_2y", 30, true, -1},
    {"ModalityAdjustable", Bool<&TVek::GetModalityAdjustable, &TVek::SetModalityAdjustable>(), G::Anchor, "", -1, 0, 0, C::None, N::Never, false, "LblAnchorModality", "FModalityAdjustable", 31, true, -1},
    {"W_p", Real<&TVek::GetW_p, &TVek::SetW_p>(), G::Wind, "kN/m²", 2, 0, kMaxAreaLoad, C::Box, N::WindDirect, false, "LblWindInternationalP", "FW_p", 32, true, -1},
    {"W_n", Real<&TVek::GetW_n, &TVek::SetW_n>(), G::Wind, "kN/m²", 2, 0, kMaxAreaLoad, C::Box, N::WindDirect, false, "LblWindInternationalN", "FW_n", 33, true, -1},
    {"W_International", Bool<&TVek::GetW_International, &TVek::SetW_International>(), G::Wind, "", -1, 0, 0, C::None, N::Never, false, "LblWindInternationalInfo", "FW_international", 34, true, -1},
    {"AnchorVersion", Enum<&TVek::GetAnchorVersion, &TVek::SetAnchorVersion>(TVEKAnchorVersion::ATTIKA), G::Anchor, "", -1, 0, 0, C::None, N::Never, false, "LblAnchorVersion", "FAnchorVersion", 35, true, -1},
    {"AnchoringBaseCrackedConcrete", Bool<&TVek::GetAnchoringBaseCrackedConcrete, &TVek::SetAnchoringBaseCrackedConcrete>(), G::Slab, "", -1, 0, 0, C::None, N::Never, false, "LblCeilingWallAnchoringBase", "FAnchoringBaseCrackedConcrete", 36, true, -1},
    {"F_ck_CeilingTile", Grade<&TVek::GetF_ck_CeilingTile, &TVek::SetF_ck_CeilingTile, &TVek::UnsetF_ck_CeilingTile>(), G::Slab, "N/mm²", 0, 20, 50, C::None, N::Never, false, "LblCeilingWallCeilingTileConcreteQuality", "Ff_ck_CeilingTile", 37, true, -1},
    {"FixturesSpecialScrews", Bool<&TVek::GetFixturesSpecialScrews, &TVek::SetFixturesSpecialScrews>(), G::Fixtures, "", -1, 0, 0, C::None, N::Never, false, "LblFixturesAssessmentFastenerSeparately", "FFixturesSpecialScrews", 38, true, -1},
    {"FixturesStainlessSteel", Bool<&TVek::GetFixturesStainlessSteel, &TVek::SetFixturesStainlessSteel>(), G::Fixtures, "", -1, 0, 0, C::None, N::Never, false, "LblFixturesMaterial", "FFixturesStainlessSteel", 39, true, -1},
    {"BuildingHeight", Enum<&TVek::GetBuildingHeight, &TVek::SetBuildingHeight>(TVEKBuildingHeight::GREATER_THAN_10_LESS_THAN_25), G::Wind, "", -1, 0, 0, C::None, N::WindGermany, false, "LblWorkloadWindBuildingHeight", "FBuildingHeight", 40, true, -1},
    {"WindZone", Enum<&TVek::GetWindZone, &TVek::SetWindZone>(TVEKWindZone::WZ_4), G::Wind, "", -1, 0, 0, C::None, N::WindGermany, false, "LblWorkloadWindZone", "FWindZone", 41, true, -1},
    {"Region", Enum<&TVek::GetRegion, &TVek::SetRegion>(TVEKRegion::INLAND), G::Wind, "", -1, 0, 0, C::None, N::WindGermany, false, "LblWorkloadWindRegion", "FRegion", 42, true, -1},
    {"ConservativeAssumptionDetached", Bool<&TVek::GetConservativeAssumptionDetached, &TVek::SetConservativeAssumptionDetached>(), G::Wind, "", -1, 0, 0, C::None, N::Never, false, "LblWorkloadSimpldBorderSituation", "FConservativeAssumptionDetached", 43, true, -1},
    {"ConservativeAssumptionNotDetached", Bool<&TVek::GetConservativeAssumptionNotDetached, &TVek::SetConservativeAssumptionNotDetached>(), G::Wind, "", -1, 0, 0, C::None, N::Never, false, "LblWorkloadSimplExternalPressureCoefficient", "FConservativeAssumptionNotDetached", 44, true, -1},
    {"F_yk", Real<&TVek::GetF_yk, &TVek::SetF_yk>(), G::Material, "N/mm²", 2, kMinStrength, kMaxStrength, C::RaiseToMin, N::Never, false, "LblYSConcreteSteel", "Ff_yk", 45, true, 0},
    {"F_ysk", Real<&TVek::GetF_ysk, &TVek::SetF_ysk>(), G::Material, "N/mm²", 2, kMinStrength, kMaxStrength, C::RaiseToMin, N::Never, false, "LblYSSteel", "Ff_ysk", 46, true, 1},
    {"F_yck", Real<&TVek::GetF_yck, &TVek::SetF_yck>(), G::Material, "N/mm²", 2, kMinStrength, kMaxStrength, C::RaiseToMin, N::Never, false, "LblYSCastSteel", "Ff_yck", 47, true, 2},
    {"F_ywk", Real<&TVek::GetF_ywk, &TVek::SetF_ywk>(), G::Material, "N/mm²", 2, kMinStrength, kMaxStrength, C::RaiseToMin, N::Never, false, "LblYSSteelWeldedJoints", "Ff_ywk", 48, true, 3},
    {"Redf_ybk", Real<&TVek::GetRedf_ybk, &TVek::SetRedf_ybk>(), G::Material, "N/mm²", 2, kMinStrength, kMaxStrength, C::RaiseToMin, N::Never, false, "LblYSRedf_ybk", "Fredf_ybk", 49, false, 4},
    {"F_ytk", Real<&TVek::GetF_ytk, &TVek::SetF_ytk>(), G::Material, "N/mm²", 2, kMinStrength, kMaxStrength, C::RaiseToMin, N::Never, false, "LblYSF_ytk", "Ff_ytk", 50, false, 5},
    {"F_usk", Real<&TVek::GetF_usk, &TVek::SetF_usk>(), G::Material, "N/mm²", 2, kMinStrength, kMaxStrength, C::RaiseToMin, N::Never, false, "LblTSSteel", "Ff_usk", 51, true, 6},
    {"F_uck", Real<&TVek::GetF_uck, &TVek::SetF_uck>(), G::Material, "N/mm²", 2, kMinStrength, kMaxStrength, C::RaiseToMin, N::Never, false, "LblTSCastSteel", "Ff_uck", 52, true, 7},
    {"L_l", Real<&TVek::GetL_l, &TVek::SetL_l>(), G::Material, "mm", 0, 1, kMaxBearingLength, C::RaiseToMin, N::Never, false, "LblRTBL_l", "Fl_l", 53, true, 9},
    {"L_l_thrustBearingToFontEdge", Real<&TVek::GetL_l_thrustBearingToFontEdge, &TVek::SetL_l_thrustBearingToFontEdge>(), G::Material, "mm", 0, kMinThrustBearingToFrontEdge, kMaxBearingLength, C::RaiseToMin, N::Never, false, "LblFTBThrustBearingToFontEdge", "Fl_l_thrustBearingToFontEdge", 54, true, 8},
    {"ZLineStandard", Bool<&TVek::GetZLineStandard, &TVek::SetZLineStandard>(), G::Material, "", -1, 0, 0, C::None, N::Never, false, "LblZLine", "FZLineStandard", 55, true, 10},
    {"F_t_", Real<&TVek::GetF_t_, &TVek::SetF_t_>(), G::Material, "mm", 1, 0, kMaxWasherPlay, C::RaiseToMin, N::Never, false, "LblF_t_", "Ff_t_", 56, true, 12},
    {"G_t", Real<&TVek::GetG_t, &TVek::SetG_t>(), G::Material, "mm", 1, 0, kMaxWasherPlay, C::RaiseToMin, N::Never, false, "LblZLBacklash", "Fg_t", 57, true, 11},
    {"LVek", Sizes<&TVek::GetLVek, &TVek::SetLVek>(), G::Material, "mm", 0, 1, kMaxBearingLength, C::RaiseToMin, N::Never, false, "LblToleranceRangeAdjustmentScrew", "FLVek", 58, false, 13},
    {"Lws", Sizes<&TVek::GetLws, &TVek::SetLws>(), G::Material, "mm", 0, 1, kMaxBearingLength, C::RaiseToMin, N::Never, false, "LblWeldingSeamLength", "FLws", 59, false, 14},
    {"SpecialAnchor", Special<&TVek::GetSpecialAnchor, &TVek::SetSpecialAnchor>(), G::Anchor, "mm", 0, 0, kMaxSpecialAnchorValue, C::None, N::SpecialAnchor, false, "LblAnchorSpecialSize", "FSpecialAnchor", 60, true, -1},
    {"IsRebarNr", Bool<&TVek::GetIsRebarNr, &TVek::SetIsRebarNr>(), G::Anchor, "", -1, 0, 0, C::None, N::Never, false, "LblAnchorReinforcement", "FIsRebarNR", 65, true, -1},

};
// clang-format on

}  // namespace

// Member pointers to the special anchor's stored values, in one fixed order. A field absent here
// is neither NaN-checked, range-checked nor compared. IsSpecialAnchorChanged walks only the first
// kShapingSpecialAnchorValueCount entries, so moving a field across that boundary changes whether
// an edit counts as a change.
const std::array<double TVEKSpecialAnchor::*, kSpecialAnchorValueCount> kSpecialAnchorStoredFields{
    &TVEKSpecialAnchor::H,       &TVEKSpecialAnchor::B,     &TVEKSpecialAnchor::B2,
    &TVEKSpecialAnchor::T,       &TVEKSpecialAnchor::R,     &TVEKSpecialAnchor::C_nom_i,
    &TVEKSpecialAnchor::C_nom_e, &TVEKSpecialAnchor::Phi,   &TVEKSpecialAnchor::I,
    &TVEKSpecialAnchor::O,       &TVEKSpecialAnchor::D_con, &TVEKSpecialAnchor::El_con,
    &TVEKSpecialAnchor::A,       &TVEKSpecialAnchor::D_1,   &TVEKSpecialAnchor::A_Sp_S,
    &TVEKSpecialAnchor::D_w,     &TVEKSpecialAnchor::A_sp,  &TVEKSpecialAnchor::B_sp,
    &TVEKSpecialAnchor::A_tp,    &TVEKSpecialAnchor::T_tp,  &TVEKSpecialAnchor::D_s,
    &TVEKSpecialAnchor::S,       &TVEKSpecialAnchor::N_t,   &TVEKSpecialAnchor::H_t,
    &TVEKSpecialAnchor::B_t,     &TVEKSpecialAnchor::T_t,   &TVEKSpecialAnchor::G_t,
    &TVEKSpecialAnchor::C_t,     &TVEKSpecialAnchor::El_t,  &TVEKSpecialAnchor::L_t,
    &TVEKSpecialAnchor::S_t_t_t, &TVEKSpecialAnchor::D_L,   &TVEKSpecialAnchor::d_J,
    &TVEKSpecialAnchor::L_ws};

// The span views the static table, so it stays valid for the program's run. Every walk follows the
// row order, and so does the order of the results of MissingInputs and InputsOutOfRange.
std::span<const TVekInput> VekInputs() {
  return kInputs;
}

// Linear search with an exact, case-sensitive comparison of Name. It returns the first matching
// row, or nullptr for an unknown name, so callers must test the result before use.
const TVekInput* FindVekInput(std::string_view name) {
  const auto row = std::find_if(std::begin(kInputs), std::end(kInputs),
                                [name](const TVekInput& input) { return input.Name == name; });
  // &*row points into the static table, so the pointer outlives the call.
  return row == std::end(kInputs) ? nullptr : &*row;
}

// Gives the caption key of the panel section for a group, so a missing input can be shown under
// its section. The material group maps to a caption label rather than to an expander or tab key.
std::string_view GroupKey(TVekInputGroup group) {
  switch (group) {
    case TVekInputGroup::Anchor:
      return "ExpanderPSMAnchor";
    case TVekInputGroup::Wall:
      return "ExpanderPSMWall";
    case TVekInputGroup::Slab:
      return "ExpanderPSMCeilingWall";
    case TVekInputGroup::Fixtures:
      return "ExpanderPSMFixtures";
    case TVekInputGroup::Wind:
      return "TabItemWorkloadWind";
    case TVekInputGroup::Temperature:
      return "TabItemWorkloadTemperature";
    case TVekInputGroup::LiveLoads:
      return "TabItemWorkloadLiveLoad";
    case TVekInputGroup::Material:
      return "LblCharacteristicYieldStrength";
  }
  // Reached only for a value outside the listed enumerators, such as an integer cast to the
  // enumeration; callers then get an empty key.
  return {};
}

}  // namespace vek
