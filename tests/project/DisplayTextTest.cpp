// Texts of a project file shown on a terminal or in a reason cannot act on the terminal.
#include <gtest/gtest.h>

#include "CalcReport.h"
#include "ProjectTestSupport.h"
#include "project/DisplayText.h"
#include "project/VekProject.h"

namespace vek {
namespace {

TEST(DisplayTextTest, ControlCharactersAreShownAsEscapesAndLettersStay) {
  const struct {
    std::string_view Text;
    std::string_view Shown;
  } cases[] = {
      {"Pos \x1b[2J1", "Pos \\x1b[2J1"},
      {"a\rb\nc\td", "a\\rb\\nc\\td"},
      {"\x7f\x01", "\\x7f\\x01"},
      {"\xc2\x9b"
       "31m",
       "\\u009b31m"},  // the one-byte CSI of C1
      {"Br\xc3\xbcstung \xe2\x80\x93 A", "Br\xc3\xbcstung \xe2\x80\x93 A"},
      {"bad \xff\xc3", "bad \\xff\\xc3"},  // no UTF-8
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EscapeControls(c.Text), c.Shown) << c.Shown;
  }
}

// The cut counts characters, not bytes: three ü are six bytes, and all six are kept whole.
TEST(DisplayTextTest, AQuoteHoldsAtMostItsCharactersAndSaysWhenItIsCut) {
  EXPECT_EQ(QuoteForReason("P1"), "\"P1\"");
  std::string cut;
  for (int i = 0; i < 100; ++i) {
    cut += "\xc3\xbc";
  }
  {
    const test::TEnglishScope english;
    // The cut suffix is in English inside the scope; outside it the same call gives the German
    // suffix.
    EXPECT_EQ(QuoteForReason(cut, 3), "\"\xc3\xbc\xc3\xbc\xc3\xbc\" (cut after 3 characters)");
  }
  EXPECT_EQ(QuoteForReason(cut, 3), "\"\xc3\xbc\xc3\xbc\xc3\xbc\" (nach 3 Zeichen gek\xc3\xbcrzt)");
  // A text of exactly kMaxQuotedCharacters is quoted whole with no suffix, so the cut starts only
  // above the limit.
  EXPECT_EQ(QuoteForReason(std::string(kMaxQuotedCharacters, 'x')),
            "\"" + std::string(kMaxQuotedCharacters, 'x') + "\"");
}

TEST(DisplayTextTest, TheReadableReportShowsNamesWithoutTheirControls) {
  TVekProject project;
  // An OSC title sequence ended by BEL, which the report must not pass through to a terminal.
  project.SetProject("Turm\x1b]0;title\x07");
  project.SetCompany("Bau\rGmbH");
  auto vek = std::make_unique<TVek>();
  vek->SetAssignedVek("N/A");
  auto component = std::make_unique<TVekComponent>(std::move(vek), "P\x1b[2J1", "Wand\r", 1);
  project.AddVekComponent(component);
  // Built with English texts, so the "Company:" label below can be searched.
  const std::string report = CalcTextReport({&project, &CliTexts("en"), {std::nullopt}});
  // No raw ESC, BEL or CR may remain anywhere in the report; they must appear only as escapes.
  EXPECT_EQ(report.find_first_of("\x1b\x07\r"), std::string::npos) << report;
  EXPECT_NE(report.find("P\\x1b[2J1: Wand\\r"), std::string::npos) << report;
  EXPECT_NE(report.find("Company: Bau\\rGmbH"), std::string::npos) << report;
}

}  // namespace
}  // namespace vek
