#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/KeyTable.h"
#include "engine/VekTypes.h"

namespace vek {

// One check of a calculated variant. A utilisation proof has Value2 == 1.0, Value3 false,
// Operator "<=" and IsProof == (Value1 <= 1); only those count for the maximum utilisation.
struct TVEKProof {
  bool IsProof = false;
  double Value1 = 0;
  double Value2 = 0;
  bool Value3 = false;
  double Value4 = 0;
  std::string Value5;    // offset variant that produced it: "n", "p" or "m"
  std::string Operator;  // "<=", ">=", ">" or "!" (not computable)
};

using TVEKProofTable = TKeyTable<TVEKProof>;
// Results share the proof table of the calculation that made them; it lives as long as
// any result refers to it.
using TVEKProofTableRef = std::shared_ptr<TVEKProofTable>;

// The geometry checks; a failed one raises a warning but does not fail the variant.
inline constexpr std::array<std::string_view, 4> kGeometryCheckKeys = {"thickness", "height",
                                                                       "length", "adjust"};

// The failed geometry checks of a variant, in the order its proof table met them, kept
// as codes (a check's position in kGeometryCheckKeys plus one, four bits each, first in
// the lowest bits) so that a result does not depend on the language active when it was
// calculated. GeoWarningText turns them into text.
class TGeoWarnings {
 public:
  // Appends the check at this position of kGeometryCheckKeys.
  void Add(std::size_t check) {
    if (FCount < kGeometryCheckKeys.size()) {
      FCodes |= static_cast<std::uint16_t>((check + 1) << (kCodeBits * FCount++));
    }
  }
  bool Empty() const { return FCount == 0; }
  std::size_t Count() const { return FCount; }
  // The proof key of the i-th failed check.
  std::string_view Key(std::size_t i) const {
    return kGeometryCheckKeys[((FCodes >> (kCodeBits * i)) & kCodeMask) - 1];
  }
  friend bool operator==(const TGeoWarnings&, const TGeoWarnings&) = default;

 private:
  static constexpr unsigned kCodeBits = 4;
  static constexpr unsigned kCodeMask = 0xF;
  std::uint16_t FCodes = 0;
  std::uint8_t FCount = 0;
};

// One calculated variant of size and length. A default-constructed record is the empty
// result (Model == -1).
struct TVEKResult {
  std::string Description;
  int Model = -1;
  std::string ModelAlias;
  double Length = -1.0;
  TVEKModelLength VekModelLengthMethod = TVEKModelLength::AUTOMATIC_MODEL_LENGTH;
  double MaxWorkload = -1.0;  // percent
  std::string DecisiveProof;
  TGeoWarnings GeoWarning;
  bool IsWarning = false;
  bool IsAllProof = false;
  bool IsWorkloadCalculate = false;
  TVEKAnchorVersion AnchorVersion = TVEKAnchorVersion::UNSET_ANCHOR_VERSION;
  bool IsModalityAdjustable = false;
  bool IsSpecialScrew = false;
  bool IsStainlessSteel = false;
  bool CeilingTile_CrackedConcrete = false;
  double CeilingTile_F_ck = 0;
  double MinStructuralSafety = 0;
  double E_ = 0;
  double H_1 = 0;
  double C_1 = 0;
  double D_1 = 0;
  double D_s = 0;
  double Gk = 0;
  double Wpos_k = 0;
  double Wneg_k = 0;
  double FT_k = 0;
  double F_y_k_C = 0;
  double F_z_k_C = 0;
  TVEKProofTableRef ProofDB;
  TVEKBuildingHeight BuildingHeight = TVEKBuildingHeight::UNSET_BUILDING_HEIGHT;
  TVEKWindZone WindZone = TVEKWindZone::UNSET_WZ;
  TVEKRegion Region = TVEKRegion::UNSET_REGION;
  double MaxFd_B_z_d = 0;
  double MaxFd_B_x_d = 0;
  double M_plyd = 0;
  double M_plzd = 0;
  double V_plyd = 0;
  double V_plzd = 0;
  double N_pld = 0;
  double N_dA = 0;
  double N_dB = 0;
  double N_dC = 0;
  double V_zdA = 0;
  double V_ydA = 0;
  double V_zdB = 0;
  double V_ydB = 0;
  double V_zdC = 0;
  double V_ydC = 0;
  double M_zdA = 0;
  double M_ydA = 0;
  double M_zdB = 0;
  double M_ydB = 0;
  double M_zdC = 0;
  double M_ydC = 0;
  double A_zd_min = 0;
  double A_zd_max = 0;
  double A_zd_abs_max = 0;
  double B_zd_min = 0;
  double B_zd_max = 0;
  double B_zd_abs_max = 0;
  double B_xd_min = 0;
  double B_xd_max = 0;
  double B_xd_abs_max = 0;
  double B_yd_min = 0;
  double B_yd_max = 0;
  double B_yd_abs_max = 0;
  double cnom_i = 0;
  double cnom_e = 0;
  double t_e = 0;
  double phi = 0;
  double l_con = 0;
  std::string reinf;
  double h_vek = 0;
  double b_vek = 0;
  std::string CompSign;
};

// Where the search calculated a variant: size, length and length method of its step, so
// that the variant's full result can be calculated again.
struct TVEKVariantStep {
  int Model = -1;
  double Length = -1.0;
  TVEKModelLength LengthMethod = TVEKModelLength::AUTOMATIC_MODEL_LENGTH;
};

// One variant as the result table keeps it: what the result selection, the default choice
// and the search read, a tenth of the full record. The full record with its proof table is
// calculated again when it is asked for (TVek::GetVariantResult).
struct TVEKVariant {
  int Model = -1;
  double Length = -1.0;
  double MaxWorkload = -1.0;  // percent
  // Key of the decisive proof, shared by all variants and alive as long as the program.
  std::string_view DecisiveProof;
  TGeoWarnings GeoWarning;
  bool IsWarning = false;
  bool IsAllProof = false;
  double A_zd_max = 0;
  double B_zd_max = 0;
  double B_xd_max = 0;
  TVEKVariantStep Step;
};

// The record the result table keeps of a full result calculated at this step.
TVEKVariant CompactVariant(const TVEKResult& result, const TVEKVariantStep& step);

using TVEKResultTable = TKeyTable<TVEKVariant>;

// Calculation state of a design case; the ordinals are stored elsewhere.
enum class TVEKState : std::uint8_t { DEFAULT = 0, CALCULATED = 1, ASSIGNED = 2 };
enum class TVEKSignal : std::uint8_t { EDIT = 0, CALC = 1, ASSIGN = 2, RESET_AS = 3 };
enum class TVEKControl : std::uint8_t { RUN = 0, STOP = 1 };

// Key of a variant in the result table and the project file, e.g.
// "VEK – NJ – 3 – 450 – 20.5" (en dashes); length and gap in the shortest general form,
// always with a point, so that a key does not depend on the regional settings.
std::string FormatVariantDescription(TVEKAnchorVersion version, bool adjustable,
                                     const std::string& modelAlias, double length, double gap);

// The key as it is shown: the decimal point of its length and gap replaced by the
// separator ("VEK – NJ – 3 – 450 – 20,5").
std::string ShownVariantKey(std::string_view key, std::string_view decimalSeparator);
// The same with the separator of the current regional settings.
std::string ShownVariantKey(std::string_view key);
// The key of a shown or stored key text whatever decimal separator it was written with:
// the separator between the digits of length and gap becomes a point. Other texts are
// answered unchanged.
std::string VariantKeyOf(std::string_view text);

// The texts of the failed geometry checks in the current language, each preceded by one
// blank (" Length VEK").
std::string GeoWarningText(const TGeoWarnings& warnings);

}  // namespace vek
