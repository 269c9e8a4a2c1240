// Writes the project file's layout byte for byte: member order, number format and
// escapes are fixed, so a general JSON writer would not do.
#include "project/ProjectJsonWriter.h"

#include <cmath>
#include <limits>
#include <string_view>
#include <type_traits>

#include "core/NumberFormat.h"
#include "core/StandardFnc.h"

namespace vek {

namespace {

// The largest magnitude whose 15-digit form still reads back as a finite double.
constexpr double kLargestStoredReal = 1.79769313486231e308;

// Builds the whole file in FOut while Project walks the transfer objects depth first; FLastId only
// ever grows, so one writer object serves one project, as WriteProjectJson uses it.
class TProjectJsonWriter {
 public:
  std::string Take() { return std::move(FOut); }

  void Project(const TJSONVekProject& project) {
    BeginWrapper(TJSONVekProject::kTypeName);
    Name("FCompany");
    Text(project.FCompany);
    Next("FCompanyAddress");
    Text(project.FCompanyAddress);
    Next("FCompanyReviser");
    Text(project.FCompanyReviser);
    Next("FDate");
    Real(project.FDate);
    Next("FVekComponentList");
    FOut += '[';
    // Components are written in list order with commas between them; an empty list gives "[]".
    for (size_t i = 0; i < project.FVekComponentList.size(); ++i) {
      if (i > 0) {
        FOut += ',';
      }
      Component(project.FVekComponentList[i]);
    }
    FOut += ']';
    Next("FProject");
    Text(project.FProject);
    EndWrapper();
  }

 private:
  void Component(const TJSONVekComponent& component) {
    BeginWrapper(TJSONVekComponent::kTypeName);
    Name("FComponent");
    Text(component.FComponent);
    // A component without a design case leaves out the "FVek" member entirely; the reader then
    // keeps FVek empty.
    if (component.FVek) {
      Next("FVek");
      Vek(*component.FVek);
    }
    Next("FPosition");
    Text(component.FPosition);
    Next("FQuantity");
    // The quantity bypasses Real, so it is always a plain integer and never takes the exponent
    // form.
    FOut += std::to_string(component.FQuantity);
    EndWrapper();
  }

  void Vek(const TJSONVek& vek) {
    BeginWrapper(TJSONVek::kTypeName);
    bool first = true;
    // Members come in the order of JSONVekMembers(). The flag `first` places the commas, because
    // an unset optional can drop any member, the first one included.
    for (const TJSONVekMember& member : JSONVekMembers()) {
      VisitMemberValue(member, vek, [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            // An unset optional TVEKL is left out of the object; every other member type is always
            // written.
            if constexpr (std::is_same_v<T, std::optional<TVEKL>>) {
              if (!value) {
                return;
              }
            }
            if (!first) {
              FOut += ',';
            }
            first = false;
            Name(member.Name);
            Value(value);
          });
    }
    EndWrapper();
  }

  void Value(double value) { Real(value); }
  void Value(int value) { FOut += std::to_string(value); }
  void Value(bool value) { FOut += value ? "true" : "false"; }
  void Value(char16_t value) { Character(value); }
  void Value(const std::string& value) { Text(value); }
  void Value(TVEKState value) { Text(TVek::StateToStr(value)); }
  // This is reached only with a set optional, because Vek returns early for unset ones.
  void Value(const std::optional<TVEKL>& value) { Reals(value->Items); }
  void Value(const TSpecialAnchorValues& value) { Reals(value); }

  template <class TArray>
  void Reals(const TArray& values) {
    FOut += '[';
    for (size_t i = 0; i < values.size(); ++i) {
      if (i > 0) {
        FOut += ',';
      }
      Real(values[i]);
    }
    FOut += ']';
  }

  // Every object opens as {"type":<type name>,"id":<n>,"fields":{ and EndWrapper closes both
  // braces.
  void BeginWrapper(std::string_view type) {
    FOut += "{\"type\":";
    Text(type);
    FOut += ",\"id\":";
    // The pre-increment numbers ids from 1 in writing order. The project gets 1, its first
    // component 2, and that component's design case, if present, 3.
    FOut += std::to_string(++FLastId);
    FOut += ",\"fields\":{";
  }
  void EndWrapper() { FOut += "}}"; }

  void Name(std::string_view name) {
    Text(name);
    FOut += ':';
  }
  void Next(std::string_view name) {
    FOut += ',';
    Name(name);
  }

  // JSON has no NaN or infinity: such a value is stored as not set.
  void Real(double value) {
    if (!std::isfinite(value)) {
      value = kNullReal;
    } else if (std::fabs(value) > kLargestStoredReal) {
      value = std::copysign(kLargestStoredReal, value);
    }
    FOut += FormatGeneralExp(value);
  }

  // Only these are escaped; every other character, control characters included, is
  // written as it is.
  void Text(std::string_view text) {
    FOut += '"';
    // This works byte by byte on UTF-8. Bytes of multibyte characters are all 0x80 or above, so
    // they pass through the default case unchanged.
    for (char c : text) {
      switch (c) {
        case '"':
          FOut += "\\\"";
          break;
        case '\\':
          FOut += "\\\\";
          break;
        case '/':
          FOut += "\\/";
          break;
        case '\b':
          FOut += "\\b";
          break;
        case '\t':
          FOut += "\\t";
          break;
        case '\n':
          FOut += "\\n";
          break;
        case '\f':
          FOut += "\\f";
          break;
        case '\r':
          FOut += "\\r";
          break;
        default:
          FOut += c;
      }
    }
    FOut += '"';
  }

  // One UTF-16 character; code 0 is the empty text.
  void Character(char16_t c) {
    std::string utf8;
    if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;  // half of a pair has no UTF-8 form
    }
    // Code 0 yields "", which the reader's SingleCharacter turns back into 0.
    if (c == 0) {
    } else if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
      // Two-byte form, for example U+00E9 gives 0xC0|0x03 = 0xC3 and 0x80|0x29 = 0xA9.
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      utf8 += static_cast<char>(0xE0 | (c >> 12));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
    Text(utf8);
  }

  std::string FOut;
  int FLastId = 0;
};

}  // namespace

std::string WriteProjectJson(const TJSONVekProject& project) {
  TProjectJsonWriter writer;
  writer.Project(project);
  return writer.Take();
}

}  // namespace vek
