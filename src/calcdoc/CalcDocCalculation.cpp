/*
 * Reads the "calculation" member of a render request into a TCalculation and formats its numbers
 * for the document. Small readers each check the type of one member and throw ECalcDocRequestError
 * with a dotted path, such as ".proofs[2].utilisation", that shows where the request is wrong.
 * ReadCalculation walks the member from the top through these readers and first insists on version
 * 1.
 */
#include "calcdoc/CalcDocCalculation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calcdoc/CalculationDocument.h"

namespace vek {

namespace {

using json = nlohmann::json;

// The version of the member this renderer reads; the program writes the same.
constexpr int kCalculationReadVersion = 1;

// The path is appended directly after the member's name, so the message reads, for example: member
// "calculation".wind lacks "area".
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw ECalcDocRequestError("member \"calculation\"" + where + " " + what);
}

const json& Member(const json& object, const std::string& where, const char* name) {
  if (!object.is_object()) {
    Fail(where, "must be an object");
  }
  const auto it = object.find(name);
  if (it == object.end()) {
    Fail(where, std::string("lacks \"") + name + "\"");
  }
  return *it;
}

// A JSON null becomes NaN, which Value and FormatNumber treat like an absent value; a value that
// is present but not a number is refused.
double Number(const json& object, const std::string& where, const char* name) {
  const json& value = Member(object, where, name);
  if (value.is_null()) {
    return NAN;
  }
  if (!value.is_number()) {
    Fail(where + "." + name, "must be a number or null");
  }
  return value.get<double>();
}

std::string Text(const json& object, const std::string& where, const char* name) {
  const json& value = Member(object, where, name);
  if (!value.is_string()) {
    Fail(where + "." + name, "must be a text");
  }
  return value.get<std::string>();
}

bool Flag(const json& object, const std::string& where, const char* name) {
  const json& value = Member(object, where, name);
  if (!value.is_boolean()) {
    Fail(where + "." + name, "must be true or false");
  }
  return value.get<bool>();
}

const json& List(const json& object, const std::string& where, const char* name) {
  const json& value = Member(object, where, name);
  if (!value.is_array()) {
    Fail(where + "." + name, "must be a list");
  }
  return value;
}

// The names inside a group are not checked against any list: each one is stored as it comes under
// Values[group], with null stored as NaN.
void Group(TCalculation& calculation, const json& object, const std::string& where,
           const std::string& group) {
  if (!object.is_object()) {
    Fail(where, "must be an object");
  }
  for (const auto& [name, value] : object.items()) {
    if (!value.is_number() && !value.is_null()) {
      Fail(where + "." + name, "must be a number or null");
    }
    calculation.Values[group][name] = value.is_null() ? NAN : value.get<double>();
  }
}

}  // namespace

// A missing group or name gives NaN, the same result as a null in the request.
double TCalculation::Value(const std::string& group, const std::string& name) const {
  const auto g = Values.find(group);
  if (g == Values.end()) {
    return NAN;
  }
  const auto v = g->second.find(name);
  return v == g->second.end() ? NAN : v->second;
}

TCalculation ReadCalculation(const json& member) {
  // top is the empty path, so errors on top-level members read as ".version", ".proofs" and so on.
  const std::string top;
  const double version = Number(member, top, "version");
  // 1.0 compares equal to 1 and is accepted; null becomes NaN and, like 1.5, is refused.
  if (version != kCalculationReadVersion) {
    Fail(".version", "is " + json(version).dump() + "; this renderer reads version " +
                         std::to_string(kCalculationReadVersion));
  }
  TCalculation c;
  c.Separator = Text(member, top, "decimalSeparator");
  const json& result = Member(member, top, "result");
  c.Passed = Flag(result, ".result", "passed");
  c.MaxUtilisationPercent = Number(result, ".result", "maxUtilisationPercent");
  c.DecisiveKey = Text(result, ".result", "decisiveKey");
  c.DecisiveTitle = Text(result, ".result", "decisiveTitle");
  for (const json& warning : List(result, ".result", "geometryWarnings")) {
    if (!warning.is_string()) {
      Fail(".result.geometryWarnings", "must hold texts");
    }
    c.GeometryWarnings.push_back(warning.get<std::string>());
  }
  const json& proofs = List(member, top, "proofs");
  for (std::size_t i = 0; i < proofs.size(); ++i) {
    const std::string where = ".proofs[" + std::to_string(i) + "]";
    const json& p = proofs[i];
    TCalcProof proof{
        Text(p, where, "key"),          Text(p, where, "title"),         Text(p, where, "kind"),
        Text(p, where, "operator"),     Flag(p, where, "geometry"),      Flag(p, where, "passed"),
        Flag(p, where, "decisive"),     Number(p, where, "utilisation"), Number(p, where, "design"),
        Number(p, where, "resistance"), Number(p, where, "existing"),    Number(p, where, "limit"),
        Number(p, where, "offsetMm")};
    c.Proofs.push_back(std::move(proof));
  }
  const json& forces = Member(member, top, "forces");
  // The three locations are stored as the groups "forces.A", "forces.B" and "forces.C", which is
  // the name Value expects.
  for (const char* location : {"A", "B", "C"}) {
    Group(c, Member(forces, ".forces", location), std::string(".forces.") + location,
          std::string("forces.") + location);
  }
  for (const char* group :
       {"resistances", "bearings", "displacements", "actions", "factors", "section"}) {
    Group(c, Member(member, top, group), std::string(".") + group, group);
  }
  const json& wind = Member(member, top, "wind");
  c.Wind.Procedure = Text(wind, ".wind", "procedure");
  c.Wind.Conservative = Flag(wind, ".wind", "conservative");
  c.Wind.Qp = Number(wind, ".wind", "q_p");
  c.Wind.Area = Text(wind, ".wind", "area");
  c.Wind.CpePos = Number(wind, ".wind", "c_pe_pos");
  c.Wind.CpeNeg = Number(wind, ".wind", "c_pe_neg");
  c.Wind.ShelterFactor = Number(wind, ".wind", "shelterFactor");
  for (const json& value : List(wind, ".wind", "c_p_net")) {
    // Unlike every other number here, an entry of c_p_net that is not a number, null included,
    // becomes NaN instead of failing.
    c.Wind.CpNet.push_back(value.is_number() ? value.get<double>() : NAN);
  }
  const json& inputs = List(member, top, "inputs");
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const std::string where = ".inputs[" + std::to_string(i) + "]";
    const json& in = inputs[i];
    TCalcInput input;
    input.Name = Text(in, where, "name");
    input.Group = Text(in, where, "group");
    input.Caption = Text(in, where, "caption");
    input.Unit = Text(in, where, "unit");
    input.Decimals = static_cast<int>(Number(in, where, "decimals"));
    // value and text are optional: an absent one gives NaN or an empty text, while a present one
    // must still have the right type.
    input.Value = in.contains("value") ? Number(in, where, "value") : NAN;
    input.Text = in.contains("text") ? Text(in, where, "text") : std::string();
    input.DiffersFromDefault = Flag(in, where, "differsFromDefault");
    c.Inputs.push_back(std::move(input));
  }
  c.AdminValues = Flag(member, top, "adminValues");
  return c;
}

// Example: -0.004 with 2 decimals and "," first prints as "-0.00", then loses its sign and becomes
// "0,00"; -1.5 with 1 decimal becomes "−1,5" with U+2212. A negative decimals count is treated as
// 0.
std::string FormatNumber(double value, int decimals, const std::string& separator) {
  if (!std::isfinite(value)) {
    return "–";
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", std::max(decimals, 0), value);
  std::string text = buffer;
  // No "-0,00": a value that rounds to zero shows without a sign.
  if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-') {
    text.erase(0, 1);
  }
  const auto point = text.find('.');
  if (point != std::string::npos) {
    text.replace(point, 1, separator);
  }
  // The typographic minus, as the formulas beside the numbers write it.
  if (text[0] == '-') {
    text.replace(0, 1, "\u2212");
  }
  return text;
}

}  // namespace vek
