/*
 * Proposes free position marks for new components and reads typed quantities. ProposePositionMark
 * uses regular expressions to derive a successor from the numbers in the last mark, then asks the
 * project until a mark is free. ReadQuantity turns any unusable text into 1 instead of failing.
 */
#include "session/PositionMark.h"

#include <charconv>
#include <regex>

namespace vek {

namespace {

bool ReadWholeNumber(std::string_view text, long long& value) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto [last, error] = std::from_chars(begin, end, value);
  return !text.empty() && error == std::errc() && last == end;
}

bool IsDigitsOnly(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// An all-blank text becomes empty, since npos plus one wraps to zero.
std::string TrimRight(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

std::string ProposePositionMark(const TVekProject& project, const std::string* lastPosition,
                                const std::string& defaultPosition) {
  std::string proposal;
  std::string base;
  bool hasProposal = false;
  if (lastPosition != nullptr) {
    static const std::regex kLeadingNumber("^[A-Za-z ]+([0-9]+)");
    static const std::regex kNumberedRuns("([A-Za-z ]+)([0-9]+)");
    long long number = 0;
    // The regex keeps only the digits that follow a leading run of letters and blanks, so
    // "Position 3" becomes "3". A mark that starts with a digit is not matched and is read whole,
    // so "12" gives 12.
    if (ReadWholeNumber(std::regex_replace(*lastPosition, kLeadingNumber, "$1"), number)) {
      const std::string stem = IsDigitsOnly(*lastPosition)
                                   ? std::string()
                                   : std::regex_replace(*lastPosition, kNumberedRuns, "$1");
      proposal = stem + std::to_string(number + 1);
      base = TrimRight(stem);
      hasProposal = true;
    }
  }
  if (!hasProposal) {
    // A mark without a readable number, such as "A" or "B-02", is proposed as it stands. As the
    // last mark it is taken, so the loop yields "A 1".
    proposal = lastPosition == nullptr ? defaultPosition + " 1" : *lastPosition;
  }
  if (base.empty()) {
    base = proposal;
  }
  // base is the stem without trailing blanks, or else the whole proposal: a taken "13" tries "13
  // 1", then "13 2", and so on.
  for (int counter = 1; project.IsPositionExisting(proposal); ++counter) {
    proposal = base + " " + std::to_string(counter);
  }
  return proposal;
}

int ReadQuantity(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) {
    return 1;
  }
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  // std::from_chars accepts no plus sign, so one is stripped; a lone "+" then leaves empty text.
  if (text.starts_with('+')) {
    text.remove_prefix(1);
  }
  int quantity = 0;
  const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), quantity);
  // Overflow, trailing characters such as ".5", zero and negative numbers all give 1.
  if (text.empty() || error != std::errc() || last != text.data() + text.size() || quantity < 1) {
    return 1;
  }
  return quantity;
}

}  // namespace vek
