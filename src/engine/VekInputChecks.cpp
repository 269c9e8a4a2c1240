// Walks over the input table: the copy of a design case's inputs, which inputs a
// calculation needs and lacks, and which stored inputs lie outside their range.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/NumberFormat.h"
#include "core/StandardFnc.h"
#include "engine/VekInputRules.h"
#include "engine/VekInputTable.h"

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

bool IsSpecialAnchorChosen(const TVek& vek) {
  return !vek.GetModelAutomatic() && vek.GetModel() == kSpecialAnchorSize;
}

}  // namespace

bool IsVekInputNeeded(const TVek& vek, TVekInputNeed need) {
  switch (need) {
    case TVekInputNeed::Never:
      return false;
    case TVekInputNeed::Always:
      return true;
    case TVekInputNeed::SpecialLength:
      return vek.GetModelLengthMethod() == TVEKModelLength::INPUT || IsSpecialAnchorChosen(vek);
    case TVekInputNeed::SpecialAnchor:
      return IsSpecialAnchorChosen(vek);
    case TVekInputNeed::WindDirect:
      return vek.GetW_International();
    case TVekInputNeed::WindGermany:
    case TVekInputNeed::GuidedQp:
      return !vek.GetW_International();
    case TVekInputNeed::DetachedGeometry:
      return vek.GetDetached() && !vek.GetConservativeAssumptionDetached();
    case TVekInputNeed::BuildingGeometry:
      return !vek.GetDetached() && !vek.GetConservativeAssumptionNotDetached();
  }
  return false;
}

namespace {

// The inputs every calculation needs count as missing only when NaN, as the design
// case's own check has it; the others also when they hold the null real.
bool IsUnsetReal(const TVekInput& input, double value) {
  return input.Need == TVekInputNeed::Always ? std::isnan(value) : TStandardFnc::IsNullReal(value);
}

bool IsSelectedArea(char16_t area) {
  if (area >= u'a' && area <= u'z') {
    area = static_cast<char16_t>(area - u'a' + u'A');
  }
  return area >= u'A' && area <= u'E';
}

// Whether the input is for the calculation to have: when its need says so, and a real the
// calculation uses whatever the case (the slab, the material values) always.
bool IsWanted(const TVek& vek, const TVekInput& input) {
  if (IsVekInputNeeded(vek, input.Need)) {
    return true;
  }
  const bool real = std::holds_alternative<TRealAccess>(input.Access) ||
                    std::holds_alternative<TGradeAccess>(input.Access);
  return real && input.Need == TVekInputNeed::Never && !input.MayBeUnset;
}

bool IsMissing(const TVek& vek, const TVekInput& input) {
  if (input.Need == TVekInputNeed::GuidedQp) {
    const double q_p = GuidedQp(vek);
    return std::isnan(q_p) || q_p <= 0;
  }
  return std::visit(
      TOverloaded{[&](const TRealAccess& a) { return IsUnsetReal(input, a.Get(vek)); },
                  [&](const TGradeAccess& a) { return IsUnsetReal(input, a.Get(vek)); },
                  [&](const TCharAccess& a) { return !IsSelectedArea(a.Get(vek)); },
                  // The enumerations a calculation may need (building height, wind zone,
                  // region) hold "not chosen" in their first ordinal.
                  [&](const TIntAccess& a) { return a.MaxOrdinal >= 0 && a.Get(vek) == 0; },
                  [&](const TSpecialAnchorAccess& a) {
                    const TVEKSpecialAnchor anchor = a.Get(vek);
                    for (double TVEKSpecialAnchor::*field : kSpecialAnchorStoredFields) {
                      if (std::isnan(anchor.*field)) {
                        return true;
                      }
                    }
                    return false;
                  },
                  [](const auto&) { return false; }},
      input.Access);
}

bool IsInRange(const TVekInput& input, double value) {
  return value >= input.Min && value <= input.Max;
}

}  // namespace

double GuidedQp(const TVek& vek) {
  const double q_p = TVek::IdentifyQp(vek.GetWindZone(), vek.GetRegion(), vek.GetBuildingHeight());
  // The table answers 0 for a combination it lacks, the null real for one without value.
  return q_p > 0 && !TStandardFnc::IsNullReal(q_p) ? q_p : std::numeric_limits<double>::quiet_NaN();
}

void CopyVekInput(const TVekInput& input, const TVek& from, TVek& to) {
  std::visit(TOverloaded{[&](const TRealAccess& a) {
                           // A NaN of the source keeps the default of the copy.
                           if (const double value = a.Get(from); !std::isnan(value)) {
                             a.Set(to, value);
                           }
                         },
                         [&](const TGradeAccess& a) {
                           if (const double value = a.Get(from); !std::isnan(value)) {
                             a.Set(to, static_cast<std::int8_t>(std::trunc(value)));
                           }
                         },
                         [&](const auto& a) { a.Set(to, a.Get(from)); }},
             input.Access);
}

void CopyVekInputsAsTheyAre(const TVek& from, TVek& to) {
  for (const TVekInput& input : VekInputs()) {
    std::visit(TOverloaded{[&](const TRealAccess& a) { a.Set(to, a.Get(from)); },
                           [&](const TGradeAccess& a) {
                             if (const double value = a.Get(from); std::isnan(value)) {
                               a.Unset(to);
                             } else {
                               a.Set(to, static_cast<std::int8_t>(std::trunc(value)));
                             }
                           },
                           [&](const auto& a) { a.Set(to, a.Get(from)); }},
               input.Access);
  }
}

std::vector<TVekMissingInput> MissingInputs(const TVek& vek) {
  std::vector<TVekMissingInput> missing;
  for (const TVekInput& input : VekInputs()) {
    if (IsWanted(vek, input) && IsMissing(vek, input)) {
      missing.push_back({input.Name, input.LabelKey, input.Group});
    }
  }
  // The velocity pressure follows from building height, wind zone and region; while one
  // of them is missing, that one is what the engineer is asked for.
  const auto isMissing = [&](std::string_view name) {
    return std::any_of(missing.begin(), missing.end(),
                       [&](const TVekMissingInput& input) { return input.Name == name; });
  };
  if (isMissing("BuildingHeight") || isMissing("WindZone") || isMissing("Region")) {
    std::erase_if(missing, [](const TVekMissingInput& input) { return input.Name == "Q_p"; });
  }
  return missing;
}

std::vector<TVekInputOutOfRange> InputsOutOfRange(const TVek& vek) {
  std::vector<TVekInputOutOfRange> outside;
  const auto check = [&](const TVekInput& input, double value, int sizeIndex = 0) {
    if (!IsInRange(input, value)) {
      outside.push_back({input.Name, input.LabelKey, input.Min, input.Max, value, sizeIndex});
    }
  };
  // An unset real is for the completeness check where a calculation needs it, and a
  // valid state where the calculation handles it or does without it.
  const auto checkReal = [&](const TVekInput& input, double value) {
    const bool unset = input.MayBeUnset ? TStandardFnc::IsNullReal(value) : std::isnan(value);
    if (!unset) {
      check(input, value);
    }
  };
  for (const TVekInput& input : VekInputs()) {
    std::visit(TOverloaded{[&](const TRealAccess& a) { checkReal(input, a.Get(vek)); },
                           [&](const TGradeAccess& a) { checkReal(input, a.Get(vek)); },
                           [&](const TSizeLengthsAccess& a) {
                             const TVEKL lengths = a.Get(vek);
                             for (std::size_t i = 0; i < lengths.Items.size(); ++i) {
                               check(input, lengths.Items[i], static_cast<int>(i) + 1);
                             }
                           },
                           [&](const TSpecialAnchorAccess& a) {
                             // Unset entries are for the completeness check.
                             const TVEKSpecialAnchor anchor = a.Get(vek);
                             for (double TVEKSpecialAnchor::*field : kSpecialAnchorStoredFields) {
                               if (!std::isnan(anchor.*field)) {
                                 check(input, anchor.*field);
                               }
                             }
                           },
                           [](const auto&) {}},
               input.Access);
  }
  return outside;
}

std::string OutOfRangeName(const TVekInputOutOfRange& input) {
  std::string name(input.Name);
  if (input.SizeIndex > 0) {
    name += "[" + std::to_string(input.SizeIndex) + "]";
  }
  return name;
}

std::string StoredValueText(double value) {
  return std::isfinite(value) ? FormatGeneralExp(value)
         : std::isnan(value)  ? "NaN"
         : value > 0          ? "inf"
                              : "-inf";
}

}  // namespace vek
