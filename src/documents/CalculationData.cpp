/*
 * Turns one variant's input and result into a compact JSON text. The text holds the result
 * summary, one row per proof, the forces at A, B and C, the resistances, bearings, displacements
 * and actions, the partial factors, the model table, the wind basis and the shown inputs. All of
 * it goes through one TJsonWriter, which places the commas itself, so every value must come right
 * after its Key and every Open needs a matching Close. The last member, adminValues, says whether
 * any material input differs from a default-constructed TVek.
 */
#include "documents/CalculationData.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <variant>

#include "core/RegionalSettings.h"
#include "documents/RenderServiceData.h"
#include "engine/DesignConstants.h"
#include "engine/LoadCombinations.h"
#include "engine/ProofBreakdown.h"
#include "engine/VekInputTable.h"
#include "language/Language.h"

namespace vek {

namespace {

// Joins several lambdas into one visitor, so that std::visit in InputValue can pick the lambda
// that matches the kind of access the input has.
template <class... TVisitors>
struct TOverloaded : TVisitors... {
  using TVisitors::operator()...;
};

// Writes compact JSON members one after another; the caller opens and closes the brackets.
class TJsonWriter {
 public:
  // Only a reference to out is kept, so out must outlive the writer.
  explicit TJsonWriter(std::string& out) : FOut(out) {}

  // After the quoted name and the colon, FAfterKey keeps the next value from writing a comma.
  // Returning *this lets the value follow in the same expression.
  TJsonWriter& Key(std::string_view name) {
    Separate();
    AppendServiceJsonString(FOut, name);
    FOut += ':';
    FAfterKey = true;
    return *this;
  }
  // JSON has no NaN or infinity, so any value that is not finite becomes null. Callers pass NAN on
  // purpose to mean "no value".
  void Number(double value) {
    Separate();
    if (!std::isfinite(value)) {
      FOut += "null";
      return;
    }
    char buffer[32];
    // to_chars ignores the locale and writes the shortest form that reads back as the same double,
    // so 0.1 comes out as "0.1". 32 bytes hold any double in this form.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    FOut.append(buffer, error == std::errc() ? end : buffer);
  }
  void Optional(const std::optional<double>& value) {
    if (value) {
      Number(*value);
    } else {
      Null();
    }
  }
  void Text(std::string_view text) {
    Separate();
    AppendServiceJsonString(FOut, text);
  }
  void Bool(bool value) {
    Separate();
    FOut += value ? "true" : "false";
  }
  void Null() {
    Separate();
    FOut += "null";
  }
  // Separate runs before the bracket, so a container that follows a key gets no comma. FFirst then
  // keeps the container's first member from getting one.
  void Open(char bracket) {
    Separate();
    FOut += bracket;
    FFirst = true;
  }
  // Setting FFirst to false makes the next sibling after this container write its comma.
  void Close(char bracket) {
    FOut += bracket;
    FFirst = false;
  }

 private:
  // Traced for {"a":1,"b":2}: Open('{') sets FFirst. Key("a") writes no comma and clears FFirst.
  // Number(1) follows a key and writes none. Key("b") writes the comma.
  void Separate() {
    if (FAfterKey) {
      FAfterKey = false;
      return;
    }
    if (!FFirst) {
      FOut += ',';
    }
    FFirst = false;
  }
  std::string& FOut;
  bool FFirst = true;
  bool FAfterKey = false;
};

// A pointer to a double member of TVEKResult, so that one list of name and field can drive Fields
// for any group of result values.
struct TNamedField {
  const char* Name;
  double TVEKResult::*Field;
};

void Fields(TJsonWriter& json, const TVEKResult& result,
            std::initializer_list<TNamedField> fields) {
  json.Open('{');
  for (const TNamedField& field : fields) {
    json.Key(field.Name).Number(result.*field.Field);
  }
  json.Close('}');
}

// Writes one object per row of ProofBreakdown. kind is notComputable before anything else, so a
// row that cannot be computed never reports utilisation. Its utilisation value is then written as
// null, as it is for a row that is a comparison. decisive is true for the row whose key equals
// result.DecisiveProof.
void Proofs(TJsonWriter& json, const TVEKResult& result) {
  const TVariantProofs breakdown = ProofBreakdown(result);
  json.Key("proofs").Open('[');
  for (const TProofRow& row : breakdown.Rows) {
    json.Open('{');
    json.Key("key").Text(row.Key);
    json.Key("title").Text(row.Title);
    json.Key("geometry").Bool(row.IsGeometryCheck);
    json.Key("kind").Text(!row.IsComputable   ? "notComputable"
                          : row.IsUtilisation ? "utilisation"
                                              : "comparison");
    json.Key("passed").Bool(row.IsProof);
    json.Key("decisive").Bool(row.Key == result.DecisiveProof);
    json.Key("utilisation").Number(row.IsUtilisation && row.IsComputable ? row.Utilisation : NAN);
    json.Key("design").Optional(row.DesignValue);
    json.Key("resistance").Optional(row.Resistance);
    json.Key("existing").Number(row.Existing);
    json.Key("operator").Text(row.Operator);
    json.Key("limit").Number(row.Limit);
    json.Key("offsetMm").Optional(row.OffsetMm);
    json.Close('}');
  }
  json.Close(']');
}

std::string YesNo(bool value) {
  return Language().PrintL(value ? "BtYes" : "BtNo");
}

// A choice from a list in words, as the input panels offer it.
std::string ChoiceText(std::string_view name, int ordinal) {
  const TLanguage& language = Language();
  if (name == "Region") {
    constexpr const char* kRegions[] = {"",
                                        "LBoxItemBalticSeaCoast",
                                        "LBoxItemBalticSeaIsland",
                                        "LBoxItemNorthSeaCoast",
                                        "LBoxItemNorthSeaIsland",
                                        "LBoxItemInland"};
    return ordinal > 0 && ordinal < 6 ? language.PrintL(kRegions[ordinal]) : "–";
  }
  if (name == "BuildingHeight") {
    constexpr const char* kHeights[] = {"–", "h ≤ 10 m", "10 m < h ≤ 18 m", "10 m < h ≤ 25 m"};
    return ordinal >= 0 && ordinal < 4 ? kHeights[ordinal] : "–";
  }
  if (name == "AnchorVersion") {
    constexpr const char* kVersions[] = {"–", "Normal", "Attika"};
    return ordinal >= 0 && ordinal < 3 ? kVersions[ordinal] : "–";
  }
  if (name == "ModelLengthMethod") {
    // Only the INPUT ordinal reads as non-standard; every other ordinal reads as automatic.
    return language.PrintL(ordinal == static_cast<int>(TVEKModelLength::INPUT)
                               ? "LBoxItemNonStandard"
                               : "LBoxItemAutomatic");
  }
  return ordinal > 0 ? std::to_string(ordinal) : "–";
}

// A switch in the words of the control that sets it; yes or no where it has none.
std::string SwitchText(std::string_view name, bool on) {
  struct TSwitch {
    std::string_view Name;
    const char* On;
    const char* Off;
  };
  // Searched one entry after another. A name missing from the table falls back to yes or no.
  static constexpr TSwitch kSwitches[] = {
      {"AnchoringBaseCrackedConcrete", "LBoxItemAnchoringBaseCrackedConcrete",
       "LBoxItemAnchoringBaseNonCrackedConcrete"},
      {"FixturesSpecialScrews", "RadioBtFixturesSpecialScrew", "RadioBtFixturesDowel"},
      {"FixturesStainlessSteel", "RadioBtFixturesStainlessSteel", "RadioBtFixturesGalvanizedSteel"},
      {"W_International", "ChBoxWindInternationalValues", "ChBoxWindInGermanyValues"},
      {"Detached", "RadioBtWorkloadDetached", "RadioBtWorkloadNotDetached"},
      {"ZLineStandard", "LblZLStandard", "LblZLCustomBuild"},
      {"ModalityAdjustable", "RadioBtAnchorModalityAdjustable", "RadioBtAnchorModalityStandard"},
  };
  for (const TSwitch& entry : kSwitches) {
    if (entry.Name == name) {
      return Language().PrintL(on ? entry.On : entry.Off);
    }
  }
  return YesNo(on);
}

// Inputs the document leaves out: the anchor the search chose stands in its own section,
// and a wind switch counts only for the procedure and the situation it belongs to.
bool Shown(const TVekInput& input, const TVek& vek) {
  // Model, ModelAutomatic and L are never shown. Detached is shown only with the German wind
  // values, that is when W_International is off. Each conservative assumption is shown only when
  // Detached is in the state it belongs to.
  const std::string_view name = input.Name;
  if (name == "Model" || name == "ModelAutomatic" || name == "L") {
    return false;
  }
  if (name == "Detached") {
    return !vek.GetW_International();
  }
  if (name == "ConservativeAssumptionDetached") {
    return !vek.GetW_International() && vek.GetDetached();
  }
  if (name == "ConservativeAssumptionNotDetached") {
    return !vek.GetW_International() && !vek.GetDetached();
  }
  // Inputs marked Never are still shown; any other input is shown only when IsVekInputNeeded
  // accepts it for this variant.
  return IsVekInputNeeded(vek, input.Need) || input.Need == TVekInputNeed::Never;
}

bool SameReal(double a, double b) {
  // NaN never compares equal to itself, so two NaN values are treated as the same here. An unset
  // value therefore never counts as different from an unset default.
  return (std::isnan(a) && std::isnan(b)) || a == b;
}

// Writes the input's value; true when it differs from the program's default.
bool InputValue(TJsonWriter& json, const TVekInput& input, const TVek& vek, const TVek& defaults) {
  // Numbers and grades are written under "value". Switches, choices and letters are written under
  // "text", in the words the input panels use.
  return std::visit(
      TOverloaded{[&](const TRealAccess& a) {
                    json.Key("value").Number(a.Get(vek));
                    return !SameReal(a.Get(vek), a.Get(defaults));
                  },
                  [&](const TGradeAccess& a) {
                    json.Key("value").Number(a.Get(vek));
                    return !SameReal(a.Get(vek), a.Get(defaults));
                  },
                  [&](const TBoolAccess& a) {
                    json.Key("text").Text(SwitchText(input.Name, a.Get(vek)));
                    return a.Get(vek) != a.Get(defaults);
                  },
                  [&](const TIntAccess& a) {
                    // A negative MaxOrdinal marks a plain count, which is printed as a number. Any
                    // other value is turned into the words of the choice.
                    json.Key("text").Text(a.MaxOrdinal < 0 ? std::to_string(a.Get(vek))
                                                           : ChoiceText(input.Name, a.Get(vek)));
                    return a.Get(vek) != a.Get(defaults);
                  },
                  [&](const TCharAccess& a) {
                    const char16_t area = a.Get(vek);
                    // Only codes 1 to 127 fit in one byte of UTF-8 as a single character; 0 and
                    // anything beyond ASCII print as "–".
                    json.Key("text").Text(
                        area > 0 && area < 0x80 ? std::string(1, static_cast<char>(area)) : "–");
                    return area != a.Get(defaults);
                  },
                  [&](const TSizeLengthsAccess& a) {
                    // The value of the size the variant has; the other sizes do not enter the
                    // proofs.
                    const int size = vek.GetModel();
                    // Sizes 1 to 8 index the length array. Any other model writes null and never
                    // counts as differing from the default.
                    const bool standard = size >= 1 && size <= 8;
                    json.Key("value").Number(standard ? a.Get(vek)[size] : NAN);
                    return standard && !SameReal(a.Get(vek)[size], a.Get(defaults)[size]);
                  },
                  [&](const TSpecialAnchorAccess&) {
                    // Inputs skips this kind of input before it gets here, so the dash and the
                    // false answer only matter to other callers.
                    json.Key("text").Text("–");
                    return false;
                  }},
      input.Access);
}

void Inputs(TJsonWriter& json, const TVek& vek, bool& adminValues) {
  // A default-constructed TVek holds the program's defaults that each input is compared with.
  const TVek defaults;
  const TLanguage& language = Language();
  json.Key("inputs").Open('[');
  for (const TVekInput& input : VekInputs()) {
    if (!Shown(input, vek)) {
      continue;
    }
    // The special anchor's section is the variant's; its values stand with the section.
    if (std::holds_alternative<TSpecialAnchorAccess>(input.Access)) {
      continue;
    }
    json.Open('{');
    json.Key("name").Text(input.Name);
    json.Key("group").Text(language.PrintL(std::string(GroupKey(input.Group))));
    json.Key("caption").Text(language.PrintL(std::string(input.LabelKey)));
    json.Key("unit").Text(input.Unit);
    json.Key("decimals").Number(input.Decimals);
    // Only the material and tolerance values have defaults an engineer would compare with;
    // the other inputs describe the case.
    const bool differs =
        InputValue(json, input, vek, defaults) && input.Group == TVekInputGroup::Material;
    json.Key("differsFromDefault").Bool(differs);
    json.Close('}');
    // adminValues is only ever switched on here, never off, so the caller must start it at false.
    adminValues = adminValues || differs;
  }
  json.Close(']');
}

void Wind(TJsonWriter& json, const TVek& vek) {
  const TWindBasis basis = vek.GetWindBasis();
  json.Key("wind").Open('{');
  json.Key("procedure")
      .Text(basis.Procedure == TWindProcedure::DIRECT          ? "direct"
            : basis.Procedure == TWindProcedure::FREE_STANDING ? "freeStanding"
                                                               : "buildingWall");
  json.Key("conservative").Bool(basis.Conservative);
  // In the direct procedure q_p does not apply, so it is written as null.
  json.Key("q_p").Number(basis.Procedure == TWindProcedure::DIRECT ? NAN : vek.GetQ_p());
  // An area code of 0 becomes an empty string rather than a NUL character.
  json.Key("area").Text(basis.Area ? std::string(1, basis.Area) : "");
  json.Key("c_pe_pos").Number(basis.CpePos);
  json.Key("c_pe_neg").Number(basis.CpeNeg);
  json.Key("shelterFactor").Number(basis.ShelterFactor);
  json.Key("c_p_net").Open('[');
  for (const double c : basis.CpNet) {
    json.Number(c);
  }
  json.Close(']');
  json.Close('}');
}

}  // namespace

std::string CalculationDataJson(const TVek& vek, const TVEKResult& result) {
  std::string out;
  TJsonWriter json(out);
  json.Open('{');
  json.Key("version").Number(kCalculationDataVersion);
  json.Key("decimalSeparator").Text(RegionalSettings().DecimalSeparator);

  json.Key("result").Open('{');
  json.Key("passed").Bool(result.IsAllProof);
  // A negative MaxWorkload stands for no utilisation and is written as null.
  json.Key("maxUtilisationPercent").Number(result.MaxWorkload < 0 ? NAN : result.MaxWorkload);
  // The decisive key and its title are written only when ProofDB exists and holds that key;
  // otherwise both are empty strings.
  const bool hasDecisive =
      result.ProofDB != nullptr && result.ProofDB->Contains(result.DecisiveProof);
  json.Key("decisiveKey").Text(hasDecisive ? result.DecisiveProof : "");
  json.Key("decisiveTitle").Text(hasDecisive ? Language().PrintL(result.DecisiveProof) : "");
  json.Key("geometryWarnings").Open('[');
  for (std::size_t i = 0; i < result.GeoWarning.Count(); ++i) {
    json.Text(Language().PrintL(std::string(result.GeoWarning.Key(i))));
  }
  json.Close(']');
  json.Close('}');

  Proofs(json, result);

  json.Key("forces").Open('{');
  // A bare Key followed by Fields works because Fields opens its own object, and the pending key
  // keeps that object from getting a comma.
  json.Key("A");
  Fields(json, result,
         {{"M_z_d", &TVEKResult::M_zdA},
          {"M_y_d", &TVEKResult::M_ydA},
          {"V_z_d", &TVEKResult::V_zdA},
          {"V_y_d", &TVEKResult::V_ydA},
          {"N_d", &TVEKResult::N_dA}});
  json.Key("B");
  Fields(json, result,
         {{"M_z_d", &TVEKResult::M_zdB},
          {"M_y_d", &TVEKResult::M_ydB},
          {"V_z_d", &TVEKResult::V_zdB},
          {"V_y_d", &TVEKResult::V_ydB},
          {"N_d", &TVEKResult::N_dB}});
  json.Key("C");
  Fields(json, result,
         {{"M_z_d", &TVEKResult::M_zdC},
          {"M_y_d", &TVEKResult::M_ydC},
          {"V_z_d", &TVEKResult::V_zdC},
          {"V_y_d", &TVEKResult::V_ydC},
          {"N_d", &TVEKResult::N_dC}});
  json.Close('}');
  json.Key("resistances");
  Fields(json, result,
         {{"M_pl_z_d", &TVEKResult::M_plzd},
          {"M_pl_y_d", &TVEKResult::M_plyd},
          {"V_pl_z_d", &TVEKResult::V_plzd},
          {"V_pl_y_d", &TVEKResult::V_plyd},
          {"N_pl_d", &TVEKResult::N_pld}});
  json.Key("bearings");
  Fields(json, result,
         {{"A_z_d_min", &TVEKResult::A_zd_min},
          {"A_z_d_max", &TVEKResult::A_zd_max},
          {"B_z_d_max", &TVEKResult::MaxFd_B_z_d},
          {"B_x_d_max", &TVEKResult::MaxFd_B_x_d}});
  json.Key("displacements");
  Fields(json, result, {{"f_y_C", &TVEKResult::F_y_k_C}, {"f_z_C", &TVEKResult::F_z_k_C}});
  json.Key("actions");
  Fields(json, result,
         {{"G_k", &TVEKResult::Gk},
          {"W_pos_k", &TVEKResult::Wpos_k},
          {"W_neg_k", &TVEKResult::Wneg_k},
          {"F_T_k", &TVEKResult::FT_k}});
  json.Key("factors").Open('{');
  for (const auto& [name, value] :
       {std::pair{"gamma_G", kGammaG}, std::pair{"gamma_G_inf", kGammaGInf},
        std::pair{"gamma_Q", kGammaQ}, std::pair{"psi_0", kPsi0}, std::pair{"gamma_M", kGammaM},
        std::pair{"gamma_S", kGammaS}, std::pair{"gamma_C", kGammaC},
        std::pair{"alpha_cc", kAlphaCC}, std::pair{"displacementFactor", kDisplacementFactor},
        std::pair{"unitWeightConcrete", kUnitWeightConcrete}}) {
    json.Key(name).Number(value);
  }
  json.Close('}');
  // The model table the proofs read, so that every resistance can be recomputed.
  json.Key("section").Open('{');
  // The model table is read for the variant named in result.Description. Its keys and values are
  // written as they stand.
  const TKeyTable<double> model = vek.GetVariantModelDB(result.Description);
  for (const std::string& key : model.Keys()) {
    json.Key(key).Number(model.Get(key));
  }
  json.Close('}');
  Wind(json, vek);
  bool adminValues = false;
  Inputs(json, vek, adminValues);
  // This member can only come after Inputs, because adminValues is known only once every shown
  // input has been compared with its default.
  json.Key("adminValues").Bool(adminValues);
  json.Close('}');
  return out;
}

}  // namespace vek
