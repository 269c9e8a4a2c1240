#pragma once

#include <string>

#include "core/OutputFile.h"
#include "language/Dictionary.h"

namespace vek {

// Why an output file was not written, in the current language: the refusal, or what the
// operating system said ("No space left on device").
std::string OutputFaultText(const TOutputResult& result);

// The texts of OutputFaultText, added after the rest of a table.
void FillOutputFaultTextsGerman(TDictionaryMap& dictionary);
void FillOutputFaultTextsEnglish(TDictionaryMap& dictionary);

}  // namespace vek
