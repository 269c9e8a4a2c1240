#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The calculation document's own captions, German and English, as template variables.
namespace vek {

enum class TCalcDocLanguage { DE, EN };

// A caption in both languages.
struct TCalcDocText {
  const char* Name;
  const char* De;
  const char* En;
};

// (variable name, text) of each caption in the language, in their order.
std::vector<std::pair<std::string, std::string>> CalcDocTextsIn(std::span<const TCalcDocText> texts,
                                                                TCalcDocLanguage language);

// (variable name, text) for every caption of the document's template.
const std::vector<std::pair<std::string, std::string>>& CalcDocTexts(TCalcDocLanguage language);
// One of them by name; the name itself for an unknown one.
std::string CalcDocText(TCalcDocLanguage language, std::string_view name);

}  // namespace vek
