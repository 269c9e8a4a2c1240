#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vek.h"
#include "engine/VekResult.h"

namespace vek {

// One proof of a variant as the engineer reads it: what was checked, against what, how
// far it is used and which offset of the anchor governs. Numbers stay numbers; the
// window only formats them.
struct TProofRow {
  std::string Key;
  std::string Title;  // in the current language
  bool IsGeometryCheck = false;
  // A utilisation proof (Value2 == 1): Utilisation is its ratio; otherwise a comparison
  // Existing Operator Limit.
  bool IsUtilisation = false;
  // False for a proof the engine could not compute ("!") and for a utilisation that is
  // no finite number; such a proof shows no numbers.
  bool IsComputable = true;
  double Utilisation = 0;         // ratio, 1.0 = 100 %
  double UtilisationPercent = 0;  // the same in percent
  // Design value (Value1 × Value4) against the resistance Value4, for the utilisation
  // proofs that name a resistance.
  std::optional<double> DesignValue;
  std::optional<double> Resistance;
  double Existing = 0;
  double Limit = 0;
  std::string Operator;
  bool IsProof = false;
  bool IsDecisive = false;
  // The offset of the anchor whose calculation produced the proof, mm (0, +40, −40).
  std::optional<double> OffsetMm;
};

// All proofs of one variant, in the order the calculation wrote them (the geometry
// checks last), with the variant's verdicts.
struct TVariantProofs {
  std::string Key;
  bool IsAllProof = false;
  bool IsWarning = false;
  double MaxWorkload = -1.0;  // percent
  std::string GeoWarningText;
  std::vector<TProofRow> Rows;
};

// The breakdown of a full result (one with its proof table); an empty result gives no rows.
TVariantProofs ProofBreakdown(const TVEKResult& result);

// The breakdown of one variant of the case's result table, calculated again by the engine
// (the case is left as it was). Empty (no key, no rows) for a key the table lacks or a
// case without results.
TVariantProofs VariantBreakdown(const TVek& vek, std::string_view key);

}  // namespace vek
