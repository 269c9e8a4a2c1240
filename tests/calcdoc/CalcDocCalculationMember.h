/*
 * Builds the JSON of the "calculation" member as a test fixture. A table of proof specs becomes
 * the "proofs" array, and fixed blocks for forces, resistances, bearings, factors, section, wind
 * and inputs are added around it. adjustable decides whether the adjustment-screw proof is
 * present, german picks titles and the decimal separator, failing makes 4.2 and the length check
 * fail, and wind sets the procedure-dependent wind members.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace vek::test {

// Kind is "utilisation", "comparison" or "notComputable"; Offset becomes "offsetMm"; a proof
// passes unless Passed is cleared.
struct TCalcProofSpec {
  std::string Key, Title, Kind;
  double Utilisation = 0;  // ratio (utilisation) or existing value (comparison)
  double Limit = 0;
  bool Passed = true;
  double Offset = 0;
};

// The member "calculation" as the program sends it for a size-7 anchor whose decisive proof
// is 6.3.2 at 30.86 % while 3.1.3 reads 0.24; `failing` lets 4.2 fail and adds the geometry
// warning of the anchor's length. `wind` names the procedure.
inline nlohmann::json CalcDocCalculation(bool adjustable, bool german, bool failing = false,
                                         const std::string& wind = "direct") {
  using json = nlohmann::json;
  // Returns the German or the English title, depending on german.
  const auto title = [german](const char* de, const char* en) { return german ? de : en; };
  std::vector<TCalcProofSpec> proofs = {
      {"3.1.1_structural_safety_posA",
       title("Tragsicherheit: Stelle A", "Structural safety: Location A"), "utilisation", 0.21},
      {"3.1.2_structural_safety_posB",
       title("Tragsicherheit: Stelle B", "Structural safety: Location B"), "utilisation", 0.18},
      {"3.1.3_structural_safety_posC",
       title("Tragsicherheit: Stelle C", "Structural safety: Location C"), "utilisation", 0.24},
      {"3.3.1_buckling_1",
       title("Beulsicherheit: vorh (b/t) Steg", "Buckling: available (b/t) web"), "comparison",
       12.5, 30.2},
      {"4.1_reinforcement", title("Bewehrung", "Reinforcement"), "utilisation", 0.15},
      {"4.2_concrete", title("Stelle C, Beton", "Location C, Concrete"), "utilisation",
       failing ? 1.12 : 0.2, 0, !failing, 40},
      {"5.2.1_web_1", title("Stelle A, Steg, Schlankheit", "Location A, web, slenderness"),
       "comparison", 21.0, 35.0},
      {"6.3.1_x_direction_variant_2",
       title("Stelle B, Lochleibung x-Richtung", "Location B, Bearing x direction"), "utilisation",
       0.1},
      {"6.3.2_y_direction_variant_2",
       title("Stelle B, Lochleibung y-Richtung", "Location B, Bearing y direction"), "utilisation",
       0.3086, 0, true, -40},
      {"5.5_local_load_introduction_5",
       title("Stelle A, Verstellschraube, Knicken", "Location A, Adjustment screw, buckling"),
       "notComputable"},
      {"length", title("Länge VEK", "Length VEK"), "comparison", 950, 900, !failing},
  };
  // Erases by position: index 9 is the adjustment-screw buckling proof, so inserting or reordering
  // entries above it would erase a different proof.
  if (!adjustable) {
    proofs.erase(proofs.begin() + 9);
  }
  json list = json::array();
  for (const TCalcProofSpec& p : proofs) {
    // Only utilisation proofs carry utilisation, design and resistance, and they get existing 0
    // with limit 1. Other proofs get null there and carry their value as "existing" against their
    // own limit. Example: 6.3.2 at 0.3086 gives design 0.3086·235 = 72.521 and resistance 235.
    const bool utilisation = p.Kind == "utilisation";
    // "geometry" is true only for the length entry, and "decisive" only for 6.3.2 when not
    // failing, so a failing fixture marks no proof as decisive. "operator" is "!" for
    // notComputable, otherwise "<=".
    list.push_back({{"key", p.Key},
                    {"title", p.Title},
                    {"geometry", p.Key == "length"},
                    {"kind", p.Kind},
                    {"passed", p.Passed},
                    {"decisive", p.Key == "6.3.2_y_direction_variant_2" && !failing},
                    {"utilisation", utilisation ? json(p.Utilisation) : json(nullptr)},
                    {"design", utilisation ? json(p.Utilisation * 235) : json(nullptr)},
                    {"resistance", utilisation ? json(235.0) : json(nullptr)},
                    {"existing", utilisation ? 0.0 : p.Utilisation},
                    {"operator", p.Kind == "notComputable" ? "!" : "<="},
                    {"limit", utilisation ? 1.0 : p.Limit},
                    {"offsetMm", p.Offset}});
  }
  // A single forces object is reused for locations A, B and C.
  const json forces = {
      {"M_z_d", 2.994}, {"M_y_d", 0.5}, {"V_z_d", 9.004}, {"V_y_d", 1.25}, {"N_d", -0.31}};
  json inputs = json::array();
  // Each tuple gives name, value, unit and decimals; only F_yk is in group "Material" and is the
  // only input flagged as differing from its default.
  for (const auto& [name, value, unit, decimals] :
       {std::tuple{"H_br", 1200.0, "mm", 0}, std::tuple{"L_br", 2400.0, "mm", 0},
        std::tuple{"F", 160.0, "mm", 0}, std::tuple{"W_p", 1.12, "kN/m²", 2},
        std::tuple{"W_n", 0.8, "kN/m²", 2}, std::tuple{"Delta_T", 30.0, "K", 1},
        std::tuple{"H_1k", 0.5, "kN/m", 2}, std::tuple{"H_2k", 0.0, "kN/m", 2},
        std::tuple{"V_1k", 1.0, "kN/m", 2}, std::tuple{"V_2k", 0.06, "kN/m", 2},
        std::tuple{"F_yk", 480.0, "N/mm²", 2}}) {
    inputs.push_back({{"name", name},
                      {"group", std::string(name) == "F_yk" ? "Material" : "Brüstung"},
                      {"caption", std::string("Eingabe ") + name},
                      {"unit", unit},
                      {"decimals", decimals},
                      {"value", value},
                      {"differsFromDefault", std::string(name) == "F_yk"}});
  }
  // The result block follows failing: passed false, 112.0 % and 4.2 as decisive, with the length
  // title as the only geometry warning; otherwise 30.86 % at 6.3.2 with no warnings. q_p is null
  // for the "direct" procedure, and area is "A" only for "buildingWall".
  return {{"version", 1},
          {"decimalSeparator", german ? "," : "."},
          {"result",
           {{"passed", !failing},
            {"maxUtilisationPercent", failing ? 112.0 : 30.86},
            {"decisiveKey", failing ? "4.2_concrete" : "6.3.2_y_direction_variant_2"},
            {"decisiveTitle", failing ? title("Stelle C, Beton", "Location C, Concrete")
                                      : title("Stelle B, Lochleibung y-Richtung",
                                              "Location B, Bearing y direction")},
            {"geometryWarnings",
             failing ? json::array({title("Länge VEK", "Length VEK")}) : json::array()}}},
          {"proofs", list},
          {"forces", {{"A", forces}, {"B", forces}, {"C", forces}}},
          {"resistances",
           {{"M_pl_z_d", 3.0},
            {"M_pl_y_d", 9.0},
            {"V_pl_z_d", 18.0},
            {"V_pl_y_d", 9.5},
            {"N_pl_d", 31.0}}},
          {"bearings",
           {{"A_z_d_min", 1.5}, {"A_z_d_max", 13.25}, {"B_z_d_max", 5.43}, {"B_x_d_max", 1.02}}},
          {"displacements", {{"f_y_C", 0.57}, {"f_z_C", 0.31}}},
          {"actions", {{"G_k", 11.52}, {"W_pos_k", 3.23}, {"W_neg_k", -2.3}, {"F_T_k", 0.84}}},
          {"factors",
           {{"gamma_G", 1.35},
            {"gamma_G_inf", 0.9},
            {"gamma_Q", 1.5},
            {"psi_0", 0.9},
            {"gamma_M", 1.1},
            {"gamma_S", 1.15},
            {"gamma_C", 1.5},
            {"alpha_cc", 0.85},
            {"displacementFactor", 1.1},
            {"unitWeightConcrete", 25.0}}},
          {"section", {{"A", 1234.4}, {"I_y", 2345678.0}, {"M_plyd", 9.0}, {"t", 6.0}}},
          {"wind",
           {{"procedure", wind},
            {"conservative", false},
            {"q_p", wind == "direct" ? json(nullptr) : json(0.65)},
            {"area", wind == "buildingWall" ? "A" : ""},
            {"c_pe_pos", 1.0},
            {"c_pe_neg", -1.4},
            {"shelterFactor", 0.8},
            {"c_p_net", {2.72, 1.84, 1.44, 0.96}}}},
          {"inputs", inputs},
          {"adminValues", true}};
}

}  // namespace vek::test
