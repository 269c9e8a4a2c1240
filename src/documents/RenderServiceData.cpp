/*
 * Builds the JSON request from which a document render service produces one component's
 * calculation document. CreateRenderServiceData first checks that the print-out's component has a
 * selected result. RenderServiceTemplate then picks the Word template by adjustability and
 * language, RenderServiceArgs fills a flat name-to-text map from the result, the design case, its
 * proof table and the project, and RenderServiceJson wraps both with the calculation member. Most
 * arguments come from tables of member pointers walked in loops. A proof key the result lacks
 * throws EKeyNotFound, which the entry point reports as MISSING_PROOF.
 */
#include "documents/RenderServiceData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/KeyTable.h"
#include "core/Release.h"
#include "documents/CalculationData.h"
#include "documents/VekPrintOut.h"
#include "language/Language.h"

namespace vek {

namespace {

// Each panel rests on two anchors: the panel's loads are halved, the line loads (kN/m over
// the panel length in mm) become the share of one anchor.
constexpr double kAnchorShare = 0.5;
constexpr double kMillimetresPerMetre = 1000;

constexpr const char* kLessOrEqual = "\u2264";

// Every number goes through the print-out's own formatter, so these arguments and the project
// binder's summary format numbers alike.
std::string RS(double number, int digit) {
  return TVekPrintOut::RS(number, digit);
}

// Shared by every pass/fail argument, so the outcome reads the same in every row.
std::string PassFail(bool passed) {
  return Language().PrintL(passed ? "RPass" : "RFail");
}

// RS(R.Field, Digits)
struct TResultMember {
  const char* Name;
  double TVEKResult::*Field;
  int Digits;
};

// Each name is the template's placeholder and the digits are the decimals handed to RS. In this
// table only FT_k, the two displacements and the two B bearing forces show decimals.
const TResultMember kResultMembers[] = {
    {"VEK_length", &TVEKResult::Length, 0},
    {"e", &TVEKResult::E_, 0},
    {"dv", &TVEKResult::D_s, 0},
    {"hvek", &TVEKResult::h_vek, 0},
    {"bvek", &TVEKResult::b_vek, 0},
    // "mplxd" and "vplxd" carry the values about the y axis.
    {"mplzd", &TVEKResult::M_plzd, 0},
    {"mplxd", &TVEKResult::M_plyd, 0},
    {"vplzd", &TVEKResult::V_plzd, 0},
    {"vplxd", &TVEKResult::V_plyd, 0},
    {"npld", &TVEKResult::N_pld, 0},
    {"cnomi", &TVEKResult::cnom_i, 0},
    {"cnome", &TVEKResult::cnom_e, 0},
    {"lcon", &TVEKResult::l_con, 0},
    {"te", &TVEKResult::t_e, 0},
    {"da", &TVEKResult::phi, 0},
    {"ftk", &TVEKResult::FT_k, 2},
    {"a_mzd", &TVEKResult::M_zdA, 0},
    {"a_myd", &TVEKResult::M_ydA, 0},
    {"a_vzd", &TVEKResult::V_zdA, 0},
    {"a_vyd", &TVEKResult::V_ydA, 0},
    {"and", &TVEKResult::N_dA, 0},
    {"b_mzd", &TVEKResult::M_zdB, 0},
    {"b_myd", &TVEKResult::M_ydB, 0},
    {"b_vzd", &TVEKResult::V_zdB, 0},
    {"b_vyd", &TVEKResult::V_ydB, 0},
    {"bnd", &TVEKResult::N_dB, 0},
    {"c_mzd", &TVEKResult::M_zdC, 0},
    {"c_myd", &TVEKResult::M_ydC, 0},
    {"c_vzd", &TVEKResult::V_zdC, 0},
    {"c_vyd", &TVEKResult::V_ydC, 0},
    {"cnd", &TVEKResult::N_dC, 0},
    {"fyk_c", &TVEKResult::F_y_k_C, 1},
    {"fzk_c", &TVEKResult::F_z_k_C, 1},
    {"azdmax", &TVEKResult::A_zd_max, 0},
    {"bzd", &TVEKResult::MaxFd_B_z_d, 2},
    {"bxd", &TVEKResult::MaxFd_B_x_d, 2},
    {"c1", &TVEKResult::C_1, 0},
};

// RS(R.Field / 2, 2): the characteristic loads of the panel per anchor.
const TResultMember kHalvedLoads[] = {
    {"gk", &TVEKResult::Gk, 2},
    {"wnegk", &TVEKResult::Wneg_k, 2},
    {"wposk", &TVEKResult::Wpos_k, 2},
};

// RS(V.Getter(), 0): inputs of the design case.
struct TInputMember {
  const char* Name;
  double (TVek::*Getter)() const;
};

const TInputMember kInputMembers[] = {
    {"hbr", &TVek::GetH_br},   {"lbr", &TVek::GetL_br},   {"fbr", &TVek::GetF},
    {"x", &TVek::GetX},        {"d", &TVek::GetL_0},      {"fyk", &TVek::GetF_yk},
    {"fysk", &TVek::GetF_ysk}, {"fyck", &TVek::GetF_yck}, {"fywk", &TVek::GetF_ywk},
    {"fusk", &TVek::GetF_usk}, {"fuk", &TVek::GetF_uk},   {"fuck", &TVek::GetF_uck},
    {"az1", &TVek::GetA_1z},   {"ay1", &TVek::GetA_1y},   {"az2", &TVek::GetA_2z},
    {"ay2", &TVek::GetA_2y},
};

// RS(V.Getter() × V.GetL_br × 0.5 / 1000, 2): the live line loads per anchor.
const TInputMember kLineLoads[] = {
    {"h1k", &TVek::GetH_1k},
    {"v1k", &TVek::GetV_1k},
    {"h2k", &TVek::GetH_2k},
    {"v2k", &TVek::GetV_2k},
};

// RS(largest of A, B, C with sign, 0) + "≤" + RS(resistance, 0).
struct TMaxMember {
  const char* Name;
  double TVEKResult::*AtA;
  double TVEKResult::*AtB;
  double TVEKResult::*AtC;
  double TVEKResult::*Resistance;
};

// The maximum keeps its sign, so a large negative force does not beat a small positive one: A =
// -12, B = 3, C = 5 gives 5, followed by the mark and the resistance.
const TMaxMember kMaxMembers[] = {
    {"max1", &TVEKResult::M_zdA, &TVEKResult::M_zdB, &TVEKResult::M_zdC, &TVEKResult::M_plzd},
    {"max2", &TVEKResult::M_ydA, &TVEKResult::M_ydB, &TVEKResult::M_ydC, &TVEKResult::M_plyd},
    {"max3", &TVEKResult::V_zdA, &TVEKResult::V_zdB, &TVEKResult::V_zdC, &TVEKResult::V_plzd},
    {"max4", &TVEKResult::V_ydA, &TVEKResult::V_ydB, &TVEKResult::V_ydC, &TVEKResult::V_plyd},
    {"max5", &TVEKResult::N_dA, &TVEKResult::N_dB, &TVEKResult::N_dC, &TVEKResult::N_pld},
};

// The utilisation proofs of the document, each giving NN + "long", "util" and "_okko".
enum class TRowPresence : std::uint8_t { ALWAYS, ADJUSTABLE, STANDARD_WASHER, CUSTOM_WASHER };

struct TProofRow {
  // The template's row prefix. It is not unique, because both washer pairs below reuse 63 and 64.
  const char* Number;
  const char* Key;
  TRowPresence Presence;
};

// Rows are added in this order. Since STANDARD_WASHER and CUSTOM_WASHER test the same flag with
// opposite results, exactly one pair of the 63 and 64 rows is filled for each design case.
const TProofRow kProofRows[] = {
    {"41", "4.1_reinforcement", TRowPresence::ALWAYS},
    {"42", "4.2_concrete", TRowPresence::ALWAYS},
    {"43", "4.3_weldseam", TRowPresence::ALWAYS},
    {"53", "5.3_local_load_introduction_3", TRowPresence::ADJUSTABLE},
    {"54", "5.4_local_load_introduction_4", TRowPresence::ADJUSTABLE},
    {"55", "5.5_local_load_introduction_5", TRowPresence::ADJUSTABLE},
    {"56", "5.6_local_load_introduction_6", TRowPresence::ADJUSTABLE},
    {"57", "5.7_local_load_introduction_7", TRowPresence::ALWAYS},
    {"61", "6.1_local_load_application_3", TRowPresence::ALWAYS},
    {"62", "6.2_local_load_application_4", TRowPresence::ALWAYS},
    // The custom-built X-washer has the same two checks under the keys of its variant.
    {"63", "6.4.3_z_direction_variant_2_3", TRowPresence::STANDARD_WASHER},
    {"64", "6.5.3_x_y_direction_variant_2_3", TRowPresence::STANDARD_WASHER},
    {"63", "6.4.3_z_direction_variant_1_3", TRowPresence::CUSTOM_WASHER},
    {"64", "6.5.3_x_y_direction_variant_1_3", TRowPresence::CUSTOM_WASHER},
};

bool RowPresent(TRowPresence presence, bool adjustable, bool standardWasher) {
  switch (presence) {
    case TRowPresence::ALWAYS:
      return true;
    case TRowPresence::ADJUSTABLE:
      return adjustable;
    case TRowPresence::STANDARD_WASHER:
      return standardWasher;
    case TRowPresence::CUSTOM_WASHER:
      return !standardWasher;
  }
  // Reached only for a value outside the enumerators; such a row is left out.
  return false;
}

// Mounting sets of sizes 1 to 8; the special size has none.
constexpr const char* kAdjustableSets[] = {"VEK-SetJ-1",   "VEK-SetJ-2",   "VEK-SetJ-3",
                                           "VEK-SetJ-4",   "VEK-SetJ-5/6", "VEK-SetJ-5/6",
                                           "VEK-SetJ-7/8", "VEK-SetJ-7/8"};
constexpr const char* kFixedSets[] = {"VEK-Set-1",       "VEK-Set-2/3/4",   "VEK-Set-2/3/4",
                                      "VEK-Set-2/3/4",   "VEK-Set-5/6/7/8", "VEK-Set-5/6/7/8",
                                      "VEK-Set-5/6/7/8", "VEK-Set-5/6/7/8"};
constexpr int kSetSizes = 8;

// Model 1 takes the first entry and each size maps to one array slot. Any model outside 1 to 8
// gives an empty set name.
std::string MountingSet(int model, bool adjustable) {
  if (model < 1 || model > kSetSizes) {
    return "";
  }
  return (adjustable ? kAdjustableSets : kFixedSets)[model - 1];
}

// Concrete grades by f_ck of the panel, cut to a whole number.
std::string ConcreteClass(double f_ck) {
  if (!std::isfinite(f_ck)) {
    return "";
  }
  // Truncation sends both 30.0 and 30.9 to the 30 case. Any strength without a case, or a
  // non-finite one, gives an empty class.
  switch (static_cast<int>(std::trunc(f_ck))) {
    case 20:
      return "C20/25";
    case 25:
      return "C25/30";
    case 30:
      return "C30/37";
    case 35:
      return "C35/45";
    case 40:
      return "C40/50";
    case 45:
      return "C45/55";
    case 50:
      return "C50/60";
    default:
      return "";
  }
}

// A table the result has none of holds no key either.
const TVEKProof& Proof(const TVEKResult& result, const std::string& key) {
  // A result without a proof table is treated like a table that lacks the key. The build then
  // stops with the same EKeyNotFound, and CreateRenderServiceData reports MISSING_PROOF.
  if (result.ProofDB == nullptr) {
    throw EKeyNotFound(key);
  }
  return result.ProofDB->Get(key);
}

void AddProofRow(TRenderArgs& args, const TProofRow& row, const TVEKProof& proof) {
  const std::string number = row.Number;
  // The design stress against the strength it refers to; a proof that names no strength
  // (the custom-built washer's) has no stress to show rather than "0.0 / 0.0".
  args[number + "long"] =
      proof.Value4 != 0 ? RS(proof.Value1 * proof.Value4, 1) + " / " + RS(proof.Value4, 1) : "";
  // Value1 is shown as the row's utilisation, and the long column above shows Value1 × Value4 over
  // Value4. For example, Value1 0.5 and Value4 400 give 200.0 over 400.0.
  args[number + "util"] = RS(proof.Value1, 2);
  args[number + "_okko"] = PassFail(proof.IsProof);
}

// How the wind actions came about, in words: the procedure, q_p and the coefficients the
// engine took, so that the wind rows can be checked.
std::string WindBasisText(const TVek& vek) {
  const TWindBasis basis = vek.GetWindBasis();
  const TLanguage& language = Language();
  // The direct case shows the pressures given. The free-standing case takes q_p, then the shelter
  // factor only when not conservative, then every net coefficient, so the translated text's
  // placeholders must match that count.
  switch (basis.Procedure) {
    case TWindProcedure::DIRECT:
      return language.PrintL("RWindDirect", {RS(vek.GetW_p(), 2), RS(vek.GetW_n(), 2)});
    case TWindProcedure::FREE_STANDING: {
      std::vector<std::string> values = {RS(vek.GetQ_p(), 2)};
      if (!basis.Conservative) {
        values.push_back(RS(basis.ShelterFactor, 2));
      }
      for (const double c : basis.CpNet) {
        values.push_back(RS(c, 2));
      }
      return language.PrintL(
          basis.Conservative ? "RWindFreeStandingConservative" : "RWindFreeStanding", values);
    }
    case TWindProcedure::BUILDING_WALL:
      // The building-wall case leaves the switch and is built below. Any procedure value outside
      // the listed cases ends up there too.
      break;
  }
  const std::string qp = RS(vek.GetQ_p(), 2);
  const std::string suction = RS(basis.CpeNeg, 2);
  const std::string pressure = RS(basis.CpePos, 2);
  // Only the non-conservative text names the wind area, a single character passed first, ahead of
  // q_p and the two coefficients.
  return basis.Conservative ? language.PrintL("RWindBuildingConservative", {qp, suction, pressure})
                            : language.PrintL("RWindBuilding",
                                              {std::string(1, basis.Area), qp, suction, pressure});
}

}  // namespace

// A non-adjustable result with the language short cut EN gives vek_word_templ_non_adjust_EN.docx.
std::string RenderServiceTemplate(const TVEKResult& result) {
  return std::string(result.IsModalityAdjustable ? "vek_word_templ_adjust_"
                                                 : "vek_word_templ_non_adjust_") +
         Language().PrintL("LShortCut") + ".docx";
}

TRenderArgs RenderServiceArgs(const TVekProject& project, const TVekComponent& component,
                              const TVek& vek, const TVEKResult& result, const std::string& today) {
  const bool adjustable = result.IsModalityAdjustable;
  TRenderArgs args;

  // Any anchor version other than NORMAL takes the second variant name. Its first letter goes into
  // the designation.
  const std::string variant =
      result.AnchorVersion == TVEKAnchorVersion::NORMAL ? "Normal" : "Attika";
  // Joins size, variant initial, the optional J, length and e with hyphens. Model 3, normal,
  // adjustable, length 250 and e 40 give 3-NJ-250-40 after the prefix. Here e is read from the
  // design case, while the "e" argument below comes from the result.
  args["VEK_type"] = "VEK-" + RS(result.Model, 0) + "-" + variant.substr(0, 1) +
                     (adjustable ? "J" : "") + "-" + RS(result.Length, 0) + "-" +
                     RS(vek.GetE_(), 0);
  args["size"] = RS(result.Model, 0);
  args["VEK_variant"] = variant;
  args["adjustable"] = adjustable ? "J" : "";
  args["VEK_set"] = MountingSet(result.Model, adjustable);
  args["concrete"] = ConcreteClass(vek.GetF_ck());
  args["reinf"] = result.reinf;

  for (const TResultMember& member : kResultMembers) {
    args[member.Name] = RS(result.*member.Field, member.Digits);
  }
  for (const TResultMember& member : kHalvedLoads) {
    args[member.Name] = RS(result.*member.Field / 2, member.Digits);
  }
  for (const TInputMember& member : kInputMembers) {
    args[member.Name] = RS((vek.*member.Getter)(), 0);
  }
  for (const TInputMember& member : kLineLoads) {
    // Turns a line load in kN/m over the panel length in mm into kN per anchor. For example, 2
    // kN/m over 3000 mm gives 2 × 3000 × 0.5 / 1000 = 3 kN.
    args[member.Name] =
        RS((vek.*member.Getter)() * vek.GetL_br() * kAnchorShare / kMillimetresPerMetre, 2);
  }
  for (const TMaxMember& member : kMaxMembers) {
    const double largest = std::max({result.*member.AtA, result.*member.AtB, result.*member.AtC});
    args[member.Name] = RS(largest, 0) + kLessOrEqual + RS(result.*member.Resistance, 0);
  }

  args["okko_sum"] = PassFail(result.IsAllProof);
  // MaxWorkload is already a percentage here. Unlike the binder's entry, the sign follows with no
  // space.
  args["util_sum"] = RS(result.MaxWorkload, 2) + "%";

  // The structural safety proofs at A, B and C are read by fixed keys. Any one missing stops the
  // whole build.
  for (const auto& [location, key] : {std::pair{"a", "3.1.1_structural_safety_posA"},
                                      std::pair{"b", "3.1.2_structural_safety_posB"},
                                      std::pair{"c", "3.1.3_structural_safety_posC"}}) {
    const TVEKProof& proof = Proof(result, key);
    args[std::string(location) + "_util"] = RS(proof.Value1, 2);
    args[std::string(location) + "_okko"] = PassFail(proof.IsProof);
  }
  // Buckling contributes only its pass or fail, no utilisation.
  args["buckle_okko"] = PassFail(Proof(result, "3.3_buckling_sum").IsProof);

  for (const TProofRow& row : kProofRows) {
    // A row absent for this design case is never looked up, so its key need not be in the table.
    if (RowPresent(row.Presence, adjustable, vek.GetZLineStandard())) {
      AddProofRow(args, row, Proof(result, row.Key));
    }
  }

  args["windbasis"] = WindBasisText(vek);

  // The take-off proof's Value1 is shown without decimals under "azd", not as a utilisation with
  // two decimals.
  const TVEKProof& takeOff = Proof(result, "5.1_takeoff");
  args["azd"] = RS(takeOff.Value1, 0);
  args["51_okko"] = PassFail(takeOff.IsProof);

  args["company"] = project.GetCompany();
  args["project"] = project.GetProject();
  args["address"] = project.GetCompanyAddress();
  args["part"] = component.GetComponent();
  args["revisor"] = project.GetCompanyReviser();
  args["position"] = component.GetPosition();
  args["date"] = today;
  // The document never carries the admin mark.
  args["version"] = kReleaseVersion;
  return args;
}

// Escapes quotes, backslashes and control bytes by JSON's rules and copies every other byte
// unchanged, so UTF-8 text passes through intact. Escaping '/' is allowed by JSON and harmless.
void AppendServiceJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '/':
        out += "\\/";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        // Any other control character would make the text invalid JSON.
        if (static_cast<unsigned char>(c) < 0x20) {
          static constexpr char kHex[] = "0123456789abcdef";
          out += "\\u00";
          out += kHex[static_cast<unsigned char>(c) >> 4];
          out += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// Writes the args in their iteration order. The calculation text is inserted raw, so it must
// already be valid JSON; an empty one leaves the member out. For example, args {"a":"1"} with no
// calculation give {"docxPath":...,"responseType":"download","args":{"a":"1"}}.
std::string RenderServiceJson(const std::string& docxPath, const TRenderArgs& args,
                              std::string_view calculation) {
  std::string out = "{\"docxPath\":";
  AppendServiceJsonString(out, docxPath);
  out += ",\"responseType\":\"download\",\"args\":{";
  bool first = true;
  for (const auto& [name, value] : args) {
    if (!first) {
      out += ',';
    }
    first = false;
    AppendServiceJsonString(out, name);
    out += ':';
    AppendServiceJsonString(out, value);
  }
  out += '}';
  if (!calculation.empty()) {
    out += ",\"calculation\":";
    out += calculation;
  }
  out += '}';
  return out;
}

std::string TRenderDataStatus::Message() const {
  switch (Error) {
    case TRenderDataError::NONE:
      return "";
    case TRenderDataError::NO_RESULT:
      return Language().PrintL("LblResultNotCalculated");
    case TRenderDataError::MISSING_PROOF:
      return EKeyNotFound(Key).what();
  }
  // Reached only for a value outside the enumerators.
  return "";
}

TRenderDataStatus TVekPrintOut::CreateRenderServiceData() {
  // A failed build leaves no data behind, so that an earlier document is never sent for it.
  FDocRenderData.clear();
  // Covers a missing project, a negative index and an index at or past the list's end. Each is
  // reported as a missing result, not as an error.
  if (FVekProject == nullptr || FVekComponentIndex < 0 ||
      static_cast<std::size_t>(FVekComponentIndex) >= FVekProject->GetVekComponentList().size()) {
    return {TRenderDataError::NO_RESULT, {}};
  }
  const TVekComponent& component =
      *FVekProject->GetVekComponentList()[static_cast<std::size_t>(FVekComponentIndex)];
  const TVek* vek = component.GetVek();
  if (vek == nullptr) {
    return {TRenderDataError::NO_RESULT, {}};
  }
  const TVEKResult result = vek->GetSelectedVEKResult();
  if (TVek::IsVEKResultEmpty(result)) {
    return {TRenderDataError::NO_RESULT, {}};
  }
  // Only EKeyNotFound is caught here. FDocRenderData is assigned only after all three parts are
  // built, so a throw leaves it empty from the clear above.
  try {
    const std::string today = FContext.Today ? FContext.Today() : TodayShortDate();
    FDocRenderData =
        RenderServiceJson(RenderServiceTemplate(result),
                          RenderServiceArgs(*FVekProject, component, *vek, result, today),
                          CalculationDataJson(*vek, result));
  } catch (const EKeyNotFound& error) {
    return {TRenderDataError::MISSING_PROOF, error.Key()};
  }
  return {};
}

}  // namespace vek
