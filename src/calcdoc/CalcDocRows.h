#pragma once

#include <map>
#include <string>
#include <vector>

#include "calcdoc/CalcDocCalculation.h"
#include "calcdoc/CalcDocTexts.h"

// The rows of the document's tables, made from the request: the proof table, the overview
// on page 1 and, with the member "calculation", the full inputs, the derivation of the
// actions and the method's assumptions.
namespace vek {

class TLanguage;

struct TTableRows {
  std::vector<std::string> Fields;
  std::vector<std::vector<std::string>> Rows;
};

struct TRowSource {
  const std::map<std::string, std::string>& Args;
  const TCalculation* Calculation;  // nullptr: the short document
  bool Adjustable;
  TCalcDocLanguage Language;
  const TLanguage& Texts;
};

// Title, Stress, Util, Offset, Result, Failed: every proof the engine computed, in its
// order, with the member "calculation"; else the rows "args" holds.
TTableRows ProofTableRows(const TRowSource& source);
// Label, Value, Alert: the overall result, the maximum utilisation with the decisive check
// as the engine names it (only known with "calculation") and every geometry warning.
TTableRows GlanceRows(const TRowSource& source);
// Group, Caption, Value, Unit, Mark: every input the calculation took.
TTableRows InputRows(const TRowSource& source);
// Symbol, Text, Formula, Value, Unit: the actions on the panel and per anchor.
TTableRows ActionRows(const TRowSource& source);
// Key1, Value1, Key2, Value2, Key3, Value3: the variant's model table, three to a row.
TTableRows SectionRows(const TRowSource& source);
// Text: the method's assumptions, partial factors, limits and the traceability notes.
TTableRows NoteRows(const TRowSource& source);

// The decisive check as the engine names it ("5.3  title"), or "" when the request does
// not say.
std::string DecisiveText(const TRowSource& source);

}  // namespace vek
