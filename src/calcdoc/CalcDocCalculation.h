#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

// The member "calculation" of a request as the renderer reads it (its schema is described
// beside the code that writes it, src/documents/CalculationData.h).
namespace vek {

struct TCalcProof {
  std::string Key, Title, Kind, Operator;
  bool Geometry = false, Passed = false, Decisive = false;
  double Utilisation, Design, Resistance, Existing, Limit, OffsetMm;  // NaN: none
};

struct TCalcInput {
  std::string Name, Group, Caption, Unit, Text;
  int Decimals = 0;
  double Value;  // NaN: the input is no number (Text holds it) or unset
  bool DiffersFromDefault = false;
};

struct TCalcWind {
  std::string Procedure, Area;
  bool Conservative = false;
  double Qp, CpePos, CpeNeg, ShelterFactor;
  std::vector<double> CpNet;
};

struct TCalculation {
  std::string Separator = ".";
  bool Passed = false;
  double MaxUtilisationPercent;  // NaN: no utilisation proof
  std::string DecisiveKey, DecisiveTitle;
  std::vector<std::string> GeometryWarnings;
  std::vector<TCalcProof> Proofs;
  // "forces.A", "resistances", "bearings", "displacements", "actions" → symbol → value.
  std::map<std::string, std::map<std::string, double>> Values;
  TCalcWind Wind;
  std::vector<TCalcInput> Inputs;
  bool AdminValues = false;

  // The value of a group's member; NaN when absent.
  double Value(const std::string& group, const std::string& name) const;
};

// Reads the member; throws ECalcDocRequestError naming what is wrong (another version, a
// missing or mistyped member).
TCalculation ReadCalculation(const nlohmann::json& member);

// The number with `decimals` places and the separator; "–" for NaN.
std::string FormatNumber(double value, int decimals, const std::string& separator);

}  // namespace vek
