#pragma once

#include <string>
#include <utility>
#include <vector>

#include "calcdoc/CalcDocTexts.h"

// The captions of the project's bound calculation, German and English, as template
// variables.
namespace vek {

const std::vector<std::pair<std::string, std::string>>& ProjectCalculationTexts(
    TCalcDocLanguage language);

}  // namespace vek
