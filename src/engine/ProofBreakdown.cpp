/*
 * Turns a calculation result into rows for display. Each entry of the result's proof table becomes
 * one row, in table order, marked as a utilisation or a comparison, with its title in the current
 * language, whether it is decisive, and the anchor offset named by its label. An empty result
 * gives an empty breakdown, and a result without a proof table gives its verdicts but no rows.
 * VariantBreakdown first looks the key up in the engine's result table.
 */
#include "engine/ProofBreakdown.h"

#include <algorithm>
#include <cmath>

#include "language/Language.h"

namespace vek {

namespace {

// The offset Delta_B of the anchor's second and third calculation, mm.
constexpr double kDelta_B = 40.0;

// Maps the label in Value5 to the anchor offset: "n" gives 0, "p" +40 and "m" −40 mm; any other
// label gives no offset.
std::optional<double> OffsetOfLabel(std::string_view label) {
  if (label == "n") {
    return 0.0;
  }
  if (label == "p") {
    return kDelta_B;
  }
  if (label == "m") {
    return -kDelta_B;
  }
  return std::nullopt;
}

bool IsGeometryCheckKey(std::string_view key) {
  return std::find(kGeometryCheckKeys.begin(), kGeometryCheckKeys.end(), key) !=
         kGeometryCheckKeys.end();
}

TProofRow RowOf(const std::string& key, const TVEKProof& proof, const std::string& decisiveProof) {
  TProofRow row;
  row.Key = key;
  // A record the language tables give no title (a part of a summed proof) shows its key.
  const std::string title = Language().PrintL(key);
  row.Title = title == kTranslationNotFound ? key : title;
  row.IsGeometryCheck = IsGeometryCheckKey(key);
  // A row counts as a utilisation only when Value2 is exactly 1 and Value3 is false; for example,
  // Value1 0.85 shows as 85 %.
  row.IsUtilisation = proof.Value2 == 1.0 && !proof.Value3;
  row.Operator = proof.Operator;
  row.IsProof = proof.IsProof;
  row.IsDecisive = key == decisiveProof;
  row.OffsetMm = OffsetOfLabel(proof.Value5);
  // "!" marks a proof the engine could not compute: the row keeps its flags and title but carries
  // no numbers.
  if (proof.Operator == "!") {
    row.IsComputable = false;
    return row;
  }
  if (row.IsUtilisation) {
    row.Utilisation = proof.Value1;
    row.UtilisationPercent = proof.Value1 * 100.0;
    row.IsComputable = std::isfinite(proof.Value1);
    // Design value and resistance are set only for a finite, non-zero Value4; for example, Value1
    // 0.5 and Value4 200 give a design value of 100.
    if (row.IsComputable && std::isfinite(proof.Value4) && proof.Value4 != 0) {
      row.DesignValue = proof.Value1 * proof.Value4;
      row.Resistance = proof.Value4;
    }
  } else {
    row.Existing = proof.Value1;
    row.Limit = proof.Value2;
    row.IsComputable = std::isfinite(proof.Value1) && std::isfinite(proof.Value2);
  }
  return row;
}

}  // namespace

TVariantProofs ProofBreakdown(const TVEKResult& result) {
  TVariantProofs breakdown;
  if (TVek::IsVEKResultEmpty(result)) {
    return breakdown;
  }
  breakdown.Key = result.Description;
  breakdown.IsAllProof = result.IsAllProof;
  breakdown.IsWarning = result.IsWarning;
  breakdown.MaxWorkload = result.MaxWorkload;
  breakdown.GeoWarningText = GeoWarningText(result.GeoWarning);
  // With no proof table, the verdicts are kept but the breakdown has no rows.
  if (result.ProofDB == nullptr) {
    return breakdown;
  }
  for (const auto& [key, proof] : *result.ProofDB) {
    breakdown.Rows.push_back(RowOf(key, proof, result.DecisiveProof));
  }
  return breakdown;
}

TVariantProofs VariantBreakdown(const TVek& vek, std::string_view key) {
  const TVEKResultTable* table = vek.GetVEKModelResultDB();
  if (table == nullptr || !table->Contains(key)) {
    return {};
  }
  TVariantProofs breakdown = ProofBreakdown(vek.GetVariantResult(key));
  // The requested key replaces the result's description as the breakdown's key.
  breakdown.Key = std::string(key);
  return breakdown;
}

}  // namespace vek
