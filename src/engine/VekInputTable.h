#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Vek.h"

namespace vek {

// How one input is read from and written into a design case. The setters are the design
// case's own, so every write marks results stale exactly as an edit does.
struct TRealAccess {
  double (*Get)(const TVek&);
  void (*Set)(TVek&, double);
};
// A concrete strength: read as a real, set from a whole number of N/mm², or left unset.
struct TGradeAccess {
  double (*Get)(const TVek&);
  void (*Set)(TVek&, std::int8_t);
  void (*Unset)(TVek&);
};
struct TBoolAccess {
  bool (*Get)(const TVek&);
  void (*Set)(TVek&, bool);
};
// The size, or an enumeration as its ordinal 0..MaxOrdinal (MaxOrdinal < 0: any integer).
struct TIntAccess {
  int (*Get)(const TVek&);
  void (*Set)(TVek&, int);
  int MaxOrdinal = -1;
};
struct TCharAccess {
  char16_t (*Get)(const TVek&);
  void (*Set)(TVek&, char16_t);
};
// One length per anchor size.
struct TSizeLengthsAccess {
  TVEKL (*Get)(const TVek&);
  void (*Set)(TVek&, const TVEKL&);
};
struct TSpecialAnchorAccess {
  TVEKSpecialAnchor (*Get)(const TVek&);
  void (*Set)(TVek&, const TVEKSpecialAnchor&);
};
using TVekInputAccess = std::variant<TRealAccess, TGradeAccess, TBoolAccess, TIntAccess,
                                     TCharAccess, TSizeLengthsAccess, TSpecialAnchorAccess>;

// The input groups of the side panel and the settings; the key is the text of the
// group's heading.
enum class TVekInputGroup : std::uint8_t {
  Anchor,
  Wall,
  Slab,
  Fixtures,
  Wind,
  Temperature,
  LiveLoads,
  Material
};
std::string_view GroupKey(TVekInputGroup group);

// When a calculation needs the input.
enum class TVekInputNeed : std::uint8_t {
  Never,
  Always,
  SpecialLength,     // the length method takes the user's length, or size 9 is chosen
  SpecialAnchor,     // size 9 is chosen
  WindDirect,        // the wind loads are entered directly
  WindGermany,       // the simplified wind procedure
  GuidedQp,          // the simplified wind procedure, judged by the q_p it gives (GuidedQp)
  DetachedGeometry,  // free-standing panel without the conservative assumptions
  BuildingGeometry,  // panel on a building without the conservative assumptions
};

// What the panels do with an entry outside the range.
enum class TVekClamp : std::uint8_t {
  None,        // a choice from a list, or a value only the program writes
  Box,         // the number box keeps it within Min..Max
  RaiseToMin,  // raised to Min (the box or field may allow less)
};

// One input of the design case.
struct TVekInput {
  std::string_view Name;  // property name, as messages and the command-line tool name it
  TVekInputAccess Access;
  TVekInputGroup Group;
  std::string_view Unit;
  int Decimals;  // shown and entered; -1 for values that are no numbers
  // Allowed range of the stored value; reals and the entries of lengths per size only.
  double Min;
  double Max;
  TVekClamp Clamp;
  TVekInputNeed Need;
  // Whether an unset real (NaN) is a valid stored state that the calculation handles.
  bool MayBeUnset;
  std::string_view LabelKey;    // text of the input's caption
  std::string_view FileMember;  // member of the project file
  int FilePosition;             // 1-based place among the design case's file members
  bool Copied;                  // a new component takes it over from the selected one
  int SettingsSlot;             // place in the settings record's values, -1 for none
};

// Whether the case's calculation takes an input of this need (its wind procedure, length
// method, size).
bool IsVekInputNeeded(const TVek& vek, TVekInputNeed need);

// Every input of the design case, in the order of the project file.
std::span<const TVekInput> VekInputs();
// The row of an input by name; nullptr for an unknown name.
const TVekInput* FindVekInput(std::string_view name);

// The section values of the special anchor in their stored order.
inline constexpr std::size_t kSpecialAnchorValueCount = 34;
extern const std::array<double TVEKSpecialAnchor::*, kSpecialAnchorValueCount>
    kSpecialAnchorStoredFields;
// The fields that shape the special anchor come first; d_J and L_ws close the list.
inline constexpr std::size_t kShapingSpecialAnchorValueCount = 32;

// Takes one input over from another design case through the setters (copy of a case).
void CopyVekInput(const TVekInput& input, const TVek& from, TVek& to);
// Takes every input over from another design case as it is, unset ones included (the
// copy of a case gives those their defaults): a view of the case, never a new one.
void CopyVekInputsAsTheyAre(const TVek& from, TVek& to);

// The velocity pressure q_p of the simplified wind procedure: it follows from wind zone,
// region and building height (IdentifyQp), whatever the case stores; NaN where the
// procedure has no value for them.
double GuidedQp(const TVek& vek);

// An input a calculation needs that is not set.
struct TVekMissingInput {
  std::string_view Name;
  std::string_view LabelKey;
  TVekInputGroup Group;
};
// The inputs a calculation of the case needs and that are not set, in table order. A real
// the calculation always uses (the slab, the material values) is missing when unset too.
std::vector<TVekMissingInput> MissingInputs(const TVek& vek);

// A stored input outside its allowed range (NaN included where it may not be unset).
struct TVekInputOutOfRange {
  std::string_view Name;
  std::string_view LabelKey;
  double Min;
  double Max;
  double Value;
  int SizeIndex = 0;  // 1 to 8 for a length per size, otherwise 0
};
// Stored inputs outside their range; such a case is not to be calculated.
std::vector<TVekInputOutOfRange> InputsOutOfRange(const TVek& vek);
// The input's name as reports show it: "W_p", or "LVek[3]" for one size's length.
std::string OutOfRangeName(const TVekInputOutOfRange& input);
// A stored value as reports show it: the project file's form ("1E308", "-1"), or "NaN",
// "inf", "-inf" for a value that is no number.
std::string StoredValueText(double value);

}  // namespace vek
