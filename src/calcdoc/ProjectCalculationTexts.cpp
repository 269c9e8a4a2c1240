/*
 * Supplies the captions of the project's bound calculation in German and English, from one table
 * of key, German text and English text. ProjectCalculationTexts builds the list for each language
 * once, on its first call, and afterwards hands out the same list by reference.
 */
#include "calcdoc/ProjectCalculationTexts.h"

namespace vek {
namespace {

// Each row is a key, then the German text, then the English text. Rows with %1 and %2 keep those
// markers as written here.
constexpr TCalcDocText kTexts[] = {
    {"TxtCoverTitle", "Statische Berechnung", "Structural calculation"},
    {"TxtCoverSubtitle", "Brüstungsanker – Berechnung des ganzen Projekts",
     "Support corbels – calculation of the whole project"},
    {"TxtProgram", "Programm:", "Program:"},
    {"TxtPositions", "Positionen:", "Positions:"},
    {"TxtPositionsCount", "%1, davon %2 mit Berechnung", "%1, %2 of them with a calculation"},
    {"TxtSheets", "Blätter:", "Sheets:"},
    {"TxtDesigner", "Aufgestellt (Tragwerksplanung)", "Prepared (structural designer)"},
    {"TxtChecker", "Geprüft (Prüfingenieur)", "Checked (checking engineer)"},
    {"TxtPlaceDate", "Ort, Datum", "Place, date"},
    {"TxtSignature", "Unterschrift", "Signature"},
    {"TxtSignatureStamp", "Unterschrift, Prüfvermerk", "Signature, check stamp"},
    {"TxtRevisions", "Revisionen", "Revisions"},
    {"TxtRevIndex", "Index", "Index"},
    {"TxtRevDate", "Datum", "Date"},
    {"TxtRevChange", "Änderung", "Change"},
    {"TxtRevName", "Bearbeiter", "Prepared by"},
    {"TxtFirstIssue", "Erstausgabe", "First issue"},
    {"TxtContents", "Inhaltsverzeichnis", "Contents"},
    {"TxtCover", "Deckblatt", "Cover sheet"},
    {"TxtPart", "Abschnitt", "Section"},
    {"TxtSheet", "Blatt", "Sheet"},
    {"TxtSheetOf", "Blatt %1 von %2", "Sheet %1 of %2"},
    {"TxtSummary", "Zusammenstellung der Positionen", "Summary of the positions"},
    {"TxtPositionEntry", "Position %1 – %2", "Position %1 – %2"},
    {"TxtPosition", "Position", "Position"},
    {"TxtComponent", "Bauteil", "Component"},
    {"TxtQuantity", "Anz.", "Qty."},
    {"TxtAnchor", "Anker", "Anchor"},
    {"TxtUtil", "Ausnutzung", "Utilisation"},
    {"TxtDecisive", "Maßgebender Nachweis", "Decisive check"},
    {"TxtStatus", "Ergebnis", "Result"},
};

}  // namespace

const std::vector<std::pair<std::string, std::string>>& ProjectCalculationTexts(
    TCalcDocLanguage language) {
  // Function-local statics are initialised once, even when the first calls come from several
  // threads at the same time, so both lists are built at most once and live until the program
  // ends.
  static const auto german = CalcDocTextsIn(kTexts, TCalcDocLanguage::DE);
  static const auto english = CalcDocTextsIn(kTexts, TCalcDocLanguage::EN);
  // Only DE selects German; any other language value gets the English list.
  return language == TCalcDocLanguage::DE ? german : english;
}

}  // namespace vek
