/*
 * Writes compact JSON into one string, with no checks on nesting. The FFirst flag decides whether
 * the next item needs a leading comma. Begin and Key set it so that the first member or the value
 * after the colon goes in bare, and End clears it so that a following sibling is separated.
 * Callers must pair each Begin with an End and give each Key exactly one value. Take moves the
 * text out, so call it once, at the end.
 */
#pragma once

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace vek {

// A compact JSON object or array being written; members are separated as they come.
class TJsonOut {
 public:
  std::string Take() { return std::move(FOut); }

  void Begin(char bracket) {
    Separate();
    FOut += bracket;
    FFirst = true;
  }
  // End does not separate, so the closing bracket follows directly; Begin('['), Value(1),
  // Value(2), End(']') gives "[1,2]".
  void End(char bracket) {
    FOut += bracket;
    FFirst = false;
  }
  void Key(std::string_view name) {
    Separate();
    Text(name);
    FOut += ':';
    FFirst = true;  // the value follows without a comma
  }

  void Value(std::string_view text) {
    Separate();
    Text(text);
  }
  void Value(const char* text) { Value(std::string_view(text)); }
  void Value(const std::string& text) { Value(std::string_view(text)); }
  void Value(bool value) {
    Separate();
    FOut += value ? "true" : "false";
  }
  void Value(int value) {
    Separate();
    FOut += std::to_string(value);
  }
  // The shortest form that reads back as the same double.
  void Value(double value) {
    Separate();
    // NaN and the infinities have no JSON form.
    if (!std::isfinite(value)) {
      FOut += "null";
      return;
    }
    char buffer[32];
    // Without a precision argument, std::to_chars writes the shortest text that round-trips, which
    // fits in the 32-character buffer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    FOut.append(buffer, result.ptr);
  }
  void Null() {
    Separate();
    FOut += "null";
  }
  // A value that is already JSON text, written as it is.
  void Raw(std::string_view json) {
    Separate();
    FOut += json;
  }
  template <class T>
  void Member(std::string_view name, const T& value) {
    Key(name);
    Value(value);
  }

 private:
  void Separate() {
    if (!FFirst) {
      FOut += ',';
    }
    FFirst = false;
  }

  void Text(std::string_view text) {
    FOut += '"';
    for (char c : text) {
      // The unsigned copy matters because a plain char above 0x7F may be negative and would
      // otherwise pass the below-0x20 test.
      const auto byte = static_cast<unsigned char>(c);
      switch (c) {
        case '"':
          FOut += "\\\"";
          break;
        case '\\':
          FOut += "\\\\";
          break;
        case '\b':
          FOut += "\\b";
          break;
        case '\f':
          FOut += "\\f";
          break;
        case '\n':
          FOut += "\\n";
          break;
        case '\r':
          FOut += "\\r";
          break;
        case '\t':
          FOut += "\\t";
          break;
        default:
          if (byte < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            FOut += "\\u00";
            FOut += kHex[byte >> 4];
            FOut += kHex[byte & 0xF];
          } else {
            FOut += c;
          }
      }
    }
    FOut += '"';
  }

  std::string FOut;
  bool FFirst = true;
};

}  // namespace vek
