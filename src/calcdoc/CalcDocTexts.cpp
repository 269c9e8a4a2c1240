/*
 * Holds each caption of the calculation document once, with its German and English text, and turns
 * that table into (variable name, text) lists per language. CalcDocTexts builds both language
 * lists on its first call and hands out the same lists afterwards. CalcDocText searches them by
 * name, and CalcDocTextsIn does the per-language selection for any table of this form. Texts may
 * carry <sub> tags and %1 to %4 placeholders; CalculationDocument sets every caption as a markup
 * variable, and CalcDocRows fills the placeholders with Fill.
 */
#include "calcdoc/CalcDocTexts.h"

namespace vek {

namespace {

// Name is both the template's variable name and the key CalcDocText looks up, so renaming an entry
// means renaming its use in the layout and in CalcDocRows. The %N marks of the note entries match
// the order of values NoteRows passes. Entries keep their order in the lists built from them. Both
// texts of an entry must stay static strings, since the table holds only pointers.
constexpr TCalcDocText kTexts[] = {
    {"TxtTitle", "Statische Berechnung Brüstungsanker", "Structural calculation support corbel"},
    {"TxtPage", "Seite", "Page"},
    {"TxtOf", "von", "of"},
    {"TxtVersionDesc", "Programm:", "Program:"},
    {"TxtAnchor", "1  Gewählter Anker", "1  Selected anchor"},
    {"TxtType", "Typbezeichnung", "Type designation"},
    {"TxtSize", "Größe", "Size"},
    {"TxtLength", "Länge", "Length"},
    {"TxtVariant", "Ausführung", "Version"},
    {"TxtAdjustable", "Justierbar", "Adjustable"},
    {"TxtSet", "Montageset", "Mounting set"},
    {"TxtSectionH", "Profilhöhe h", "Section height h"},
    {"TxtSectionB", "Profilbreite b", "Section width b"},
    {"TxtDs", "Durchmesser d<sub>s</sub>", "Diameter d<sub>s</sub>"},
    {"TxtGap", "Abstand e", "Gap e"},
    {"TxtSketch", "Seitenansicht (ohne Maßstab, Maße in mm)",
     "Side view (not to scale, dimensions in mm)"},
    {"TxtInputs", "2  Eingaben", "2  Inputs"},
    {"TxtPanel", "Brüstungselement", "Parapet panel"},
    {"TxtPanelHeight", "Höhe h<sub>br</sub>", "Height h<sub>br</sub>"},
    {"TxtPanelLength", "Länge l<sub>br</sub>", "Length l<sub>br</sub>"},
    {"TxtPanelThickness", "Dicke f", "Thickness f"},
    {"TxtEccentricity", "Exzentrizität x", "Eccentricity x"},
    {"TxtSpacing", "Ankerabstand d", "Anchor spacing d"},
    {"TxtConcrete", "Beton", "Concrete"},
    {"TxtMaterials", "Werkstoffe (charakteristisch)", "Materials (characteristic)"},
    {"TxtGeometry", "Geometrie der Variante", "Geometry of the variant"},
    {"TxtReinf", "Bewehrung", "Reinforcement"},
    {"TxtLoads", "3  Lasten je Anker (charakteristisch)", "3  Loads per anchor (characteristic)"},
    {"TxtWindSign", "W<sub>pos,k</sub> Sog, nach außen; W<sub>neg,k</sub> Druck, zur Platte hin",
     "W<sub>pos,k</sub> suction, outward; W<sub>neg,k</sub> pressure, towards the panel"},
    {"TxtLoadsPermanent", "Eigengewicht, Wind, Temperatur", "Self-weight, wind, temperature"},
    {"TxtLoadsLive1", "Nutzlast 1", "Live load 1"},
    {"TxtLoadsLive2", "Nutzlast 2", "Live load 2"},
    {"TxtForces", "4  Schnittgrößen (Bemessung) und Querschnittswiderstände",
     "4  Design internal forces and section resistances"},
    {"TxtLocation", "Stelle", "Location"},
    {"TxtResistance", "Widerstand", "Resistance"},
    {"TxtMaxAgainst", "max ≤ Widerstand", "max ≤ resistance"},
    {"TxtProofs", "5  Nachweise", "5  Proofs"},
    {"TxtCheck", "Nachweis", "Check"},
    {"TxtStress", "Beanspruchung / Festigkeit [N/mm²]", "Design stress / strength [N/mm²]"},
    {"TxtUtil", "Ausnutzung", "Utilisation"},
    {"TxtResult", "Ergebnis", "Result"},
    {"TxtBearing", "6  Abheben und Lagerkräfte", "6  Lift-off and bearing forces"},
    {"TxtLiftOff", "Abheben an A", "Lift-off at A"},
    {"TxtBearingB", "Lager B, Verformung an C", "Bearing B, deformation at C"},
    {"TxtSummary", "7  Zusammenfassung", "7  Summary"},
    {"TxtOverall", "Gesamtergebnis", "Overall result"},
    {"TxtMaxUtil", "Maximale Ausnutzung", "Maximum utilisation"},
    {"TxtDecisive", "Maßgebender Nachweis", "Decisive check"},
    {"TxtPasses", "Alle Nachweise erfüllt", "All proofs satisfied"},
    {"TxtFails", "NACHWEIS NICHT ERFÜLLT", "PROOF FAILS"},
    {"TxtGeoWarnings", "Geometriewarnungen", "Geometry warnings"},
    {"TxtGeoWarning", "Geometriewarnung", "Geometry warning"},
    {"TxtNone", "keine", "none"},
    {"TxtAdminValues", "Admin-Werte", "Admin values"},
    {"TxtAdminValuesText", "Werkstoff- oder Toleranzwerte weichen von den Vorgaben ab (*)",
     "material or tolerance values differ from the defaults (*)"},
    {"TxtGlance", "Ergebnis auf einen Blick", "Result at a glance"},
    {"TxtDecisiveMark", "maßgebend", "decisive"},
    {"TxtSection",
     "4.1  Modell- und Querschnittswerte der Variante (Versatz 0; mm, N/mm², kN, kNm)",
     "4.1  Model and section values of the variant (offset 0; mm, N/mm², kN, kNm)"},
    {"TxtPartCheck", "Teilnachweis", "Part check"},
    {"TxtNotComputable", "nicht berechenbar", "not computable"},
    {"TxtOffset", "Versatz [mm]", "Offset [mm]"},
    {"TxtDesignAgainst", "Bemessungswert / Widerstand bzw. Grenzwert",
     "Design value / resistance or limit"},
    {"TxtAllInputs", "2.1  Alle Eingaben der Berechnung (* weicht von der Vorgabe ab)",
     "2.1  Every input of the calculation (* differs from the default)"},
    {"TxtGroup", "Gruppe", "Group"},
    {"TxtInput", "Eingabe", "Input"},
    {"TxtValue", "Wert", "Value"},
    {"TxtUnit", "Einheit", "Unit"},
    {"TxtActions", "3.1  Herleitung der Einwirkungen und Teilsicherheitsbeiwerte",
     "3.1  Derivation of the actions and partial factors"},
    {"TxtSymbol", "Größe", "Symbol"},
    {"TxtMeaning", "Bedeutung", "Meaning"},
    {"TxtFormula", "Formel mit Zahlen (Längen in m)", "Formula with numbers (lengths in m)"},
    {"TxtActG", "Eigengewicht der Platte", "Self-weight of the panel"},
    {"TxtActWpos", "Wind, Sog (nach außen), ganze Platte", "Wind, suction (outward), whole panel"},
    {"TxtActWneg", "Wind, Druck (zur Platte hin), ganze Platte",
     "Wind, pressure (towards the panel), whole panel"},
    {"TxtSameAsSuction", "wie W<sub>pos,k</sub>, entgegengesetzt",
     "as W<sub>pos,k</sub>, opposite"},
    {"TxtActFT", "Zwang aus Temperatur", "Restraint from temperature"},
    {"TxtPerAnchor", "je Anker", "per anchor"},
    {"TxtActLive", "Nutzlast je Anker", "Live load per anchor"},
    {"TxtFactorG", "Eigengewicht; beim Abheben (kleinste Lagerkraft an A)",
     "Self-weight; for lift-off (smallest bearing force at A)"},
    {"TxtFactorQ", "eine veränderliche Einwirkung allein", "one variable action alone"},
    {"TxtFactorPsi", "je veränderliche Einwirkung, wenn mehrere zusammen wirken",
     "each variable action when several act together"},
    {"TxtDispY", "Verschiebung an C, y-Richtung (Temperatur)",
     "Displacement at C, y direction (temperature)"},
    {"TxtDispZ", "Durchbiegung an C, z-Richtung", "Deflection at C, z direction"},
    {"TxtNotes", "8  Annahmen und Grenzen des Verfahrens",
     "8  Assumptions and limits of the method"},
    {"TxtNoteCombination",
     "Vereinfachte Kombinationsregel: eine veränderliche Einwirkung allein mit γ<sub>Q</sub> = %1; "
     "mehrere gleichzeitig je mit ψ<sub>0</sub> · γ<sub>Q</sub> = %2 · %1; das Eigengewicht mit "
     "γ<sub>G</sub> = %3, beim Abheben (kleinste Lagerkraft an A) mit γ<sub>G,inf</sub> = %4. "
     "DIN EN 1990, Gl. (6.10), setzt dagegen die Leiteinwirkung mit γ<sub>Q</sub> und die "
     "Begleiteinwirkungen mit ψ<sub>0,i</sub> · γ<sub>Q</sub> an. Umhüllt werden jede "
     "veränderliche Einwirkung allein und jede Gruppe von ihnen zusammen.",
     "Simplified combination rule: one variable action alone at γ<sub>Q</sub> = %1; several "
     "together each at ψ<sub>0</sub> · γ<sub>Q</sub> = %2 · %1; the self-weight at "
     "γ<sub>G</sub> = %3, for lift-off (smallest bearing force at A) at γ<sub>G,inf</sub> = %4. "
     "DIN EN 1990, eq. (6.10), instead takes the leading action at γ<sub>Q</sub> and the "
     "accompanying ones at ψ<sub>0,i</sub> · γ<sub>Q</sub>. The envelope takes every "
     "variable action alone and every group of them together."},
    {"TxtNoteFactors",
     "Teilsicherheitsbeiwerte der Widerstände: nichtrostender Stahl γ<sub>M</sub> = %1 "
     "(EN 1993-1-4), Betonstahl γ<sub>S</sub> = %2, Beton γ<sub>C</sub> = %3 mit "
     "α<sub>cc</sub> = %4 (EN 1992-1-1).",
     "Partial factors of the resistances: stainless steel γ<sub>M</sub> = %1 (EN 1993-1-4), "
     "reinforcing steel γ<sub>S</sub> = %2, concrete γ<sub>C</sub> = %3 with "
     "α<sub>cc</sub> = %4 (EN 1992-1-1)."},
    {"TxtNoteDisplacement",
     "f<sub>y,C</sub> und f<sub>z,C</sub> sind charakteristische Verformungen an C in mm, mit dem "
     "Zuschlag %1.",
     "f<sub>y,C</sub> and f<sub>z,C</sub> are characteristic deformations at C in mm, with the "
     "allowance %1."},
    {"TxtNoteFreeStanding",
     "Freistehende Brüstung: der Abminderungsfaktor ψ<sub>s</sub> wirkt auf beide Windrichtungen "
     "und alle Zonen A bis D.",
     "Free-standing panel: the shelter factor ψ<sub>s</sub> is applied to both wind directions "
     "and all zones A to D."},
    {"TxtNoteBuildingWall",
     "Brüstung an der Gebäudewand: die Außendruckbeiwerte des gewählten Bereichs gelten für Sog "
     "und Druck.",
     "Panel on a building wall: the external pressure coefficients of the chosen area apply to "
     "suction and pressure."},
    {"TxtNoteNotDesigned",
     "Nicht nachgewiesen: die Befestigung an B (Ankerschiene oder Dübel), die Tragfähigkeit der "
     "Decke und die Brüstungsplatte selbst; sie sind gesondert nachzuweisen.",
     "Not designed: the fastener at B (anchor channel or dowel), the capacity of the slab and "
     "the panel itself; they need their own proofs."},
    {"TxtNoteAdmin",
     "Admin-Werte: Werkstoff- oder Toleranzwerte weichen von den Vorgaben des Programms ab "
     "(in 2.1 mit * bezeichnet).",
     "Admin values: material or tolerance values differ from the program's defaults (marked * "
     "in 2.1)."},
    {"TxtNoteNoAdmin", "Alle Werkstoff- und Toleranzwerte sind die Vorgaben des Programms.",
     "Every material and tolerance value is the program's default."},
    {"TxtYes", "ja", "yes"},
    {"TxtNo", "nein", "no"},
};

}  // namespace

// Returns a reference that stays valid for the whole run, so callers may iterate over it without
// copying. Any other value than DE selects English.
const std::vector<std::pair<std::string, std::string>>& CalcDocTexts(TCalcDocLanguage language) {
  // Function-local statics are built on the first call, once and safely even with concurrent
  // callers; both languages are built together, and later calls cost only a comparison.
  static const auto german = CalcDocTextsIn(kTexts, TCalcDocLanguage::DE);
  static const auto english = CalcDocTextsIn(kTexts, TCalcDocLanguage::EN);
  return language == TCalcDocLanguage::DE ? german : english;
}

// Takes any table as a span, so the same selection works for a table other than the document's
// own; each text is copied into a std::string, so the result does not depend on the table's
// lifetime.
std::vector<std::pair<std::string, std::string>> CalcDocTextsIn(std::span<const TCalcDocText> texts,
                                                                TCalcDocLanguage language) {
  std::vector<std::pair<std::string, std::string>> shown;
  for (const TCalcDocText& text : texts) {
    // Picks De for German and En for every other language, keeping the table's order and every
    // entry, duplicates included.
    shown.emplace_back(text.Name, language == TCalcDocLanguage::DE ? text.De : text.En);
  }
  return shown;
}

// A linear search over the cached list each time; the row builders call it for every caption they
// need.
std::string CalcDocText(TCalcDocLanguage language, std::string_view name) {
  // The first entry with a matching name wins.
  for (const auto& [key, text] : CalcDocTexts(language)) {
    if (key == name) {
      return text;
    }
  }
  // An unknown name comes back unchanged, so a missing caption shows its variable name in the
  // document instead of stopping the render.
  return std::string(name);
}

}  // namespace vek
