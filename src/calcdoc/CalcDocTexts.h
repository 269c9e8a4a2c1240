#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The calculation document's own captions, German and English, as template variables.
namespace vek {

enum class TCalcDocLanguage { DE, EN };

// (variable name, text) for every caption of the document's template.
const std::vector<std::pair<std::string, std::string>>& CalcDocTexts(TCalcDocLanguage language);
// One of them by name; the name itself for an unknown one.
std::string CalcDocText(TCalcDocLanguage language, std::string_view name);

}  // namespace vek
