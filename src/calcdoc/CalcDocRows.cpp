/*
 * Builds the rows of six report tables, and the decisive-check text, from a TRowSource; each table
 * is a list of field names plus rows of strings. When the source carries a calculation, the tables
 * come from its typed data and numbers use its separator. Without one, only the proof and overview
 * tables are filled, from the text members in Args, and the other four stay empty. Captions come
 * from CalcDocText by name, and pass or fail words from the language's RPass and RFail. The same
 * text fills a cell and decides the Failed or Alert flag, which holds "1" to mark a row and ""
 * otherwise.
 */
#include "calcdoc/CalcDocRows.h"

#include <algorithm>
#include <cmath>

#include "language/Language.h"

namespace vek {

namespace {

// Uses the calculation's decimal separator when there is one, else "."; FormatNumber turns NaN
// into "–", so absent values need no check here.
std::string Number(const TRowSource& s, double value, int decimals) {
  return FormatNumber(value, decimals, s.Calculation ? s.Calculation->Separator : ".");
}

// An unknown caption name comes back as the name itself rather than failing.
std::string T(const TRowSource& s, std::string_view name) {
  return CalcDocText(s.Language, name);
}

// The leading proof number of a key: "5.3_local_load_introduction_3" gives "5.3", a key starting
// with a letter gives "", and a digit-led key without '_' is returned whole.
std::string ProofNumber(const std::string& key) {
  return !key.empty() && key[0] >= '0' && key[0] <= '9' ? key.substr(0, key.find('_')) : "";
}

// Only "<=" and ">=" become their mathematical signs; any other operator is shown as sent.
std::string Relation(const std::string& op) {
  if (op == "<=") {
    return "≤";
  }
  if (op == ">=") {
    return "≥";
  }
  return op;
}

// Whole millimetres with an explicit sign, using the typographic minus: 12 gives "+12", −12 gives
// "−12", exactly 0 gives "0" and NaN gives "–".
std::string Offset(double offsetMm) {
  if (!std::isfinite(offsetMm)) {
    return "–";
  }
  if (offsetMm > 0) {
    return "+" + FormatNumber(offsetMm, 0, ".");
  }
  return offsetMm < 0 ? "−" + FormatNumber(-offsetMm, 0, ".") : "0";
}

// One row of the short document: the members NN + "long", "util" and "_okko".
struct TArgsProof {
  // Proof key, also used as the language key of the row's title.
  const char* Key;
  // Args member with the stress text; "" when the proof has none, which shows as "–".
  const char* Stress;
  // Args member with the utilisation text; "" means none.
  const char* Util;
  // Args member with the result text, compared with RPass to set the Failed flag.
  const char* Result;
  // Rows 5.3 to 5.6 exist only for the adjustable anchor, matching the extra members
  // CalculationDocumentMembers asks for then.
  bool AdjustableOnly = false;
};

// The short document's fixed proof rows, in printed order; every member named here is among those
// ReadRequest requires, so the at() lookups below find them.
constexpr TArgsProof kArgsProofs[] = {
    {"3.1.1_structural_safety_posA", "", "a_util", "a_okko"},
    {"3.1.2_structural_safety_posB", "", "b_util", "b_okko"},
    {"3.1.3_structural_safety_posC", "", "c_util", "c_okko"},
    {"3.3_buckling_sum", "", "", "buckle_okko"},
    {"4.1_reinforcement", "41long", "41util", "41_okko"},
    {"4.2_concrete", "42long", "42util", "42_okko"},
    {"4.3_weldseam", "43long", "43util", "43_okko"},
    {"5.1_takeoff", "", "", "51_okko"},
    {"5.3_local_load_introduction_3", "53long", "53util", "53_okko", true},
    {"5.4_local_load_introduction_4", "54long", "54util", "54_okko", true},
    {"5.5_local_load_introduction_5", "55long", "55util", "55_okko", true},
    {"5.6_local_load_introduction_6", "56long", "56util", "56_okko", true},
    {"5.7_local_load_introduction_7", "57long", "57util", "57_okko"},
    {"6.1_local_load_application_3", "61long", "61util", "61_okko"},
    {"6.2_local_load_application_4", "62long", "62util", "62_okko"},
    {"6.4.3_z_direction_variant_2_3", "63long", "63util", "63_okko"},
    {"6.5.3_x_y_direction_variant_2_3", "64long", "64util", "64_okko"},
};

const std::string kDash = "–";

}  // namespace

TTableRows ProofTableRows(const TRowSource& s) {
  // Field names must match the template's dataset fields, since TTableDataSet serves cells by
  // these names.
  TTableRows table{{"Title", "Stress", "Util", "Offset", "Result", "Failed"}, {}};
  // Looked up once so each row compares against the same words it prints.
  const std::string pass = s.Texts.PrintL("RPass");
  const std::string fail = s.Texts.PrintL("RFail");
  if (s.Calculation) {
    for (const TCalcProof& p : s.Calculation->Proofs) {
      const std::string number = ProofNumber(p.Key);
      // A part of a summed proof has no title of its own: its name from the key.
      std::string name = p.Title;
      if (name == p.Key && !number.empty()) {
        name = T(s, "TxtPartCheck") + " " + p.Key.substr(number.size() + 1);
        std::replace(name.begin(), name.end(), '_', ' ');
      }
      std::string title = number.empty() ? name : number + "  " + name;
      if (p.Decisive) {
        title += " – " + T(s, "TxtDecisiveMark");
      }
      std::string stress = kDash, util = kDash;
      // Three kinds of proof: not computable, with only a note in the utilisation column; a
      // utilisation, with the ratio as a percentage; any other kind, as a comparison of the
      // existing value against the limit.
      if (p.Kind == "notComputable") {
        util = T(s, "TxtNotComputable");
      } else if (p.Kind == "utilisation") {
        // The engine gives a ratio, so 0.873 prints as "87.3 %"; stresses show only when both
        // design value and resistance are numbers.
        util = Number(s, p.Utilisation * 100, 1) + " %";
        if (std::isfinite(p.Design) && std::isfinite(p.Resistance)) {
          stress = Number(s, p.Design, 1) + " / " + Number(s, p.Resistance, 1) + " N/mm²";
        }
      } else {
        stress =
            Number(s, p.Existing, 2) + " " + Relation(p.Operator) + " " + Number(s, p.Limit, 2);
      }
      // Failed holds "1" for each proof that did not pass, so the template can set the row apart.
      table.Rows.push_back(
          {title, stress, util, Offset(p.OffsetMm), p.Passed ? pass : fail, p.Passed ? "" : "1"});
    }
    return table;
  }
  for (const TArgsProof& row : kArgsProofs) {
    if (row.AdjustableOnly && !s.Adjustable) {
      continue;
    }
    const auto value = [&](const char* member) {
      // A "" member name stands for no value; an empty text from the request also shows as "–".
      const std::string text = *member ? s.Args.at(member) : std::string();
      return text.empty() ? kDash : text;
    };
    const std::string key = row.Key;
    // The raw result text, not the dash-filled one, is compared, so an empty result counts as
    // failed.
    const std::string result = s.Args.at(row.Result);
    table.Rows.push_back({ProofNumber(key) + "  " + s.Texts.PrintL(key), value(row.Stress),
                          value(row.Util), kDash, value(row.Result), result == pass ? "" : "1"});
  }
  return table;
}

std::string DecisiveText(const TRowSource& s) {
  // Only the full calculation names a decisive check; the short document returns "" and leaves the
  // caller to show a placeholder.
  if (!s.Calculation || s.Calculation->DecisiveKey.empty()) {
    return "";
  }
  const std::string number = ProofNumber(s.Calculation->DecisiveKey);
  return (number.empty() ? "" : number + "  ") + s.Calculation->DecisiveTitle;
}

TTableRows GlanceRows(const TRowSource& s) {
  TTableRows table{{"Label", "Value", "Alert"}, {}};
  // The short document decides from the text of "okko_sum", so anything but the exact pass word
  // reads as failed.
  const bool passed =
      s.Calculation ? s.Calculation->Passed : s.Args.at("okko_sum") == s.Texts.PrintL("RPass");
  table.Rows.push_back(
      {T(s, "TxtOverall"), T(s, passed ? "TxtPasses" : "TxtFails"), passed ? "" : "1"});
  if (!s.Calculation) {
    // The short document shows the request's utilisation text unchanged.
    table.Rows.push_back({T(s, "TxtMaxUtil"), s.Args.at("util_sum"), ""});
    return table;
  }
  const TCalculation& c = *s.Calculation;
  // Alerts above 100 %; a NaN utilisation prints "–" and raises no alert, since the comparison
  // with NaN is false.
  table.Rows.push_back({T(s, "TxtMaxUtil"),
                        std::isfinite(c.MaxUtilisationPercent)
                            ? Number(s, c.MaxUtilisationPercent, 2) + " %"
                            : kDash,
                        c.MaxUtilisationPercent > 100 ? "1" : ""});
  const std::string decisive = DecisiveText(s);
  table.Rows.push_back({T(s, "TxtDecisive"), decisive.empty() ? kDash : decisive, ""});
  // A single "none" row when there are no warnings; otherwise one alert row per warning, in the
  // engine's order.
  if (c.GeometryWarnings.empty()) {
    table.Rows.push_back({T(s, "TxtGeoWarnings"), T(s, "TxtNone"), ""});
  }
  for (const std::string& warning : c.GeometryWarnings) {
    table.Rows.push_back({T(s, "TxtGeoWarning"), warning, "1"});
  }
  // Flags that material or tolerance values differ from the defaults, matching the "*" marks of
  // InputRows.
  if (c.AdminValues) {
    table.Rows.push_back({T(s, "TxtAdminValues"), T(s, "TxtAdminValuesText"), "1"});
  }
  return table;
}

TTableRows InputRows(const TRowSource& s) {
  TTableRows table{{"Group", "Caption", "Value", "Unit", "Mark"}, {}};
  if (!s.Calculation) {
    return table;
  }
  // Grouped in the order their groups first appear; within a group in the table's order.
  std::vector<std::string> groups;
  for (const TCalcInput& input : s.Calculation->Inputs) {
    if (std::find(groups.begin(), groups.end(), input.Group) == groups.end()) {
      groups.push_back(input.Group);
    }
  }
  for (const std::string& group : groups) {
    bool first = true;
    for (const TCalcInput& input : s.Calculation->Inputs) {
      if (input.Group != group) {
        continue;
      }
      // A number is formatted with the input's own decimals; a non-number shows its Text, and one
      // with neither shows "–".
      const std::string value = std::isfinite(input.Value) ? Number(s, input.Value, input.Decimals)
                                : input.Text.empty()       ? kDash
                                                           : input.Text;
      // The group name appears only on the first row of its group so the column reads as a
      // heading.
      table.Rows.push_back({first ? group : "", input.Caption, value, input.Unit,
                            input.DiffersFromDefault ? "*" : ""});
      first = false;
    }
  }
  return table;
}

TTableRows ActionRows(const TRowSource& s) {
  TTableRows table{{"Symbol", "Text", "Formula", "Value", "Unit"}, {}};
  if (!s.Calculation) {
    return table;
  }
  const TCalculation& c = *s.Calculation;
  // The value of the first input with that name, or NaN when there is none, which then prints as
  // "–".
  const auto input = [&c](const char* name) {
    for (const TCalcInput& in : c.Inputs) {
      if (in.Name == name) {
        return in.Value;
      }
    }
    return static_cast<double>(NAN);
  };
  const auto n = [&s](double value, int decimals) { return Number(s, value, decimals); };
  // Inputs are in mm and the formulas in m: H_br 1200 becomes "1.200".
  const std::string h = n(input("H_br") / 1000, 3), l = n(input("L_br") / 1000, 3),
                    f = n(input("F") / 1000, 3);
  const std::string qp = n(c.Wind.Qp, 2);
  // The formula only shows the numbers; the value column is the engine's G_k, not recomputed from
  // them.
  table.Rows.push_back({"G<sub>k</sub>", T(s, "TxtActG"),
                        "γ<sub>c</sub> · h<sub>br</sub> · l<sub>br</sub> · f = " +
                            n(c.Value("factors", "unitWeightConcrete"), 0) + " · " + h + " · " + l +
                            " · " + f,
                        n(c.Value("actions", "G_k"), 2), "kN"});
  std::string pos, neg;
  // Three wind procedures: "direct" pressures given as inputs, "buildingWall" with the external
  // coefficients and qp, and any other one with the net coefficients of zones A to D, where
  // pressure is stated as the opposite of suction.
  if (c.Wind.Procedure == "direct") {
    pos = "w<sub>pos</sub> · h<sub>br</sub> · l<sub>br</sub> = " + n(input("W_p"), 2) + " · " + h +
          " · " + l;
    neg = "−w<sub>neg</sub> · h<sub>br</sub> · l<sub>br</sub> = −" + n(input("W_n"), 2) + " · " +
          h + " · " + l;
  } else if (c.Wind.Procedure == "buildingWall") {
    // On a building wall, suction uses the negative coefficient and pressure the positive one,
    // each negated.
    pos = "−c<sub>pe,neg</sub> · q<sub>p</sub> · h<sub>br</sub> · l<sub>br</sub> = −(" +
          n(c.Wind.CpeNeg, 2) + ") · " + qp + " · " + h + " · " + l;
    neg = "−c<sub>pe,pos</sub> · q<sub>p</sub> · h<sub>br</sub> · l<sub>br</sub> = −(" +
          n(c.Wind.CpePos, 2) + ") · " + qp + " · " + h + " · " + l;
  } else {
    std::string cp;
    for (std::size_t i = 0; i < c.Wind.CpNet.size(); ++i) {
      cp += (i ? "; " : "") + n(c.Wind.CpNet[i], 2);
    }
    pos =
        "2 · q<sub>p</sub> · h<sub>br</sub> · Σ l<sub>i</sub> · ψ<sub>s</sub>·c<sub>p,net,i</sub>; "
        "q<sub>p</sub> = " +
        qp + ", ψ<sub>s</sub>·c<sub>p,net</sub> (A–D) = " + cp;
    neg = T(s, "TxtSameAsSuction");
  }
  table.Rows.push_back(
      {"W<sub>pos,k</sub>", T(s, "TxtActWpos"), pos, n(c.Value("actions", "W_pos_k"), 2), "kN"});
  table.Rows.push_back(
      {"W<sub>neg,k</sub>", T(s, "TxtActWneg"), neg, n(c.Value("actions", "W_neg_k"), 2), "kN"});
  table.Rows.push_back({"F<sub>T,k</sub>", T(s, "TxtActFT"),
                        "ΔT = " + n(input("Delta_T"), 1) + " K, " + T(s, "TxtPerAnchor"),
                        n(c.Value("actions", "F_T_k"), 2), "kN"});
  // Each tuple: displayed symbol, Args member with the anchor's load, and the input holding the
  // load per metre.
  for (const auto& [symbol, member, load] :
       {std::tuple{"H<sub>1,k</sub>", "h1k", "H_1k"}, std::tuple{"H<sub>2,k</sub>", "h2k", "H_2k"},
        std::tuple{"V<sub>1,k</sub>", "v1k", "V_1k"},
        std::tuple{"V<sub>2,k</sub>", "v2k", "V_2k"}}) {
    // The value column takes the request's text for the anchor, while the formula shows the input
    // per metre times half the panel length.
    table.Rows.push_back({symbol, T(s, "TxtActLive"),
                          n(input(load), 2) + " kN/m · l<sub>br</sub> / 2 = " + n(input(load), 2) +
                              " · " + l + " / 2",
                          s.Args.at(member), "kN"});
  }
  const auto factor = [&c](const char* name) { return c.Value("factors", name); };
  table.Rows.push_back({"γ<sub>G</sub> / γ<sub>G,inf</sub>", T(s, "TxtFactorG"), "",
                        n(factor("gamma_G"), 2) + " / " + n(factor("gamma_G_inf"), 2), ""});
  table.Rows.push_back({"γ<sub>Q</sub>", T(s, "TxtFactorQ"), "", n(factor("gamma_Q"), 2), ""});
  // The combined factor is multiplied here; a missing factor makes it NaN and it prints as "–".
  table.Rows.push_back({"ψ<sub>0</sub>·γ<sub>Q</sub>", T(s, "TxtFactorPsi"),
                        n(factor("psi_0"), 2) + " · " + n(factor("gamma_Q"), 2),
                        n(factor("psi_0") * factor("gamma_Q"), 2), ""});
  table.Rows.push_back(
      {"f<sub>y,C</sub>", T(s, "TxtDispY"), "", n(c.Value("displacements", "f_y_C"), 2), "mm"});
  table.Rows.push_back(
      {"f<sub>z,C</sub>", T(s, "TxtDispZ"), "", n(c.Value("displacements", "f_z_C"), 2), "mm"});
  return table;
}

TTableRows SectionRows(const TRowSource& s) {
  TTableRows table{{"Key1", "Value1", "Key2", "Value2", "Key3", "Value3"}, {}};
  if (!s.Calculation) {
    return table;
  }
  // A calculation without a "section" group gives an empty table.
  const auto found = s.Calculation->Values.find("section");
  if (found == s.Calculation->Values.end()) {
    return table;
  }
  // Large values without decimals, small ones with enough to recompute a resistance.
  const auto shown = [&s](double value) {
    // 1500 shows as "1500", 12.5 as "12.500", 0.0125 as "0.0125"; NaN fails both comparisons and
    // falls to four places, printing "–".
    const double size = std::abs(value);
    return Number(s, value, size >= 1000 ? 0 : size >= 1 ? 3 : 4);
  };
  // The map's sorted keys fill three name-value pairs per row; seven entries give three rows, the
  // last padded with two empty pairs so every row has six cells.
  for (auto it = found->second.begin(); it != found->second.end();) {
    std::vector<std::string> row;
    for (int column = 0; column < 3; ++column) {
      if (it == found->second.end()) {
        row.insert(row.end(), {"", ""});
        continue;
      }
      row.push_back(it->first);
      row.push_back(shown(it->second));
      ++it;
    }
    table.Rows.push_back(std::move(row));
  }
  return table;
}

// The text with %1, %2, … replaced by the values.
std::string Fill(std::string text, const std::vector<std::string>& values) {
  // Runs from the highest number down so that "%1" cannot replace the start of "%10" before "%10"
  // itself is filled.
  for (std::size_t i = values.size(); i-- > 0;) {
    const std::string mark = "%" + std::to_string(i + 1);
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
      text.replace(at, mark.size(), values[i]);
      // Skips past the inserted value, so a value containing a mark is not replaced again.
      at += values[i].size();
    }
  }
  return text;
}

TTableRows NoteRows(const TRowSource& s) {
  TTableRows table{{"Text"}, {}};
  if (!s.Calculation) {
    return table;
  }
  const TCalculation& c = *s.Calculation;
  const auto f = [&](const char* name, int decimals) {
    return Number(s, c.Value("factors", name), decimals);
  };
  // The placeholders %1 to %4 of each note take the factors in this order, so reordering the list
  // changes which number appears where.
  table.Rows.push_back({Fill(T(s, "TxtNoteCombination"), {f("gamma_Q", 2), f("psi_0", 1),
                                                          f("gamma_G", 2), f("gamma_G_inf", 2)})});
  table.Rows.push_back({Fill(T(s, "TxtNoteFactors"), {f("gamma_M", 2), f("gamma_S", 2),
                                                      f("gamma_C", 2), f("alpha_cc", 2)})});
  table.Rows.push_back({Fill(T(s, "TxtNoteDisplacement"), {f("displacementFactor", 1)})});
  // Only the free-standing and building-wall procedures have their own note; "direct" adds none.
  if (c.Wind.Procedure == "freeStanding") {
    table.Rows.push_back({T(s, "TxtNoteFreeStanding")});
  } else if (c.Wind.Procedure == "buildingWall") {
    table.Rows.push_back({T(s, "TxtNoteBuildingWall")});
  }
  table.Rows.push_back({T(s, "TxtNoteNotDesigned")});
  table.Rows.push_back({T(s, c.AdminValues ? "TxtNoteAdmin" : "TxtNoteNoAdmin")});
  return table;
}

}  // namespace vek
