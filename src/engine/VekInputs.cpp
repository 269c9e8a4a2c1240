// Construction, defaults and the input setters of a design case. A setter marks earlier
// results stale (ResetCalculated) when the value really changes; the inputs that only
// steer the search or feed no calculation step store without that.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Vek.h"
#include "engine/VekInputTable.h"

namespace vek {

namespace {

// Marks an unset real. L, q_p, the wind-geometry lengths and an unset concrete grade start as or
// become this value, and IsRealChanged treats it specially.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A stored NaN counts as a change, whatever the new value.
bool IsRealChanged(double stored, double value) {
  // Any write over a stored NaN counts as a change, and so does writing NaN, since NaN never
  // compares equal. Only an equal number over a number, such as 30 over 30, keeps the results; 25
  // over 30 marks them stale.
  return std::isnan(stored) || stored != value;
}

// Standard lengths of the adjusting screw and of the weld seam, sizes 1 to 8.
constexpr TVEKL kDefaultLVek{{50, 50, 55, 60, 70, 70, 80, 80}};
// Index 0 holds size 1 and index 7 holds size 8, matching the TVEKL layout of FLVek and FLws.
constexpr TVEKL kDefaultLws{{29, 33, 35, 45, 47, 62, 48, 46}};

}  // namespace

TVek::TVek() : TVek(1) {}

// InitDefaults runs before SetModel, so the chosen size survives the defaults. SetModel turns an
// invalid size into 1, so TVek(0) and TVek(12) both give size 1.
TVek::TVek(int model) {
  InitDefaults();
  SetModel(model);
}

// Copies only the inputs whose table row has Copied set, and copies them through CopyVekInput and
// thus the setters. Normalisation such as the size fallback or the upper-casing of the building
// area applies again to the copy.
TVek::TVek(const TVek& vek) {
  InitDefaults();
  SetModel(vek.GetModel());
  // Results, tables, state and offset stay behind, and so do the values that follow the
  // settings of the program run (the table says which).
  for (const TVekInput& input : VekInputs()) {
    if (input.Copied) {
      CopyVekInput(input, vek, *this);
    }
  }
}

// Brings the case back to an uncalculated state (DEFAULT, RUN, empty result table) and sets every
// input default. FModel is left to the caller, which is why both constructors call SetModel
// afterwards.
void TVek::InitDefaults() {
  FState = TVEKState::DEFAULT;
  FControl = TVEKControl::RUN;
  FVekModelResultDB.Clear();
  FModelAutomatic = true;
  FModelLengthMethod = TVEKModelLength::AUTOMATIC_MODEL_LENGTH;
  FModelSpecialLength = 500;

  // Wall panel
  Ff_ck = 30;
  Fh_br = 1000;
  Fl_br = 2500;
  Ff = 125;
  Fl_0 = 1500;
  Fx = 200;
  Fe_ = 150;
  // Anchor choice
  FL = kNaN;
  FModalityAdjustable = false;
  FAnchorVersion = TVEKAnchorVersion::NORMAL;
  FIsRebarNR = false;
  FDelta_B = 0;
  FDeltaBStr.clear();
  // Slab and fastener
  Fh_1 = 160;
  Ff_ck_CeilingTile = 20;
  FAnchoringBaseCrackedConcrete = true;
  FFixturesSpecialScrews = true;
  FFixturesStainlessSteel = true;
  // Wind
  FW_international = true;
  FW_p = 1.12;
  FW_n = 0.8;
  FWindZone = TVEKWindZone::UNSET_WZ;
  FRegion = TVEKRegion::UNSET_REGION;
  FBuildingHeight = TVEKBuildingHeight::UNSET_BUILDING_HEIGHT;
  Fq_p = kNaN;
  FDetached = true;
  FConservativeAssumptionDetached = true;
  Fx_w = kNaN;
  Fh_w = kNaN;
  Fh_g = kNaN;
  FConservativeAssumptionNotDetached = true;
  FBuilding_h = kNaN;
  FBuilding_d = kNaN;
  // SetBuildingArea upper-cases a to z, so a lower-case 'z' can only come from here.
  // SetBuildingArea(u'z') stores 'Z' instead.
  FBuildingArea = u'z';  // stored as is: no area selected
  // Temperature and live loads
  FDelta_T = 70;
  FH_1k = 0;
  Fa_1z = 0;
  FH_2k = 0;
  Fa_2z = 0;
  FV_1k = 0;
  Fa_1y = 0;
  FV_2k = 0;
  Fa_2y = 0;

  FAssigned.clear();
  // The empty result, recognisable by Model == -1.
  FSelectedVEKResult = EmptyVEKResult();

  // Material and tolerance values
  Ff_yk = 500;
  Ff_ytk = 220;
  Ff_ysk = 530;
  Ff_yck = 450;
  // Derived once here: min(220, 530) = 220. A later SetF_ytk or SetF_ysk does not recompute it.
  Ff_ywk = std::min(Ff_ytk, Ff_ysk);
  Ff_usk = 600;
  Ff_uk = 550;
  Ff_uck = 650;
  Fredf_ybk = 210;
  // Stored doubled. GetL_l answers 80 / 2 = 40, and SetL_l doubles again.
  Fl_l = 2 * 40.0;
  FL_l_thrustBearingToFontEdge = 50;
  FZLineStandard = true;
  Fg_t = 0.5;
  Ff_t_ = 1.0;
  FLVek = kDefaultLVek;
  FLws = kDefaultLws;

  FIsValueDBCalculated = false;
  FIsVigoursMXCalculated = false;
  FIsCalculateDB = false;
  FMinOkSize = 0;
  FMinOkLength = 0;
  // Written directly, without ResetCalculated.
  SetDefaultSpecialAnchor();
}

// Clears only the flags that tie earlier results to the inputs. The state, the result table and
// the selection are cleared by SetState on an EDIT signal.
void TVek::ResetCalculated() {
  FIsValueDBCalculated = false;
  FIsVigoursMXCalculated = false;
  FIsLoadingMXCalculated = false;
  FIsMaxMinLoading = false;
  FIsCalculateDB = false;
}

// The comparison must come before the assignment; afterwards the field would always equal the
// value and nothing would be marked stale.
void TVek::StoreStaleReal(double& field, double value) {
  if (IsRealChanged(field, value)) {
    ResetCalculated();
  }
  field = value;
}

void TVek::SetH_br(double value) {
  StoreStaleReal(Fh_br, value);
}
void TVek::SetL_br(double value) {
  StoreStaleReal(Fl_br, value);
}
void TVek::SetF(double value) {
  StoreStaleReal(Ff, value);
}
void TVek::SetL_0(double value) {
  StoreStaleReal(Fl_0, value);
}
void TVek::SetX(double value) {
  StoreStaleReal(Fx, value);
}
void TVek::SetE_(double value) {
  StoreStaleReal(Fe_, value);
}
void TVek::SetH1(double value) {
  StoreStaleReal(Fh_1, value);
}
void TVek::SetModelSpecialLength(double value) {
  StoreStaleReal(FModelSpecialLength, value);
}
void TVek::SetW_p(double value) {
  StoreStaleReal(FW_p, value);
}
void TVek::SetW_n(double value) {
  StoreStaleReal(FW_n, value);
}
void TVek::SetQ_p(double value) {
  StoreStaleReal(Fq_p, value);
}
void TVek::SetDelta_T(double value) {
  StoreStaleReal(FDelta_T, value);
}
void TVek::SetH_1k(double value) {
  StoreStaleReal(FH_1k, value);
}
void TVek::SetA_1z(double value) {
  StoreStaleReal(Fa_1z, value);
}
void TVek::SetH_2k(double value) {
  StoreStaleReal(FH_2k, value);
}
void TVek::SetA_2z(double value) {
  StoreStaleReal(Fa_2z, value);
}
void TVek::SetV_1k(double value) {
  StoreStaleReal(FV_1k, value);
}
void TVek::SetA_1y(double value) {
  StoreStaleReal(Fa_1y, value);
}
void TVek::SetV_2k(double value) {
  StoreStaleReal(FV_2k, value);
}
void TVek::SetA_2y(double value) {
  StoreStaleReal(Fa_2y, value);
}
void TVek::SetF_yk(double value) {
  StoreStaleReal(Ff_yk, value);
}
void TVek::SetF_ysk(double value) {
  StoreStaleReal(Ff_ysk, value);
}
void TVek::SetF_yck(double value) {
  StoreStaleReal(Ff_yck, value);
}
void TVek::SetF_ywk(double value) {
  StoreStaleReal(Ff_ywk, value);
}
void TVek::SetF_usk(double value) {
  StoreStaleReal(Ff_usk, value);
}
void TVek::SetF_uck(double value) {
  StoreStaleReal(Ff_uck, value);
}
void TVek::SetRedf_ybk(double value) {
  StoreStaleReal(Fredf_ybk, value);
}
void TVek::SetF_ytk(double value) {
  StoreStaleReal(Ff_ytk, value);
}
void TVek::SetL_l_thrustBearingToFontEdge(double value) {
  StoreStaleReal(FL_l_thrustBearingToFontEdge, value);
}
void TVek::SetG_t(double value) {
  StoreStaleReal(Fg_t, value);
}
void TVek::SetF_t_(double value) {
  StoreStaleReal(Ff_t_, value);
}

// Booleans and enumerations go through StoreStale; the NaN rule of StoreStaleReal concerns reals
// only.
void TVek::SetModelAutomatic(bool value) {
  StoreStale(FModelAutomatic, value);
}
void TVek::SetModalityAdjustable(bool value) {
  StoreStale(FModalityAdjustable, value);
}
void TVek::SetIsRebarNr(bool value) {
  StoreStale(FIsRebarNR, value);
}
void TVek::SetW_International(bool value) {
  StoreStale(FW_international, value);
}
void TVek::SetWindZone(TVEKWindZone value) {
  StoreStale(FWindZone, value);
}
void TVek::SetRegion(TVEKRegion value) {
  StoreStale(FRegion, value);
}
void TVek::SetBuildingHeight(TVEKBuildingHeight value) {
  StoreStale(FBuildingHeight, value);
}
void TVek::SetZLineStandard(bool value) {
  StoreStale(FZLineStandard, value);
}

// The search writes L and Delta_B many times per run; the others steer the search or
// belong to the hidden slab, fastener and wind-geometry inputs.
void TVek::SetL(double value) {
  FL = value;
}
void TVek::SetModelLengthMethod(TVEKModelLength value) {
  FModelLengthMethod = value;
}
void TVek::SetAnchorVersion(TVEKAnchorVersion value) {
  FAnchorVersion = value;
}
void TVek::SetDetached(bool value) {
  FDetached = value;
}
void TVek::SetX_w(double value) {
  Fx_w = value;
}
void TVek::SetH_w(double value) {
  Fh_w = value;
}
void TVek::SetH_g(double value) {
  Fh_g = value;
}
void TVek::SetBuilding_h(double value) {
  FBuilding_h = value;
}
void TVek::SetBuilding_d(double value) {
  FBuilding_d = value;
}
void TVek::SetConservativeAssumptionDetached(bool value) {
  FConservativeAssumptionDetached = value;
}
void TVek::SetConservativeAssumptionNotDetached(bool value) {
  FConservativeAssumptionNotDetached = value;
}
void TVek::SetAnchoringBaseCrackedConcrete(bool value) {
  FAnchoringBaseCrackedConcrete = value;
}
void TVek::SetFixturesSpecialScrews(bool value) {
  FFixturesSpecialScrews = value;
}
void TVek::SetFixturesStainlessSteel(bool value) {
  FFixturesStainlessSteel = value;
}

// The whole number is widened to a real, so SetF_ck(30) stores 30.0. It marks results stale after
// an unset grade, because the stored value was NaN.
void TVek::SetF_ck(std::int8_t value) {
  StoreStaleReal(Ff_ck, value);
}

// Always marks results stale, because the NaN written never equals what is stored.
void TVek::UnsetF_ck() {
  StoreStaleReal(Ff_ck, kNaN);
}

// Stored like the other hidden slab inputs: no reset of calculated results.
void TVek::SetF_ck_CeilingTile(std::int8_t value) {
  Ff_ck_CeilingTile = value;
}

void TVek::UnsetF_ck_CeilingTile() {
  Ff_ck_CeilingTile = kNaN;
}

// Example: with FModel 1, SetModel(0) marks results stale because 1 != 0, then stores 1 again.
void TVek::SetModel(int value) {
  // The comparison is with the argument, before an invalid size falls back to 1.
  if (FModel != value) {
    ResetCalculated();
  }
  FModel = (value <= 0 || value > 9) ? 1 : value;
}

void TVek::SetSpecialAnchor(const TVEKSpecialAnchor& value) {
  // Results are marked stale only when IsSpecialAnchorChanged reports a difference between the
  // stored and the new record.
  if (IsSpecialAnchorChanged(FSpecialAnchor, value)) {
    ResetCalculated();
  }
  FSpecialAnchor = value;
}

// Only the offsets 0, 40 and -40 have a letter ("n", "p", "m"). Any other value, such as 20,
// leaves FDeltaBStr as it was.
void TVek::SetDelta_B(double value) {
  FDelta_B = value;
  if (value == 0) {
    FDeltaBStr = "n";
  } else if (value == 40) {
    FDeltaBStr = "p";
  } else if (value == -40) {
    FDeltaBStr = "m";
  }
}

void TVek::SetBuildingArea(char16_t value) {
  // 'c' becomes 'c' - 'a' + 'A' = 'C'. Upper-case letters and other characters are stored
  // unchanged.
  FBuildingArea =
      (value >= u'a' && value <= u'z') ? static_cast<char16_t>(value - u'a' + u'A') : value;
}

double TVek::GetL_l() const {
  // Halves the doubled stored value: 80 gives 40.
  return Fl_l == 0 ? 0 : Fl_l / 2;
}

void TVek::SetL_l(double value) {
  // The doubled value is compared, so SetL_l(40) over a stored 80 keeps the results.
  StoreStaleReal(Fl_l, 2 * value);
}

void TVek::SetLVek(const TVEKL& value) {
  // Resets without comparing the eight entries, so writing the same lengths still marks results
  // stale.
  ResetCalculated();
  FLVek = value;
}

void TVek::SetLws(const TVEKL& value) {
  ResetCalculated();
  FLws = value;
}

void TVek::SetDefaultSpecialAnchor() {
  FSpecialAnchor = TVEKSpecialAnchor{};
}

}  // namespace vek
