#include "calcdoc/CalcDocTexts.h"

namespace vek {

namespace {

struct TText {
  const char* Name;
  const char* De;
  const char* En;
};

constexpr TText kTexts[] = {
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
    {"TxtSketch", "Seitenansicht (ohne Maßstab)", "Side view (not to scale)"},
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
    {"TxtBearingB", "Lager B und Stelle C", "Bearing B and location C"},
    {"TxtSummary", "7  Zusammenfassung", "7  Summary"},
    {"TxtOverall", "Gesamtergebnis", "Overall result"},
    {"TxtMaxUtil", "Maximale Ausnutzung", "Maximum utilisation"},
    {"TxtDecisive", "Maßgebender Nachweis", "Decisive check"},
    {"TxtYes", "ja", "yes"},
    {"TxtNo", "nein", "no"},
};

std::vector<std::pair<std::string, std::string>> Texts(bool german) {
  std::vector<std::pair<std::string, std::string>> texts;
  for (const TText& text : kTexts) {
    texts.emplace_back(text.Name, german ? text.De : text.En);
  }
  return texts;
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& CalcDocTexts(TCalcDocLanguage language) {
  static const auto german = Texts(true);
  static const auto english = Texts(false);
  return language == TCalcDocLanguage::DE ? german : english;
}

}  // namespace vek
