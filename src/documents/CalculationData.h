#pragma once

#include <string>

#include "engine/Vek.h"

// The member "calculation" of the document service's request: what the full calculation
// document shows beside the preformatted "args", as numbers, so that every proof can be
// recomputed from the paper. A foreign service ignores it; ours renders the full document
// from it. Compact JSON, version 1:
//   {"version": 1,
//    "decimalSeparator": "," or ".",      the separator the numbers are to be shown with
//    "result": {"passed", "maxUtilisationPercent" (null: no utilisation proof),
//               "decisiveKey", "decisiveTitle" (the engine's decisive proof, "" for none),
//               "geometryWarnings": [title, ...]},
//    "proofs": [{"key", "title", "geometry" (a geometry check),
//                "kind": "utilisation" | "comparison" | "notComputable",
//                "passed", "decisive", "utilisation" (ratio), "design", "resistance"
//                (N/mm², null when the proof names no strength), "existing", "operator",
//                "limit" (comparisons), "offsetMm" (0, 40, -40 or null)}, ...]
//               in the engine's order,
//    "forces": {"A"|"B"|"C": {"M_z_d", "M_y_d", "V_z_d", "V_y_d", "N_d"}} (kNm, kN, design),
//    "resistances": {"M_pl_z_d", "M_pl_y_d", "V_pl_z_d", "V_pl_y_d", "N_pl_d"},
//    "bearings": {"A_z_d_min", "A_z_d_max", "B_z_d_max", "B_x_d_max"} (kN),
//    "displacements": {"f_y_C", "f_z_C"} (mm, characteristic envelope × 1.1),
//    "actions": {"G_k", "W_pos_k", "W_neg_k", "F_T_k"} (kN, the whole panel; F_T_k per anchor),
//    "factors": {"gamma_G", "gamma_G_inf", "gamma_Q", "psi_0", "gamma_M", "gamma_S", "gamma_C",
//                "alpha_cc", "displacementFactor", "unitWeightConcrete" (kN/m³)} of the method,
//    "section": {key: value} the model table of the variant at the offset 0 as the engine
//               keys it (section values, resistances, geometry; mm, N/mm², kN, kNm),
//    "wind": {"procedure": "direct" | "freeStanding" | "buildingWall", "conservative",
//             "q_p", "area", "c_pe_pos", "c_pe_neg", "shelterFactor", "c_p_net": [A..D]},
//    "inputs": [{"name", "group", "caption", "unit", "decimals", "value" (number or null),
//                "text" (a value that is no number), "differsFromDefault" (a material or
//                tolerance value other than the program's default)}, ...]
//               every input the calculation takes, in the order of the input table,
//    "adminValues": true when a material or tolerance value differs from the defaults}
// Texts are in the current language. Numbers are JSON numbers; a value that is not a
// finite number is null.
namespace vek {

inline constexpr int kCalculationDataVersion = 1;

// The member's JSON text for the selected result R of the design case V (R with its proof
// table).
std::string CalculationDataJson(const TVek& vek, const TVEKResult& result);

}  // namespace vek
