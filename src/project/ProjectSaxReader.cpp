/*
 * Turns nlohmann's SAX events into the transfer project. A stack of frames follows the nesting:
 * Wrapper for each {"type","id","fields"} object, Fields for its members, List for the component
 * array and Reals for a fixed-length number array. FSlot says what the next value must be; key()
 * sets it through the member tables, and a handler that accepts a value calls Consumed() to clear
 * it. Every handler first checks FSkipping, then the slot or the top frame. A fault goes through
 * Fail, which records what and where, then either stops the parse or switches to skipping until
 * the component's position mark has been read.
 */
#include "project/ProjectSaxReader.h"

#include <limits>
#include <utility>

#include "project/DisplayText.h"
#include "project/ProjectFileErrors.h"
#include "project/ProjectJsonReader.h"

namespace vek::detail {

namespace {

TFrame FrameFor(TFrame::TKind kind, TClass c, void* object) {
  TFrame frame;
  frame.Kind = kind;
  frame.Class = c;
  frame.Object = object;
  return frame;
}

// A number as the file writes it, cut when it is very long.
std::string NumberText(const std::string& text) {
  // Long numbers are cut to kMaxQuotedCharacters characters, followed by a note saying so.
  if (text.size() <= kMaxQuotedCharacters) {
    return text;
  }
  return text.substr(0, kMaxQuotedCharacters) + "... " +
         ReasonText("ReasonCut", {std::to_string(kMaxQuotedCharacters)});
}

// The nlohmann message without its code, its position (which counts the converted text)
// and the token it last read (which may be long and hold anything).
std::string Description(const nlohmann::detail::exception& error) {
  std::string text = error.what();
  if (const auto end = text.find("] "); text.starts_with("[json.exception") && end != text.npos) {
    text.erase(0, end + 2);
  }
  if (text.starts_with("parse error")) {
    if (const auto colon = text.find(": "); colon != text.npos) {
      text.erase(0, colon + 2);
    }
  }
  if (const auto read = text.find("; last read: '"); read != text.npos) {
    const auto expected = text.rfind("'; expected ");
    // When an "expected" part follows, the erase runs through the quote before it, so "…; last
    // read: 'x'; expected end of input" keeps "…; expected end of input".
    text.erase(read, expected != text.npos && expected > read ? expected + 1 - read : text.npos);
  }
  if (const auto parsing = text.find(" parsing '"); parsing != text.npos) {
    text.erase(parsing);  // "number overflow parsing '1e999'"
  }
  return text;
}

// An array of reals with the wrong count of entries; found says how many there were.
std::string ArrayLength(const TFrame& reals, const std::string& found) {
  return ReasonText(
      "ReasonExpectedFound",
      {ReasonText("ReasonExpectNumbers", {std::to_string(reals.Reals.size())}), found});
}

// The one UTF-16 character of a UTF-8 text; the empty text is character 0.
bool SingleCharacter(const std::string& text, char16_t& c) {
  // nlohmann has already rejected ill-formed UTF-8 in strings, so only the length and the lead
  // byte are checked. For example, 0xC3 0xA9 gives (0x03<<6)|0x29 = 0xE9.
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  switch (text.size()) {
    case 0:
      c = 0;
      return true;
    case 1:
      c = s[0];
      return s[0] < 0x80;
    case 2:
      c = static_cast<char16_t>(((s[0] & 0x1F) << 6) | (s[1] & 0x3F));
      return (s[0] & 0xE0) == 0xC0;
    case 3:
      c = static_cast<char16_t>(((s[0] & 0x0F) << 12) | ((s[1] & 0x3F) << 6) | (s[2] & 0x3F));
      return (s[0] & 0xF0) == 0xE0;
    default:
      return false;  // several characters, or one outside the 16-bit range
  }
}

}  // namespace

TProjectSaxReader::TProjectSaxReader(TJSONVekProject& project, TPlaceOf placeOf)
    : FProject(project), FPlaceOf(std::move(placeOf)) {}

// With no component and no member recorded, the place falls back to the project as a whole.
std::string TProjectSaxReader::Reason() const {
  std::string where;
  if (FComponent > 0) {
    where =
        ComponentPlace(FComponent, FMark ? std::optional<std::string_view>(*FMark) : std::nullopt);
  }
  if (!FWhere.empty()) {
    where += (where.empty() ? "" : ", ") + FWhere;
  }
  return (where.empty() ? ReasonText("ReasonProject") : where) + ": " + FWhat;
}

bool TProjectSaxReader::null() {
  // No slot accepts null; while skipping, a null only clears the pending key flags.
  return FSkipping ? SkipValue(nullptr) : WrongValue(TEvent::Other, "null");
}

bool TProjectSaxReader::boolean(bool value) {
  if (FSkipping) {
    return SkipValue(nullptr);
  }
  if (auto* slot = std::get_if<TBoolSlot>(&FSlot)) {
    *slot->Target = value;
    return Consumed();
  }
  return WrongValue(TEvent::Other, value ? "true" : "false");
}

bool TProjectSaxReader::number_integer(json::number_integer_t value) {
  // Both integer events go through Integer, so a whole number can fill an int member, an id or a
  // real.
  return Integer(value, static_cast<double>(value), std::to_string(value));
}

bool TProjectSaxReader::number_unsigned(json::number_unsigned_t value) {
  // Beyond every int either way; only its value as a real matters then.
  const auto clipped = value > static_cast<json::number_unsigned_t>(kIntMax)
                           ? kIntMax + 1
                           : static_cast<long long>(value);
  return Integer(clipped, static_cast<double>(value), std::to_string(value));
}

bool TProjectSaxReader::number_float(json::number_float_t value, const std::string& text) {
  return Real(value, text);
}

bool TProjectSaxReader::string(std::string& value) {
  if (FSkipping) {
    return SkipValue(&value);
  }
  if (auto* slot = std::get_if<TTextSlot>(&FSlot)) {
    const TFrame& top = FStack.back();
    // A component's "FPosition" text also becomes the mark, so a later fault in the same component
    // can be named by it.
    if (top.Class == TClass::Component && top.Member == "FPosition") {
      FMark = value;
    }
    *slot->Target = std::move(value);
    return Consumed();
  }
  if (auto* slot = std::get_if<TTypeSlot>(&FSlot)) {
    // The type must match exactly.
    if (value == slot->Expected) {
      return Consumed();
    }
    return Fail(TEvent::Other,
                ReasonText("ReasonExpectedFound",
                           {ReasonText("ReasonExpectType", {QuoteForReason(slot->Expected)}),
                            QuoteForReason(value)}));
  }
  if (auto* slot = std::get_if<TCharSlot>(&FSlot)) {
    return SingleCharacter(value, *slot->Target)
               ? Consumed()
               : WrongValue(TEvent::Other, ReasonText("ReasonFoundText", {QuoteForReason(value)}));
  }
  if (auto* slot = std::get_if<TStateSlot>(&FSlot)) {
    // The text is compared with the three forms StateToStr writes; any other text falls through to
    // the wrong-value fault below.
    for (TVEKState state : {TVEKState::DEFAULT, TVEKState::CALCULATED, TVEKState::ASSIGNED}) {
      if (value == TVek::StateToStr(state)) {
        *slot->Target = state;
        return Consumed();
      }
    }
  }
  return WrongValue(TEvent::Other, ReasonText("ReasonFoundText", {QuoteForReason(value)}));
}

bool TProjectSaxReader::binary(json::binary_t&) {
  return WrongValue(TEvent::Other, ReasonText("ReasonFoundBinary"));
}

bool TProjectSaxReader::start_object(std::size_t) {
  if (FSkipping) {
    return SkipStart();
  }
  if (FStack.empty()) {
    // An empty stack after the root has been seen means a second top-level object, which is
    // refused.
    if (FRootSeen) {
      return Fail(TEvent::Start, ReasonText("ReasonMoreThanOneProject"));
    }
    FRootSeen = true;
    return Push(FrameFor(TFrame::TKind::Wrapper, TClass::Project, &FProject));
  }
  TFrame& top = FStack.back();
  if (top.Kind == TFrame::TKind::List) {
    // The limit is checked before emplacing, which keeps memory bounded. Count counts components
    // begun, so Locate names this new component for any fault inside it.
    if (top.Count >= kMaxStoredComponents) {
      return Fail(TEvent::Start,
                  ReasonText("ReasonTooManyComponents", {std::to_string(kMaxStoredComponents)}));
    }
    ++top.Count;
    // Drops the previous component's mark, so a fault in the new one is not named with it.
    FMark.reset();
    top.List->emplace_back();
    return Push(FrameFor(TFrame::TKind::Wrapper, TClass::Component, &top.List->back()));
  }
  if (auto* slot = std::get_if<TFieldsSlot>(&FSlot)) {
    // The slot is copied before FSlot is reset, because the reset destroys the alternative that
    // slot points to.
    const TFieldsSlot fields = *slot;
    FSlot = {};
    return Push(FrameFor(TFrame::TKind::Fields, fields.Class, fields.Object));
  }
  if (auto* slot = std::get_if<TVekSlot>(&FSlot)) {
    *slot->Target = std::make_unique<TJSONVek>();
    TJSONVek* vek = slot->Target->get();
    FSlot = {};
    return Push(FrameFor(TFrame::TKind::Wrapper, TClass::Vek, vek));
  }
  return WrongValue(TEvent::Start, ReasonText("ReasonFoundObject"));
}

bool TProjectSaxReader::key(std::string& name) {
  if (FSkipping) {
    return SkipKey(name);
  }
  // A key is taken only inside an open object with no value pending.
  if (FStack.empty() || !std::holds_alternative<std::monostate>(FSlot)) {
    return Fail(TEvent::Other, ReasonText("ReasonUnexpectedMember", {QuoteForReason(name)}));
  }
  TFrame& top = FStack.back();
  // Cleared so that an unknown name leaves no member in the reason; Member() sets it for known
  // names.
  top.Member = {};
  if (top.Kind == TFrame::TKind::Wrapper) {
    return WrapperMember(top, name);
  }
  switch (top.Class) {
    case TClass::Project:
      return ProjectMember(top, name);
    case TClass::Component:
      return ComponentMember(top, name);
    case TClass::Vek:
      return VekMember(top, name);
  }
  return false;
}

bool TProjectSaxReader::end_object() {
  if (FSkipping) {
    return SkipEnd();
  }
  // Class members may be absent and keep their zero values, but a wrapper needs "type", "id" and
  // "fields". The first one missing, in that order, is reported.
  TFrame& top = FStack.back();
  if (top.Kind == TFrame::TKind::Wrapper) {
    for (std::size_t i = 0; i < 3; ++i) {
      if (!top.Seen[i]) {
        static constexpr const char* kNames[] = {"\"type\"", "\"id\"", "\"fields\""};
        top.Member = {};
        return Fail(TEvent::End, ReasonText("ReasonMemberMissing", {kNames[i]}));
      }
    }
  }
  FStack.pop_back();
  // Popping the root empties the stack with nothing left to consume. Any other closed object was
  // the value of the member below it, or one entry of the list.
  return FStack.empty() || Consumed();
}

bool TProjectSaxReader::start_array(std::size_t) {
  if (FSkipping) {
    return SkipStart();
  }
  if (auto* slot = std::get_if<TRealsSlot>(&FSlot)) {
    TFrame frame = FrameFor(TFrame::TKind::Reals, FStack.back().Class, nullptr);
    // The span points into the member's array, so entries are written in place as they arrive.
    frame.Reals = slot->Target;
    FSlot = {};
    return Push(frame);
  }
  if (auto* slot = std::get_if<TListSlot>(&FSlot)) {
    TFrame frame = FrameFor(TFrame::TKind::List, TClass::Project, nullptr);
    frame.List = slot->Target;
    FSlot = {};
    return Push(frame);
  }
  return WrongValue(TEvent::Start, ReasonText("ReasonFoundArray"));
}

bool TProjectSaxReader::end_array() {
  if (FSkipping) {
    return SkipEnd();
  }
  const TFrame& top = FStack.back();
  // A Reals array must be filled exactly. Real refuses an extra entry as it arrives; a short
  // array, such as 2 entries for 3, fails here when it closes.
  if (top.Kind == TFrame::TKind::Reals && top.Count != top.Reals.size()) {
    return Fail(TEvent::End,
                ArrayLength(top, ReasonText("ReasonFoundEntries", {std::to_string(top.Count)})));
  }
  FStack.pop_back();
  return FStack.empty() || Consumed();
}

bool TProjectSaxReader::parse_error(std::size_t position, const std::string&,
                                    const nlohmann::detail::exception& error) {
  // After a fault, the parser may still report a syntax error in the rest of the text; the first
  // fault's reason is kept.
  if (Failed()) {
    return false;  // text that was being skipped after a fault
  }
  // position counts the converted text; FPlaceOf turns it into a place in the file.
  FWhat = ReasonText("ReasonNoJsonAt", {Description(error), FPlaceOf(position)});
  Locate();
  return false;
}

// Records the fault and where it lies. When the position mark of its component is still
// to come, reading goes on in skipping mode to find it; otherwise it stops here.
bool TProjectSaxReader::Fail(TEvent event, std::string what) {
  FWhat = std::move(what);
  Locate();
  // Outside a component, or with its mark already known, there is nothing to look for, so reading
  // stops.
  if (FComponent == 0 || FMark) {
    return false;
  }
  std::size_t wrapper = FStack.size();
  // Finds the last component wrapper on the stack; the fault lies in that component.
  for (std::size_t i = 0; i < FStack.size(); ++i) {
    if (FStack[i].Kind == TFrame::TKind::Wrapper && FStack[i].Class == TClass::Component) {
      wrapper = i;
    }
  }
  if (wrapper == FStack.size()) {
    return false;
  }
  // depth counts the frames above the wrapper, adjusted for a failed start or end that the parser
  // has already taken. A fault on an object opening inside fields gives 1+1 = 2: two closings
  // return to depth 0, and the wrapper's closing reaches -1.
  int depth = static_cast<int>(FStack.size() - 1 - wrapper);
  depth += event == TEvent::Start ? 1 : event == TEvent::End ? -1 : 0;
  // A fault on the closing of the wrapper itself leaves nothing of the component to skip.
  if (depth < 0) {
    return false;
  }
  FSkipping = true;
  FSkipDepth = depth;
  // Set when depth 1 is the component's fields object, so a later "FPosition" key at depth 1 is
  // recognised.
  FSkipInFields = depth >= 1 && FStack.size() > wrapper + 1 &&
                  FStack[wrapper + 1].Kind == TFrame::TKind::Fields;
  return true;
}

bool TProjectSaxReader::WrongValue(TEvent event, const std::string& found) {
  return Fail(event, ReasonText("ReasonExpectedFound", {Expected(), found}));
}

// A member's value is complete: a fault from here on lies between members.
bool TProjectSaxReader::Consumed() {
  // Clears the slot and the top frame's member, so a fault after this value names no member.
  FSlot = {};
  if (!FStack.empty()) {
    FStack.back().Member = {};
  }
  return true;
}

bool TProjectSaxReader::Push(const TFrame& frame) {
  FStack.push_back(frame);
  return true;
}

// Reals inside an array, or a member's number.
bool TProjectSaxReader::Real(double value, const std::string& text) {
  if (FSkipping) {
    return SkipValue(nullptr);
  }
  // Inside a Reals array, each number fills the next entry, and Count stays equal to the entries
  // filled.
  if (!FStack.empty() && FStack.back().Kind == TFrame::TKind::Reals) {
    TFrame& top = FStack.back();
    if (top.Count >= top.Reals.size()) {
      return Fail(TEvent::Other, ArrayLength(top, ReasonText("ReasonFoundMoreEntries")));
    }
    top.Reals[top.Count++] = value;
    return true;
  }
  if (auto* slot = std::get_if<TRealSlot>(&FSlot)) {
    *slot->Target = value;
    return Consumed();
  }
  return WrongValue(TEvent::Other, NumberText(text));
}

// A whole number: an int member's value, an id, or a real written without fraction.
bool TProjectSaxReader::Integer(long long value, double asReal, const std::string& text) {
  if (FSkipping) {
    return SkipValue(nullptr);
  }
  if (auto* slot = std::get_if<TIntSlot>(&FSlot)) {
    // Checked against the slot's limits; for example, an int member with MaxOrdinal 2 rejects 3
    // and -1.
    if (value < slot->Min || value > slot->Max) {
      return WrongValue(TEvent::Other, NumberText(text));
    }
    *slot->Target = static_cast<int>(value);
    return Consumed();
  }
  if (std::holds_alternative<TIdSlot>(FSlot)) {
    // The id's value is accepted and not stored.
    return Consumed();
  }
  // A whole number where a real member or array entry is due is stored as a real; anywhere else,
  // Real reports it as a wrong value with its text.
  return Real(asReal, text);
}

}  // namespace vek::detail
