/*
 * Compares a "calc --json" report with its expected file and writes one line per difference.
 * Expectation first reduces a report the way expected files are kept: in a component with more
 * than twelve variants, every variant except the assigned one loses its "proofs" member.
 * CompareReports applies that reduction to the report only, then walks both trees with TComparer.
 * Numbers agree within the relative tolerance, other scalars must be equal, objects are checked
 * for members in both directions, and arrays element by element. Every difference is counted, but
 * only the first sixty are written, followed by a count of the rest.
 */
#include "GoldenJson.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace vek::golden {

namespace {

// Differences listed in full; beyond them only counted.
constexpr std::size_t kListedDifferences = 60;

// A variant's proof table is kept for every variant of a component with at most this
// many variants; a search over all sizes keeps only the assigned variant's table.
constexpr std::size_t kVariantsWithAllProofs = 12;

// An element of an array is named by its position mark or variant key where it has one.
std::string ElementName(const TJson& element, std::size_t index) {
  // "position" is tried before "Description", and a member is used only when it holds a string; so
  // {"position":"P1"} gives "[P1]" and paths read like ".components[P1].variants[V1]", while an
  // element with neither gives its index, as "[0]".
  for (const char* name : {"position", "Description"}) {
    if (element.is_object() && element.contains(name) && element[name].is_string()) {
      return "[" + element[name].get<std::string>() + "]";
    }
  }
  return "[" + std::to_string(index) + "]";
}

// Two zeros agree, since both the difference and the scale are 0; zero against any other number
// always differs. For 0.8624 against 0.8624·(1+1e-11), the difference of about 8.6e-12 exceeds
// 1e-12·0.8624, so they differ.
bool SameNumber(double expected, double actual) {
  const double scale = std::max(std::fabs(expected), std::fabs(actual));
  return std::fabs(expected - actual) <= kRelativeTolerance * scale;
}

class TComparer {
 public:
  void Compare(const std::string& path, const TJson& expected, const TJson& actual) {
    // Numbers are tested before types, so an integer and a float of equal value, such as 1 and
    // 1.0, agree even though the library gives them different types.
    if (expected.is_number() && actual.is_number()) {
      if (!SameNumber(expected.get<double>(), actual.get<double>())) {
        Differ(path, expected, actual);
      }
    } else if (expected.type() != actual.type()) {
      Differ(path, expected, actual);
    } else if (expected.is_object()) {
      CompareObjects(path, expected, actual);
    } else if (expected.is_array()) {
      // A length change is noted once, and then only the common prefix is compared, so an element
      // appended at the end adds exactly one difference.
      if (expected.size() != actual.size()) {
        Note(path + ": " + std::to_string(expected.size()) + " elements expected, " +
             std::to_string(actual.size()) + " found");
      }
      for (std::size_t i = 0; i < std::min(expected.size(), actual.size()); ++i) {
        Compare(path + ElementName(expected[i], i), expected[i], actual[i]);
      }
    } else if (expected != actual) {
      Differ(path, expected, actual);
    }
  }

  std::size_t Count() const { return FCount; }
  std::string Report() const { return FReport.str(); }

 private:
  // A member missing from the report and a member the expected file lacks each count as one
  // difference; an unexpected member's contents are not walked.
  void CompareObjects(const std::string& path, const TJson& expected, const TJson& actual) {
    for (const auto& [key, value] : expected.items()) {
      if (!actual.contains(key)) {
        Note(path + "." + key + ": missing");
      } else {
        Compare(path + "." + key, value, actual[key]);
      }
    }
    for (const auto& [key, value] : actual.items()) {
      if (!expected.contains(key)) {
        Note(path + "." + key + ": not expected");
      }
    }
  }

  // The relative figure is only added for numbers, and the divisor is never zero here, because two
  // zeros already agree.
  void Differ(const std::string& path, const TJson& expected, const TJson& actual) {
    std::string text = path + ": expected " + expected.dump() + ", found " + actual.dump();
    if (expected.is_number() && actual.is_number()) {
      const double e = expected.get<double>();
      const double a = actual.get<double>();
      std::ostringstream relative;
      relative << " (relative " << std::fabs(a - e) / std::max(std::fabs(e), std::fabs(a)) << ")";
      text += relative.str();
    }
    Note(text);
  }

  // The count rises on every call, so Count includes the differences that were not written.
  void Note(const std::string& text) {
    if (++FCount <= kListedDifferences) {
      FReport << "  " << text << "\n";
    }
  }

  std::size_t FCount = 0;
  std::ostringstream FReport;
};

}  // namespace

// Components with at most twelve variants are returned unchanged; a variant keeps its proofs only
// when its Description equals the component's "assigned" value.
TJson Expectation(const TJson& report) {
  TJson expectation = report;
  for (TJson& component : expectation["components"]) {
    TJson& variants = component["variants"];
    if (variants.size() <= kVariantsWithAllProofs) {
      continue;
    }
    for (TJson& variant : variants) {
      if (variant["Description"] != component["assigned"]) {
        variant.erase("proofs");
      }
    }
  }
  return expectation;
}

// Only the report is reduced, so a raw report can be checked directly against an expected file
// written by Expectation.
std::size_t CompareReports(const TJson& expected, const TJson& report, std::ostream& out) {
  TComparer comparer;
  comparer.Compare("", expected, Expectation(report));
  out << comparer.Report();
  // This line appears only after sixty differences have been written; the returned number still
  // counts them all.
  if (comparer.Count() > kListedDifferences) {
    out << "  ... and " << comparer.Count() - kListedDifferences << " more\n";
  }
  return comparer.Count();
}

}  // namespace vek::golden
