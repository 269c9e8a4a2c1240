#pragma once

#include <string>
#include <string_view>

namespace vek {

// text with every byte that is no part of valid UTF-8, and every control character, written
// as \xNN: a reason sent to a client never echoes invalid UTF-8.
std::string PrintableText(std::string_view text);

// text for one line of the log: only printable ASCII stays, everything else (line feeds,
// escape sequences, the backslash itself) is written as \xNN.
std::string LogEscaped(std::string_view text);

// Why body is no JSON text (malformed, a number that overflows), empty when it is one.
// Reads without building the document, so that the depth of nesting costs no stack.
std::string JsonFault(std::string_view body);

}  // namespace vek
