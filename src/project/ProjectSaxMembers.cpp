// The members of the stored classes, where a fault lies, and the skipping after it.
#include <string>

#include "project/DisplayText.h"
#include "project/ProjectFileErrors.h"
#include "project/ProjectSaxReader.h"

namespace vek::detail {

namespace {

// Gives the name each wrapper's "type" member must hold. The final empty return is reached only
// with a value outside the three enumerators.
std::string_view TypeName(TClass c) {
  switch (c) {
    case TClass::Project:
      return TJSONVekProject::kTypeName;
    case TClass::Component:
      return TJSONVekComponent::kTypeName;
    case TClass::Vek:
      return TJSONVek::kTypeName;
  }
  return {};
}

}  // namespace

// Builds the "expected" half of a wrong-value reason. An open Reals array or component list is
// checked before the slot, because FSlot is empty inside them; after that the pending slot
// decides, and with none pending a member name was due.
std::string TProjectSaxReader::Expected() const {
  if (FStack.empty()) {
    return ReasonText("ReasonExpectProject");
  }
  const TFrame& top = FStack.back();
  if (top.Kind == TFrame::TKind::Reals) {
    return ReasonText("ReasonExpectNumber");
  }
  if (top.Kind == TFrame::TKind::List) {
    return ReasonText("ReasonExpectComponent");
  }
  if (auto* slot = std::get_if<TTypeSlot>(&FSlot)) {
    return ReasonText("ReasonExpectType", {QuoteForReason(slot->Expected)});
  }
  if (auto* slot = std::get_if<TIntSlot>(&FSlot)) {
    return ReasonText("ReasonExpectWholeNumberFromTo",
                      {std::to_string(slot->Min), std::to_string(slot->Max)});
  }
  if (auto* slot = std::get_if<TRealsSlot>(&FSlot)) {
    // The count is the fixed length of the target array, so a slot over a 3-entry array asks for 3
    // numbers.
    return ReasonText("ReasonExpectNumbers", {std::to_string(slot->Target.size())});
  }
  if (std::holds_alternative<TIdSlot>(FSlot)) {
    return ReasonText("ReasonExpectWholeNumber");
  }
  if (std::holds_alternative<TFieldsSlot>(FSlot)) {
    return ReasonText("ReasonExpectMembers");
  }
  if (std::holds_alternative<TTextSlot>(FSlot)) {
    return ReasonText("ReasonExpectText");
  }
  if (std::holds_alternative<TRealSlot>(FSlot)) {
    return ReasonText("ReasonExpectNumber");
  }
  if (std::holds_alternative<TBoolSlot>(FSlot)) {
    return ReasonText("ReasonExpectBoolean");
  }
  if (std::holds_alternative<TCharSlot>(FSlot)) {
    return ReasonText("ReasonExpectCharacter");
  }
  if (std::holds_alternative<TStateSlot>(FSlot)) {
    return ReasonText("ReasonExpectState");
  }
  if (std::holds_alternative<TListSlot>(FSlot)) {
    return ReasonText("ReasonExpectComponents");
  }
  if (std::holds_alternative<TVekSlot>(FSlot)) {
    return ReasonText("ReasonExpectDesignCase");
  }
  return ReasonText("ReasonExpectMember");
}

// Derives FComponent and FWhere from the frame stack. FComponent is the List frame's Count, the
// number of components begun. With the list itself on top, no component is open, so a stray value
// after 2 finished components gives 3.
void TProjectSaxReader::Locate() {
  FComponent = 0;
  FWhere.clear();
  for (std::size_t i = 0; i < FStack.size(); ++i) {
    if (FStack[i].Kind == TFrame::TKind::List) {
      // Inside the list itself the fault lies in the next component.
      FComponent = FStack[i].Count + (i + 1 == FStack.size() ? 1 : 0);
    }
  }
  if (FStack.empty()) {
    return;
  }
  const TFrame& top = FStack.back();
  // A Reals frame has no member of its own; the member that opened the array sits on the frame
  // below, which exists because a Reals slot is only set inside a frame.
  const std::string_view member =
      top.Kind == TFrame::TKind::Reals ? FStack[FStack.size() - 2].Member : top.Member;
  // The design case is named when the fault lies in its wrapper or between its members. Inside one
  // of its members, only that member is named.
  if (top.Class == TClass::Vek && top.Kind != TFrame::TKind::Reals &&
      (top.Kind == TFrame::TKind::Wrapper || member.empty())) {
    FWhere = ReasonText("ReasonDesignCase");
  }
  if (!member.empty()) {
    FWhere += (FWhere.empty() ? "" : ", ") +
              ReasonText("ReasonMember", {'"' + std::string(member) + '"'});
  }
}

// Records the member whose value comes next and refuses it a second time. Index is its bit in
// Seen; an index beyond Seen's 80 bits is refused the same way.
bool TProjectSaxReader::Member(TFrame& frame, std::size_t index, std::string_view name,
                               TSlot slot) {
  // Set before the check, so that the "given twice" reason names the member.
  frame.Member = name;
  if (index >= frame.Seen.size() || frame.Seen[index]) {
    return Fail(TEvent::Other, ReasonText("ReasonMemberTwice"));
  }
  frame.Seen[index] = true;
  FSlot = slot;
  return true;
}

// Wrapper members take bits 0 to 2, the same bits end_object checks to report a missing "type",
// "id" or "fields".
bool TProjectSaxReader::WrapperMember(TFrame& frame, const std::string& name) {
  if (name == "type") {
    return Member(frame, 0, "type", TTypeSlot{TypeName(frame.Class)});
  }
  if (name == "id") {
    return Member(frame, 1, "id", TIdSlot{});
  }
  if (name == "fields") {
    // Carries the wrapper's class and object, so the next object is read as that class's members
    // into the same object.
    return Member(frame, 2, "fields", TFieldsSlot{frame.Class, frame.Object});
  }
  return Fail(TEvent::Other, ReasonText("ReasonUnknownMember", {QuoteForReason(name)}));
}

// Each member has a fixed bit in Seen. The indices must stay distinct within the class, or a
// member would be refused as given twice.
bool TProjectSaxReader::ProjectMember(TFrame& frame, const std::string& name) {
  auto& p = *static_cast<TJSONVekProject*>(frame.Object);
  if (name == "FCompany") {
    return Member(frame, 0, "FCompany", TTextSlot{&p.FCompany});
  }
  if (name == "FCompanyAddress") {
    return Member(frame, 1, "FCompanyAddress", TTextSlot{&p.FCompanyAddress});
  }
  if (name == "FCompanyReviser") {
    return Member(frame, 2, "FCompanyReviser", TTextSlot{&p.FCompanyReviser});
  }
  if (name == "FDate") {
    return Member(frame, 3, "FDate", TRealSlot{&p.FDate});
  }
  if (name == "FVekComponentList") {
    return Member(frame, 4, "FVekComponentList", TListSlot{&p.FVekComponentList});
  }
  if (name == "FProject") {
    return Member(frame, 5, "FProject", TTextSlot{&p.FProject});
  }
  return Fail(TEvent::Other, ReasonText("ReasonUnknownMember", {QuoteForReason(name)}));
}

bool TProjectSaxReader::ComponentMember(TFrame& frame, const std::string& name) {
  auto& c = *static_cast<TJSONVekComponent*>(frame.Object);
  if (name == "FComponent") {
    return Member(frame, 0, "FComponent", TTextSlot{&c.FComponent});
  }
  if (name == "FVek") {
    return Member(frame, 1, "FVek", TVekSlot{&c.FVek});
  }
  if (name == "FPosition") {
    return Member(frame, 2, "FPosition", TTextSlot{&c.FPosition});
  }
  if (name == "FQuantity") {
    return Member(frame, 3, "FQuantity", TIntSlot{&c.FQuantity, kIntMin, kIntMax});
  }
  return Fail(TEvent::Other, ReasonText("ReasonUnknownMember", {QuoteForReason(name)}));
}

bool TProjectSaxReader::VekMember(TFrame& frame, const std::string& name) {
  auto& v = *static_cast<TJSONVek*>(frame.Object);
  const std::span<const TJSONVekMember> members = JSONVekMembers();
  for (std::size_t i = 0; i < members.size(); ++i) {
    const TJSONVekMember& member = members[i];
    if (member.Name != name) {
      continue;
    }
    TSlot slot;
    // VisitMemberValue hands over a reference to the member's storage, so the slot points into the
    // design case and the next value is stored in place.
    VisitMemberValue(member, v, [&](auto& target) {
      using T = std::decay_t<decltype(target)>;
      if constexpr (std::is_same_v<T, double>) {
        slot = TRealSlot{&target};
      } else if constexpr (std::is_same_v<T, int>) {
        // A MaxOrdinal of 0 or more limits the value to 0..MaxOrdinal; for example, 2 admits 0, 1
        // and 2. A negative MaxOrdinal admits the whole int range.
        slot = member.MaxOrdinal >= 0 ? TIntSlot{&target, 0, member.MaxOrdinal}
                                      : TIntSlot{&target, kIntMin, kIntMax};
      } else if constexpr (std::is_same_v<T, bool>) {
        slot = TBoolSlot{&target};
      } else if constexpr (std::is_same_v<T, char16_t>) {
        slot = TCharSlot{&target};
      } else if constexpr (std::is_same_v<T, std::string>) {
        slot = TTextSlot{&target};
      } else if constexpr (std::is_same_v<T, TVEKState>) {
        slot = TStateSlot{&target};
      } else if constexpr (std::is_same_v<T, std::optional<TVEKL>>) {
        // The optional becomes present as soon as its name is read, so that the span can point
        // into its Items.
        target.emplace();
        slot = TRealsSlot{target->Items};
      } else {
        slot = TRealsSlot{target};
      }
    });
    // i is the member's position in JSONVekMembers() and doubles as its bit in Seen.
    return Member(frame, i, member.Name, slot);
  }
  return Fail(TEvent::Other, ReasonText("ReasonUnknownMember", {QuoteForReason(name)}));
}

// Skipping tracks only nesting depth and two keys, which is enough to find the component's
// "fields" object and the "FPosition" member in it. An object opened at depth 0 right after the
// key "fields" is that object.
bool TProjectSaxReader::SkipStart() {
  if (FSkipDepth == 0 && FSkipFieldsNext) {
    FSkipInFields = true;
  }
  FSkipFieldsNext = false;
  FSkipMarkNext = false;
  ++FSkipDepth;
  return true;
}

bool TProjectSaxReader::SkipEnd() {
  FSkipMarkNext = false;
  // Falling back to depth 0 means the fields object has closed.
  if (--FSkipDepth == 0) {
    FSkipInFields = false;
  }
  // Depth -1 means the component's wrapper has closed, and returning false stops the parse. The
  // reason then names the component by number alone.
  return FSkipDepth >= 0;  // the component has ended without a mark
}

bool TProjectSaxReader::SkipKey(const std::string& name) {
  // A key counts only at its own depth: "fields" directly in the component's wrapper, "FPosition"
  // directly in its fields object.
  FSkipFieldsNext = FSkipDepth == 0 && name == "fields";
  FSkipMarkNext = FSkipDepth == 1 && FSkipInFields && name == "FPosition";
  return true;
}

bool TProjectSaxReader::SkipValue(const std::string* text) {
  // Only a text counts as the mark, and returning false stops the parse once it is read. Any other
  // value after "FPosition" clears the flag, and skipping goes on.
  if (FSkipMarkNext && text) {
    FMark = *text;
    return false;
  }
  FSkipFieldsNext = false;
  FSkipMarkNext = false;
  return true;
}

}  // namespace vek::detail
