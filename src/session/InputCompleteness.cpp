#include "session/InputCompleteness.h"

#include <cmath>
#include <utility>

#include "core/StandardFnc.h"

namespace vek {

std::vector<std::string> MissingInputs(const TVek& vek) {
  std::vector<std::string> missing;
  // The design case's own check decides; the names only say which of its reals it lacks.
  if (!vek.IsSetAllUserInput()) {
    const std::pair<const char*, double> required[] = {
        {"F_ck", vek.GetF_ck()}, {"H_br", vek.GetH_br()},       {"L_br", vek.GetL_br()},
        {"F", vek.GetF()},       {"L_0", vek.GetL_0()},         {"X", vek.GetX()},
        {"E_", vek.GetE_()},     {"Delta_T", vek.GetDelta_T()}, {"H_1k", vek.GetH_1k()},
        {"A_1z", vek.GetA_1z()}, {"H_2k", vek.GetH_2k()},       {"A_2z", vek.GetA_2z()},
        {"V_1k", vek.GetV_1k()}, {"A_1y", vek.GetA_1y()},       {"V_2k", vek.GetV_2k()},
        {"A_2y", vek.GetA_2y()}};
    for (const auto& [name, value] : required) {
      if (std::isnan(value)) {
        missing.emplace_back(name);
      }
    }
    if (vek.GetModelLengthMethod() == TVEKModelLength::INPUT && std::isnan(vek.GetL())) {
      missing.emplace_back("L");
    }
  }
  // The wind loads of the chosen method: direct area loads, or q_p of the guided one.
  if (vek.GetW_International()) {
    if (TStandardFnc::IsNullReal(vek.GetW_p())) {
      missing.emplace_back("W_p");
    }
    if (TStandardFnc::IsNullReal(vek.GetW_n())) {
      missing.emplace_back("W_n");
    }
  } else if (TStandardFnc::IsNullReal(vek.GetQ_p())) {
    missing.emplace_back("Q_p");
  }
  return missing;
}

}  // namespace vek
