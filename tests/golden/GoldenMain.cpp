// vek-golden: writes the golden projects and checks "vek-cli calc --json" reports of them
// against their expected files.
//   vek-golden projects FOLDER            writes the projects into FOLDER
//   vek-golden expect REPORT EXPECTED     writes the expected file of a report
//   vek-golden compare EXPECTED REPORT    lists the differences; exit 1 when there are any
#include <exception>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "GoldenJson.h"
#include "GoldenProjects.h"

namespace {

using vek::golden::TJson;

TJson ReadJson(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) {
    throw std::runtime_error("cannot read " + fileName);
  }
  try {
    return TJson::parse(in);
  } catch (const TJson::parse_error& error) {
    throw std::runtime_error(fileName + ": " + error.what());
  }
}

bool HoldsOnlyScalars(const TJson& json) {
  for (const TJson& element : json) {
    if (element.is_structured()) {
      return false;
    }
  }
  return true;
}

// A container of plain values (a proof record, a variant without its proofs) on one
// line, every other container one member per line: a changed number shows as one
// changed line that names its record.
void Print(std::ostream& out, const TJson& json, int indent) {
  if (!json.is_structured() || json.empty() || HoldsOnlyScalars(json)) {
    out << json.dump();
    return;
  }
  const std::string inner(static_cast<std::size_t>(indent + 1), ' ');
  out << (json.is_object() ? '{' : '[');
  bool first = true;
  for (auto it = json.begin(); it != json.end(); ++it) {
    out << (first ? "\n" : ",\n") << inner;
    first = false;
    if (json.is_object()) {
      out << TJson(it.key()).dump() << ": ";
    }
    Print(out, *it, indent + 1);
  }
  out << "\n"
      << std::string(static_cast<std::size_t>(indent), ' ') << (json.is_object() ? '}' : ']');
}

void WriteJson(const std::string& fileName, const TJson& json) {
  std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
  Print(out, json, 0);
  out << "\n";
  if (!out.flush()) {
    throw std::runtime_error("cannot write " + fileName);
  }
}

int Run(const std::vector<std::string>& args) {
  if (args.size() == 2 && args[0] == "projects") {
    vek::golden::WriteGoldenProjects(args[1]);
    return 0;
  }
  if (args.size() == 3 && args[0] == "expect") {
    WriteJson(args[2], vek::golden::Expectation(ReadJson(args[1])));
    return 0;
  }
  if (args.size() == 3 && args[0] == "compare") {
    const std::size_t differences =
        vek::golden::CompareReports(ReadJson(args[1]), ReadJson(args[2]), std::cout);
    if (differences > 0) {
      std::cout << args[2] << ": " << differences << " differences from " << args[1] << "\n";
      return 1;
    }
    return 0;
  }
  std::cerr << "Usage: vek-golden projects FOLDER\n"
               "       vek-golden expect REPORT EXPECTED\n"
               "       vek-golden compare EXPECTED REPORT\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& failure) {
    std::cerr << "vek-golden: " << failure.what() << "\n";
    return 1;
  }
}
