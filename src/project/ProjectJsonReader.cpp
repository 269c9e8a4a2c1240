// Reads the project file through nlohmann's event interface: each value is checked
// against the member it belongs to as it arrives, so a damaged or hostile text is
// refused at its first wrong token, without building a tree of it first.
#include "project/ProjectJsonReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "project/DisplayText.h"
#include "project/ProjectFileErrors.h"
#include "project/ProjectSaxReader.h"

namespace vek {

namespace {

// Follows JSON texts byte by byte to tell the control characters inside them.
class TTextScanner {
 public:
  // A control character inside a text, which strict JSON forbids there.
  bool IsRawControl(unsigned char byte) const { return FInText && !FEscaped && byte < 0x20; }
  // Takes a byte that is no raw control.
  void Next(unsigned char byte) {
    if (FEscaped) {
      FEscaped = false;
    } else if (FInText && byte == '\\') {
      FEscaped = true;
    } else if (byte == '"') {
      FInText = !FInText;
    }
  }

 private:
  bool FInText = false;
  bool FEscaped = false;
};

constexpr std::size_t kEscapedControlLength = 6;  // \u00XX

// The writer stores control characters other than the five named escapes as they are,
// which strict JSON forbids inside texts; give them their \u form before parsing.
std::string EscapeRawControls(std::string_view text) {
  std::string out;
  TTextScanner scanner;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (scanner.IsRawControl(byte)) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
      continue;
    }
    out += c;
    scanner.Next(byte);
  }
  return out;
}

// How the file's bytes became the UTF-8 text, as far as positions go.
enum class TFileEncoding { Windows1252, Utf8, Utf16 };

TFileEncoding EncodingOf(std::string_view fileBytes, std::size_t& markLength) {
  markLength = 0;
  if (fileBytes.starts_with("\xEF\xBB\xBF")) {
    markLength = 3;
    return TFileEncoding::Utf8;
  }
  if (fileBytes.starts_with("\xFF\xFE") || fileBytes.starts_with("\xFE\xFF")) {
    markLength = 2;
    return TFileEncoding::Utf16;
  }
  return TFileEncoding::Windows1252;
}

std::size_t Utf8Length(unsigned char lead) {
  return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// The place of a byte of the parsed text in the file: line and column count bytes of the
// file (a umlaut of a Windows-1252 file is one byte, not the two of its UTF-8 form, and a
// raw control is one byte, not the six of its escape), and the character's offset in
// the decoded text, for the excerpt.
std::string PlaceInFile(std::string_view fileBytes, std::string_view decoded,
                        std::size_t parsedOffset) {
  std::size_t fileOffset = 0;
  const TFileEncoding encoding =
      fileBytes.empty() ? TFileEncoding::Utf8 : EncodingOf(fileBytes, fileOffset);
  std::size_t line = 1;
  std::size_t lineStart = 0;
  std::size_t parsed = 0;
  std::size_t at = 0;
  TTextScanner scanner;
  while (at < decoded.size()) {
    const auto byte = static_cast<unsigned char>(decoded[at]);
    const std::size_t length = std::min(Utf8Length(byte), decoded.size() - at);
    const bool raw = scanner.IsRawControl(byte);
    parsed += raw ? kEscapedControlLength : length;
    if (parsed > parsedOffset) {
      break;
    }
    if (!raw) {
      scanner.Next(byte);
    }
    fileOffset += encoding == TFileEncoding::Windows1252 ? 1
                  : encoding == TFileEncoding::Utf8      ? length
                  : length == 4                          ? 4
                                                         : 2;
    at += length;
    if (byte == '\n') {
      ++line;
      lineStart = fileOffset;
    }
  }
  // The excerpt starts a few characters before the place.
  std::size_t from = at;
  for (int characters = 0; from > 0 && characters < 20; ++characters) {
    do {
      --from;
    } while (from > 0 && (static_cast<unsigned char>(decoded[from]) & 0xC0) == 0x80);
  }
  const std::string lineText = std::to_string(line);
  const std::string column = std::to_string(fileOffset - lineStart + 1);
  return at < decoded.size() ? ReasonText("ReasonPlaceReads",
                                          {lineText, column, QuoteForReason(decoded.substr(from))})
                             : ReasonText("ReasonPlaceEnd", {lineText, column});
}

}  // namespace

TJSONVekProject ReadProjectJson(std::string_view text, std::string_view fileBytes) {
  TJSONVekProject project;
  detail::TProjectSaxReader reader(project, [&](std::size_t position) {
    // nlohmann counts the characters read, the wrong one included.
    return PlaceInFile(fileBytes, text, position > 0 ? position - 1 : 0);
  });
  const std::string escaped = EscapeRawControls(text);
  const bool ok = nlohmann::json::sax_parse(escaped, &reader, nlohmann::json::input_format_t::json,
                                            true, false);
  if (!ok) {
    throw ELoadProjectError(reader.Failed() ? reader.Reason() : ReasonText("ReasonNoJson"));
  }
  return project;
}

}  // namespace vek
