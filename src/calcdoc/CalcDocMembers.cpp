#include "calcdoc/CalculationDocument.h"

namespace vek {

std::vector<std::string> CalculationDocumentMembers(bool adjustable) {
  std::vector<std::string> members = {
      // the anchor
      "VEK_type", "size", "VEK_length", "VEK_variant", "adjustable", "VEK_set", "e", "dv", "hvek",
      "bvek",
      // section resistances
      "mplzd", "mplxd", "vplzd", "vplxd", "npld",
      // inputs of the design case
      "concrete", "hbr", "lbr", "fbr", "x", "d", "fyk", "fysk", "fyck", "fywk", "fusk", "fuk",
      "fuck",
      // geometry and reinforcement of the variant
      "cnomi", "cnome", "lcon", "te", "da", "reinf",
      // overall result
      "okko_sum", "util_sum",
      // loads per anchor
      "gk", "wnegk", "wposk", "ftk", "h1k", "v1k", "az1", "ay1", "h2k", "v2k", "az2", "ay2",
      // design internal forces
      "a_mzd", "a_myd", "a_vzd", "a_vyd", "and", "b_mzd", "b_myd", "b_vzd", "b_vyd", "bnd", "c_mzd",
      "c_myd", "c_vzd", "c_vyd", "cnd",
      // largest design force against the resistance
      "max1", "max2", "max3", "max4", "max5",
      // structural safety and buckling
      "a_util", "a_okko", "b_util", "b_okko", "c_util", "c_okko", "fyk_c", "fzk_c", "buckle_okko",
      // lift-off and bearing forces
      "azd", "azdmax", "51_okko", "bzd", "bxd", "c1",
      // project and document
      "company", "project", "address", "part", "revisor", "position", "date", "version"};
  std::vector<const char*> rows = {"41", "42", "43", "57", "61", "62", "63", "64"};
  if (adjustable) {
    rows.insert(rows.end(), {"53", "54", "55", "56"});
  }
  for (const char* row : rows) {
    for (const char* suffix : {"long", "util", "_okko"}) {
      members.push_back(std::string(row) + suffix);
    }
  }
  return members;
}

std::vector<std::string> CalculationDocumentOptionalMembers() {
  return {"windbasis"};
}

}  // namespace vek
