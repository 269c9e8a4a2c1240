/*
 * Shows untrusted UTF-8 text without letting control characters act on a terminal. Both public
 * functions walk the text one character at a time through AppendEscaped. It uses
 * Utf8SequenceLength to take a whole sequence, or escapes a single byte that starts none.
 * QuoteForReason also stops after maxCharacters and notes the cut in the current language.
 */
#include "project/DisplayText.h"

#include "core/Utf8.h"
#include "language/Language.h"

namespace vek {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// Always two lowercase digits: ESC (0x1B) becomes "\x1b".
void AppendHexByte(std::string& out, const char* prefix, unsigned char byte) {
  out += prefix;
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
}

// Appends one character (or one stray byte) escaped; answers the bytes it took.
std::size_t AppendEscaped(std::string& out, std::string_view text) {
  const std::size_t length = Utf8SequenceLength(text);
  const auto lead = static_cast<unsigned char>(text[0]);
  if (length == 0) {
    AppendHexByte(out, "\\x", lead);
    return 1;
  }
  if (length == 1) {
    if (lead == '\t') {
      out += "\\t";
    } else if (lead == '\n') {
      out += "\\n";
    } else if (lead == '\r') {
      out += "\\r";
    } else if (lead < 0x20 || lead == 0x7F) {
      AppendHexByte(out, "\\x", lead);
    } else {
      out += static_cast<char>(lead);
    }
    return 1;
  }
  const auto second = static_cast<unsigned char>(text[1]);
  if (lead == 0xC2 && second < 0xA0) {
    // A C1 control such as CSI, which terminals obey like ESC [.
    AppendHexByte(out, "\\u00", second);
  } else {
    out.append(text.substr(0, length));
  }
  return length;
}

}  // namespace

std::string EscapeControls(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    // Each call consumes at least one byte, so the loop always ends.
    utf8.remove_prefix(AppendEscaped(out, utf8));
  }
  return out;
}

std::string QuoteForReason(std::string_view utf8, std::size_t maxCharacters) {
  std::string out = "\"";
  std::size_t characters = 0;
  // A stray byte counts as one character, like a whole sequence. With maxCharacters 0, any
  // non-empty text gives "" plus the cut note.
  while (!utf8.empty() && characters < maxCharacters) {
    utf8.remove_prefix(AppendEscaped(out, utf8));
    ++characters;
  }
  out += '"';
  if (!utf8.empty()) {
    // The note appears only when text is left over, so a text of exactly maxCharacters characters
    // is not marked as cut.
    out += " " + Language().PrintL("ReasonCut", {std::to_string(maxCharacters)});
  }
  return out;
}

}  // namespace vek
