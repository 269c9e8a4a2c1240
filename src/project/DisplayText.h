#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vek {

// Texts of a project file shown on a terminal or in a message must not act on it: a
// name with ESC or CR could otherwise move the cursor or rewrite the line.

// The UTF-8 text with its control characters (C0, DEL and C1) shown as escapes: \t, \n,
// \r, or \xNN and \u00NN; bytes that are no valid UTF-8 are shown as \xNN too.
std::string EscapeControls(std::string_view utf8);

// Characters of a file quoted in the reason of a refusal, at most so many.
inline constexpr std::size_t kMaxQuotedCharacters = 80;

// The text in double quotes with its controls escaped; a text longer than maxCharacters
// characters is cut and says so.
std::string QuoteForReason(std::string_view utf8, std::size_t maxCharacters = kMaxQuotedCharacters);

}  // namespace vek
