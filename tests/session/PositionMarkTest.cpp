/*
 * Checks two session helpers. ProposePositionMark proposes the next mark from the last component's
 * mark and the marks already in the project. ReadQuantity turns text into a quantity and falls
 * back to 1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "session/PositionMark.h"

namespace vek {
namespace {

TEST(PositionMarkTest, ProposalFollowsTheLastMark) {
  struct TCase {
    std::vector<std::string> Marks;  // the last one is the last component's
    std::string Expected;
  };
  // The last mark's trailing number is incremented unless the result is taken. Otherwise the
  // prefix gets the lowest free number. With "Position 4" taken, "Position 3" gives "Position 1",
  // and with "13" taken, "12" gives "13 1".
  const TCase cases[] = {
      {{}, "Position 1"},
      {{"Position 3"}, "Position 4"},
      {{"Position 4", "Position 3"}, "Position 1"},
      {{"Position 4", "Position 1", "Position 3"}, "Position 2"},
      {{"A"}, "A 1"},
      {{"A 1", "A"}, "A 2"},
      {{"12"}, "13"},
      {{"13", "12"}, "13 1"},
      {{"Pos 1.5"}, "Pos 1.5 1"},
  };
  for (const TCase& testCase : cases) {
    TVekProject project;
    for (const std::string& mark : testCase.Marks) {
      auto component = std::make_unique<TVekComponent>(std::make_unique<TVek>(), mark, "", 1);
      project.AddVekComponent(component);
    }
    const std::string* last = testCase.Marks.empty() ? nullptr : &testCase.Marks.back();
    EXPECT_EQ(ProposePositionMark(project, last, "Position"), testCase.Expected)
        << (last != nullptr ? *last : "none");
  }
}

TEST(PositionMarkTest, QuantityThatIsNoWholeNumberOfAtLeastOneIsOne) {
  // Only whole numbers from 1 up to the int maximum count. Surrounding whitespace and a leading
  // '+' are allowed. "99999999999" is above the int maximum and gives 1.
  const std::pair<const char*, int> cases[] = {
      {"3", 3},           {" 12 ", 12},
      {"+4", 4},          {"", 1},
      {"  ", 1},          {"-", 1},
      {"0", 1},           {"-3", 1},
      {"2.5", 1},         {"7x", 1},
      {"99999999999", 1}, {"+", 1},
      {"\t5\n", 5},       {"2147483647", 2147483647},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(ReadQuantity(text), expected) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace vek
