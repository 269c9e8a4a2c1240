/*
 * Builds a test request with a template path, a response type and an "args" object of text values.
 * n localises numbers by separator, the pass and fail texts depend on the language, and a loop
 * adds the long, util and okko members for each proof row. The template name is assembled from
 * adjustable and german, and failing flips the summary and row 42 to the fail text.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

namespace vek::test {

// A request as the program builds it for a calculated component: every member of
// "args", numbers with the separator of the language, some texts with '<', '&' and "'".
inline nlohmann::json CalcDocRequest(bool adjustable, bool german, bool failing = false) {
  // With german, every '.' becomes ',', e.g. "87.50" turns into "87,50"; values not passed through
  // n keep their dots.
  const auto n = [german](std::string text) {
    if (german) {
      for (char& c : text) {
        c = c == '.' ? ',' : c;
      }
    }
    return text;
  };
  // The fail text follows the language; the pass text is "OK" in both.
  const std::string pass = "OK", fail = german ? "nicht OK" : "not OK";
  nlohmann::json args = {
      {"VEK_type", adjustable ? "VEK-3-NJ-550-40" : "VEK-3-N-550-40"},
      {"size", "3"},
      {"VEK_length", "550"},
      {"VEK_variant", "Normal"},
      {"adjustable", adjustable ? "J" : ""},
      {"VEK_set", adjustable ? "VEK-SetJ-3" : "VEK-Set-2/3/4"},
      {"e", "40"},
      {"dv", "20"},
      {"hvek", "120"},
      {"bvek", "60"},
      {"mplzd", "25"},
      {"mplxd", "9"},
      {"vplzd", "180"},
      {"vplxd", "95"},
      {"npld", "310"},
      {"concrete", "C30/37"},
      {"hbr", "1200"},
      {"lbr", "2400"},
      {"fbr", "160"},
      {"x", "450"},
      {"d", "1600"},
      {"fyk", "460"},
      {"fysk", "500"},
      {"fyck", "235"},
      {"fywk", "461"},
      {"fusk", "700"},
      {"fuk", "701"},
      {"fuck", "360"},
      {"cnomi", "35"},
      {"cnome", "41"},
      {"lcon", "220"},
      {"te", "12"},
      {"da", "10"},
      {"reinf", "B500B"},
      {"okko_sum", failing ? fail : pass},
      {"util_sum", n("87.50") + "%"},
      {"gk", n("1.60")},
      {"wnegk", n("2.35")},
      {"wposk", n("1.95")},
      {"ftk", n("0.84")},
      {"h1k", n("0.61")},
      {"v1k", n("1.20")},
      {"az1", "1100"},
      {"ay1", "0"},
      {"h2k", n("0.00")},
      {"v2k", n("0.07")},
      {"az2", "0"},
      {"ay2", "0"},
      {"a_mzd", "10"},
      {"a_myd", "2"},
      {"a_vzd", "8"},
      {"a_vyd", "3"},
      {"and", "1"},
      {"b_mzd", "12"},
      {"b_myd", "3"},
      {"b_vzd", "9"},
      {"b_vyd", "2"},
      {"bnd", "-1"},
      {"c_mzd", "15"},
      {"c_myd", "4"},
      {"c_vzd", "11"},
      {"c_vyd", "3"},
      {"cnd", "2"},
      {"max1", "15≤25"},
      {"max2", "4≤9"},
      {"max3", "11≤180"},
      {"max4", "3≤95"},
      {"max5", "2≤310"},
      {"a_util", n("0.41")},
      {"a_okko", pass},
      {"b_util", n("0.52")},
      {"b_okko", pass},
      {"c_util", n("0.61")},
      {"c_okko", pass},
      {"fyk_c", n("4.2")},
      {"fzk_c", n("6.8")},
      {"buckle_okko", pass},
      {"azd", "7"},
      {"azdmax", "13"},
      {"51_okko", pass},
      {"bzd", n("5.43")},
      {"bxd", n("1.02")},
      {"c1", "125"},
      {"company", "Ingenieurbüro Müller & Söhne <Statik>"},
      {"project", "Wohnanlage 'Am Park', Haus B"},
      {"address", "Hauptstraße 12, 12345 Musterstadt"},
      {"part", "Attika Nord"},
      {"revisor", "Dipl.-Ing. A. O'Neill"},
      {"position", "P-017"},
      {"date", german ? "01.06.2026" : "06/01/2026"},
      {"version", "2.0.0"},
      {"windbasis", german ? "Wind direkt eingegeben: Sog 1,12 kN/m², Druck 0,80 kN/m²"
                           : "Wind entered directly: suction 1.12 kN/m², pressure 0.80 kN/m²"}};
  // i counts only the kept rows that do not fail, so each such row's utilisation rises by 0.04
  // from 0.30.
  int i = 0;
  for (const char* row : {"41", "42", "43", "53", "54", "55", "56", "57", "61", "62", "63", "64"}) {
    // Without the adjustment screw, rows 53 to 56 are skipped (first digit '5', second from '3' to
    // '6'); row 57 stays.
    if (!adjustable && row[0] == '5' && row[1] >= '3' && row[1] <= '6') {
      continue;
    }
    const bool fails = failing && std::string(row) == "42";
    // i++ is evaluated only in the non-failing branch. Adjustable, not failing: 41→0.30, 42→0.34,
    // 43→0.38, 53→0.42. Non-adjustable, row 57 gets 0.42. When failing, 42 is fixed at 1.12 and 43
    // gets 0.34.
    const double util = fails ? 1.12 : 0.30 + 0.04 * i++;
    char buffer[64];
    // One decimal of util·23.3, e.g. 0.30 gives 6.99, shown as "7.0 / 23.3", or "7,0 / 23,3" in
    // German.
    std::snprintf(buffer, sizeof buffer, "%.1f / 23.3", util * 23.3);
    args[std::string(row) + "long"] = n(buffer);
    // Two decimals, e.g. "0.34", or "0,34" in German.
    std::snprintf(buffer, sizeof buffer, "%.2f", util);
    args[std::string(row) + "util"] = n(buffer);
    args[std::string(row) + "_okko"] = fails ? fail : pass;
  }
  // Adjustable and German, for example, give "vek_word_templ_adjust_DE.docx".
  return {{"docxPath", std::string("vek_word_templ_") + (adjustable ? "adjust_" : "non_adjust_") +
                           (german ? "DE" : "EN") + ".docx"},
          {"responseType", "download"},
          {"args", args}};
}

}  // namespace vek::test
