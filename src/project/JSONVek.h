#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/Vek.h"
#include "engine/VekInputTable.h"

namespace vek {

using TSpecialAnchorValues = std::array<double, kSpecialAnchorValueCount>;

// One stored input: reals, ordinals, flags, a character, lengths per size (absent in
// files of older writers where the member may be missing) or the special section.
using TStoredInput =
    std::variant<double, int, bool, char16_t, std::optional<TVEKL>, TSpecialAnchorValues>;

// Transfer object of one design case in the project file: plain copies of the stored
// values, named as the file names them. A default-constructed object holds the zero
// values that stand for members missing from a file.
class TJSONVek {
 public:
  static constexpr std::string_view kTypeName = "JSONVek.TJSONVek";

  TJSONVek();
  explicit TJSONVek(const TVek& vek) { SetJSONData(vek); }

  // Copies every stored value from the design case; unset reals become the null real.
  void SetJSONData(const TVek& vek);
  // A design case rebuilt through its setters, uncalculated (state DEFAULT), holding the
  // stored text of its assigned variant; a real stored as the null value stays unset.
  std::unique_ptr<TVek> CreateVek() const;

  // The stored inputs, one per row of the input table and in its order.
  std::vector<TStoredInput> FInputs;
  TVEKState FState = TVEKState::DEFAULT;
  std::string FAssigned;
  int FSelectedVEKResultModel = 0;
  double FSelectedVEKResultLength = 0;
};

// Whether the text stored as the assigned variant names one ("N/A" and the empty text,
// which the window wrote for a component never calculated, do not): only such a case was
// calculated when it was saved.
bool IsStoredVariantKey(std::string_view assigned);

// One member of the stored design case: its name and where its value lives, an input of
// the table (its index in FInputs) or a member of the calculation state. Integers with
// MaxOrdinal >= 0 are enumeration ordinals 0..MaxOrdinal.
struct TJSONVekMember {
  using TWhere = std::variant<std::size_t, int TJSONVek::*, double TJSONVek::*,
                              std::string TJSONVek::*, TVEKState TJSONVek::*>;
  std::string_view Name;
  TWhere Where;
  int MaxOrdinal = -1;
};

// The members in file order.
std::span<const TJSONVekMember> JSONVekMembers();

// Calls visit with a reference to the member's value in vek (TJSONVek, const or not).
template <class TVekRef, class TVisit>
void VisitMemberValue(const TJSONVekMember& member, TVekRef& vek, TVisit&& visit) {
  std::visit(
      [&](auto where) {
        if constexpr (std::is_same_v<decltype(where), std::size_t>) {
          std::visit(visit, vek.FInputs[where]);
        } else {
          visit(vek.*where);
        }
      },
      member.Where);
}

}  // namespace vek
