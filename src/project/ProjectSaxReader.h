#pragma once

#include <nlohmann/json.hpp>

#include <bitset>
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "project/JSONVekProject.h"

namespace vek::detail {

enum class TClass { Project, Component, Vek };

inline constexpr long long kIntMin = std::numeric_limits<int>::min();
inline constexpr long long kIntMax = std::numeric_limits<int>::max();

struct TTypeSlot {
  std::string_view Expected;
};
struct TIdSlot {};
struct TFieldsSlot {
  TClass Class;
  void* Object;
};
struct TTextSlot {
  std::string* Target;
};
struct TRealSlot {
  double* Target;
};
struct TIntSlot {
  int* Target;
  long long Min;
  long long Max;
};
struct TBoolSlot {
  bool* Target;
};
struct TCharSlot {
  char16_t* Target;
};
struct TStateSlot {
  TVEKState* Target;
};
struct TRealsSlot {
  std::span<double> Target;
};
struct TListSlot {
  std::vector<TJSONVekComponent>* Target;
};
struct TVekSlot {
  std::unique_ptr<TJSONVek>* Target;
};

// What the next value must be, as the member before it says.
using TSlot =
    std::variant<std::monostate, TTypeSlot, TIdSlot, TFieldsSlot, TTextSlot, TRealSlot, TIntSlot,
                 TBoolSlot, TCharSlot, TStateSlot, TRealsSlot, TListSlot, TVekSlot>;

struct TFrame {
  enum class TKind { Wrapper, Fields, List, Reals };

  TKind Kind = TKind::Wrapper;
  TClass Class = TClass::Project;
  void* Object = nullptr;
  std::bitset<80> Seen;     // members met so far, to refuse one given twice
  std::string_view Member;  // the known member whose value comes next
  std::span<double> Reals;  // Reals: the array being filled
  std::size_t Count = 0;    // Reals: entries read; List: components begun
  std::vector<TJSONVekComponent>* List = nullptr;
};

// Fills the transfer project from nlohmann's parse events, checking each value against
// the member it belongs to. The first fault ends the reading; its reason names the
// component and member. When the component's position mark comes later in the file, the
// reader skips ahead to it (storing nothing more) so that the reason can name it.
class TProjectSaxReader {
 public:
  using json = nlohmann::json;
  // Describes a place of the parsed text (an offset into it) for a syntax error.
  using TPlaceOf = std::function<std::string(std::size_t)>;

  TProjectSaxReader(TJSONVekProject& project, TPlaceOf placeOf);

  bool Failed() const { return !FWhat.empty(); }
  // Where and what: `component 3 ("Pos 3-1"), member "Fh_br": a number is expected, …`.
  std::string Reason() const;

  bool null();
  bool boolean(bool value);
  bool number_integer(json::number_integer_t value);
  bool number_unsigned(json::number_unsigned_t value);
  bool number_float(json::number_float_t value, const std::string& text);
  bool string(std::string& value);
  bool binary(json::binary_t&);
  bool start_object(std::size_t);
  bool key(std::string& name);
  bool end_object();
  bool start_array(std::size_t);
  bool end_array();
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& error);

 private:
  enum class TEvent { Start, End, Other };

  bool Fail(TEvent event, std::string what);
  bool WrongValue(TEvent event, const std::string& found);
  std::string Expected() const;
  void Locate();
  bool Consumed();
  bool Push(const TFrame& frame);
  bool Real(double value, const std::string& text);
  bool Integer(long long value, double asReal, const std::string& text);
  bool Member(TFrame& frame, std::size_t index, std::string_view name, TSlot slot);
  bool WrapperMember(TFrame& frame, const std::string& name);
  bool ProjectMember(TFrame& frame, const std::string& name);
  bool ComponentMember(TFrame& frame, const std::string& name);
  bool VekMember(TFrame& frame, const std::string& name);

  // Skipping after a fault, to the position mark of the component it lies in.
  bool SkipStart();
  bool SkipEnd();
  bool SkipKey(const std::string& name);
  bool SkipValue(const std::string* text);

  TJSONVekProject& FProject;
  TPlaceOf FPlaceOf;
  std::vector<TFrame> FStack;
  TSlot FSlot;
  bool FRootSeen = false;

  std::optional<std::string> FMark;  // position mark of the current component, once read
  std::size_t FComponent = 0;        // the component of the fault, counted from 1
  std::string FWhere;                // the member of the fault
  std::string FWhat;                 // the fault itself

  bool FSkipping = false;
  int FSkipDepth = 0;            // nesting below the component's wrapper object
  bool FSkipInFields = false;    // depth 1 is the component's "fields" object
  bool FSkipFieldsNext = false;  // the last key at depth 0 was "fields"
  bool FSkipMarkNext = false;    // the last key at depth 1 was "FPosition"
};

}  // namespace vek::detail
