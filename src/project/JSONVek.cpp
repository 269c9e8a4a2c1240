// The stored design case: filling it from a design case and rebuilding one from it.
#include "project/JSONVek.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/StandardFnc.h"
#include "project/ProjectFileErrors.h"

namespace vek {

namespace {

template <class... TVisitors>
struct TOverloaded : TVisitors... {
  using TVisitors::operator()...;
};
// Spelled out for compilers without deduction for aggregates (clang before 17, which the
// fuzz builds use).
template <class... TVisitors>
TOverloaded(TVisitors...) -> TOverloaded<TVisitors...>;

// Lengths per size that files of older writers lack; the design case then keeps its own.
constexpr std::string_view kMayBeAbsentMember = "FLws";

// The members in file order: the inputs at their places, and the calculation state.
std::vector<TJSONVekMember> MakeMembers() {
  std::vector<std::pair<int, TJSONVekMember>> placed;
  const std::span<const TVekInput> inputs = VekInputs();
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const auto* ordinal = std::get_if<TIntAccess>(&inputs[i].Access);
    placed.push_back({inputs[i].FilePosition,
                      {inputs[i].FileMember, i, ordinal != nullptr ? ordinal->MaxOrdinal : -1}});
  }
  using M = TJSONVek;
  placed.push_back({61, {"FState", &M::FState}});
  placed.push_back({62, {"FAssigned", &M::FAssigned}});
  placed.push_back({63, {"FSelectedVEKResultModel", &M::FSelectedVEKResultModel}});
  placed.push_back({64, {"FSelectedVEKResultLength", &M::FSelectedVEKResultLength}});
  std::stable_sort(placed.begin(), placed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<TJSONVekMember> members;
  for (const auto& [position, member] : placed) {
    members.push_back(member);
  }
  return members;
}

constexpr std::string_view kNotAssigned = "N/A";
constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();

// An unset real cannot be a JSON number; the file holds the null real instead.
double Stored(double value) {
  return std::isfinite(value) ? value : kNullReal;
}

// The whole-number strength of a concrete grade; the design case takes a signed byte.
std::int8_t ConcreteGrade(double value, std::string_view member) {
  const double whole = std::trunc(value);
  if (!(whole >= -128 && whole <= 127)) {
    char number[32];
    const auto end = std::to_chars(number, number + sizeof number, value).ptr;
    throw ELoadProjectError(ReasonText("ReasonMember", {'"' + std::string(member) + '"'}) + ": " +
                            ReasonText("ReasonExpectedFound", {ReasonText("ReasonExpectConcrete"),
                                                               std::string(number, end)}));
  }
  return static_cast<std::int8_t>(whole);
}

}  // namespace

TJSONVek::TJSONVek() {
  for (const TVekInput& input : VekInputs()) {
    FInputs.push_back(std::visit(
        TOverloaded{
            [](const TRealAccess&) -> TStoredInput { return 0.0; },
            [](const TGradeAccess&) -> TStoredInput { return 0.0; },
            [](const TBoolAccess&) -> TStoredInput { return false; },
            [](const TIntAccess&) -> TStoredInput { return 0; },
            [](const TCharAccess&) -> TStoredInput { return char16_t{0}; },
            [&](const TSizeLengthsAccess&) -> TStoredInput {
              if (input.FileMember == kMayBeAbsentMember) {
                return std::optional<TVEKL>();
              }
              return std::optional<TVEKL>(TVEKL{});
            },
            [](const TSpecialAnchorAccess&) -> TStoredInput { return TSpecialAnchorValues{}; }},
        input.Access));
  }
}

std::span<const TJSONVekMember> JSONVekMembers() {
  static const std::vector<TJSONVekMember> members = MakeMembers();
  return members;
}

void TJSONVek::SetJSONData(const TVek& vek) {
  FInputs.clear();
  for (const TVekInput& input : VekInputs()) {
    FInputs.push_back(std::visit(
        TOverloaded{[&](const TRealAccess& a) -> TStoredInput { return Stored(a.Get(vek)); },
                    [&](const TGradeAccess& a) -> TStoredInput { return Stored(a.Get(vek)); },
                    [&](const TSizeLengthsAccess& a) -> TStoredInput {
                      return std::optional<TVEKL>(a.Get(vek));
                    },
                    [&](const TSpecialAnchorAccess& a) -> TStoredInput {
                      const TVEKSpecialAnchor anchor = a.Get(vek);
                      TSpecialAnchorValues values{};
                      for (std::size_t i = 0; i < kSpecialAnchorValueCount; ++i) {
                        values[i] = Stored(anchor.*kSpecialAnchorStoredFields[i]);
                      }
                      return values;
                    },
                    [&](const auto& a) -> TStoredInput { return a.Get(vek); }},
        input.Access));
  }
  FState = vek.GetState();
  FAssigned = vek.GetAssignedVek();
  const TVEKResult selected = vek.GetSelectedVEKResult();
  FSelectedVEKResultModel = selected.Model;
  FSelectedVEKResultLength = Stored(selected.Length);
}

std::unique_ptr<TVek> TJSONVek::CreateVek() const {
  auto vek = std::make_unique<TVek>();
  TVek& v = *vek;
  const std::span<const TVekInput> inputs = VekInputs();
  for (std::size_t i = 0; i < inputs.size() && i < FInputs.size(); ++i) {
    const TVekInput& input = inputs[i];
    const TStoredInput& stored = FInputs[i];
    // A real stored as the null value was not set when it was saved, and stays unset: a
    // default in its place would be designed as if the engineer had entered it.
    std::visit(TOverloaded{[&](const TRealAccess& a) {
                             const double x = std::get<double>(stored);
                             a.Set(v, TStandardFnc::IsNullReal(x) ? kUnset : x);
                           },
                           [&](const TGradeAccess& a) {
                             if (const double x = std::get<double>(stored);
                                 TStandardFnc::IsNullReal(x)) {
                               a.Unset(v);
                             } else {
                               a.Set(v, ConcreteGrade(x, input.FileMember));
                             }
                           },
                           [&](const TBoolAccess& a) { a.Set(v, std::get<bool>(stored)); },
                           [&](const TIntAccess& a) { a.Set(v, std::get<int>(stored)); },
                           [&](const TCharAccess& a) { a.Set(v, std::get<char16_t>(stored)); },
                           [&](const TSizeLengthsAccess& a) {
                             if (const auto& lengths = std::get<std::optional<TVEKL>>(stored)) {
                               a.Set(v, *lengths);
                             }
                           },
                           [&](const TSpecialAnchorAccess& a) {
                             const auto& values = std::get<TSpecialAnchorValues>(stored);
                             TVEKSpecialAnchor anchor = a.Get(v);
                             for (std::size_t k = 0; k < kSpecialAnchorValueCount; ++k) {
                               anchor.*kSpecialAnchorStoredFields[k] =
                                   TStandardFnc::IsNullReal(values[k]) ? kUnset : values[k];
                             }
                             a.Set(v, anchor);
                           }},
               input.Access);
  }
  // Results are not stored. The case opens uncalculated with the stored text of its
  // assigned variant; whoever opens the project decides whether it is calculated anew.
  v.SetAssignedVek(FAssigned);
  return vek;
}

bool IsStoredVariantKey(std::string_view assigned) {
  return !assigned.empty() && assigned != kNotAssigned;
}

}  // namespace vek
