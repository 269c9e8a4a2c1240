/*
 * Holds the two fixed sets of report texts, German and English, and picks one by language code,
 * falling back to German. Both tables are static and CliTexts returns a reference to one of them.
 * A TCliTexts therefore lives for the whole program, which the progress callback relies on when it
 * keeps a reference.
 */
#include "CliTexts.h"

namespace vek {

namespace {

// Designated initializers must follow the member order of TCliTexts. States is indexed by the
// numeric TVEKState value, in the order DEFAULT, CALCULATED, ASSIGNED.
const TCliTexts kGerman = {
    .Project = "Projekt",
    .Company = "Firma",
    .Quantity = "Anzahl",
    .State = "Zustand",
    .Error = "Fehler",
    .Assigned = "Zugewiesen",
    .NotAssigned = "keine Variante",
    .MaxUtilisation = "Max. Auslastung",
    .Result = "Ergebnis",
    .GeometryWarnings = "Geometriewarnungen",
    .None = "keine",
    .Variants = "Varianten",
    .Header = {"VEK-Typ", "Status", "max. Auslastung [%]", "maßgebend", "Warnungen", "A_zd [kN]",
               "B_zd [kN]", "B_xd [kN]"},
    .States = {"nicht berechnet", "berechnet", "berechnet und zugewiesen"},
    .MissingInputs = "fehlende Eingaben: ",
    .InputWord = "Eingabe",
    .LiesOutside = "liegt außerhalb von",
    .NoVariant = "die Berechnung fand keine Variante",
    .CalculationFailed = "die Berechnung schlug fehl: ",
    .Progress = "Bauteile berechnet",
};

// Texts that SkippedText follows directly with more text (MissingInputs, CalculationFailed) end in
// ": ". Those joined with spaces (InputWord, LiesOutside) do not.
const TCliTexts kEnglish = {
    .Project = "Project",
    .Company = "Company",
    .Quantity = "quantity",
    .State = "State",
    .Error = "Error",
    .Assigned = "Assigned",
    .NotAssigned = "no variant",
    .MaxUtilisation = "Max. utilisation",
    .Result = "Result",
    .GeometryWarnings = "Geometry warnings",
    .None = "none",
    .Variants = "Variants",
    .Header = {"VEK type", "Status", "max. utilisation [%]", "decisive", "Warnings", "A_zd [kN]",
               "B_zd [kN]", "B_xd [kN]"},
    .States = {"not calculated", "calculated", "calculated and assigned"},
    .MissingInputs = "missing inputs: ",
    .InputWord = "input",
    .LiesOutside = "lies outside",
    .NoVariant = "the calculation found no variant",
    .CalculationFailed = "the calculation failed: ",
    .Progress = "components calculated",
};

}  // namespace

// The comparison is exact, so only "en" gives English.
const TCliTexts& CliTexts(const std::string& language) {
  return language == "en" ? kEnglish : kGerman;
}

}  // namespace vek
