// The rows of the parts list and the tender texts, as the documents show them.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "PrintOutTestSupport.h"
#include "documents/VekPrintOut.h"
#include "language/DictionaryGerman.h"
#include "language/Language.h"

namespace vek {
namespace {

using test::TAnchorSpec;
using test::TComponentSetup;

// Short aliases keep the case table below readable.
constexpr auto NORMAL = TVEKAnchorVersion::NORMAL;
constexpr auto ATTIKA = TVEKAnchorVersion::ATTIKA;

// An expected tender row: position and count must match exactly, while the description only has to
// contain each listed piece.
struct TTenderRow {
  std::string MatPos;
  std::string Count;
  std::vector<std::string> DescriptionHolds;
};

// One scenario: the components to build, the exact parts list, and the expected tender rows in
// order.
struct TRowCase {
  const char* Name;
  std::vector<TComponentSetup> Components;
  std::vector<TVEKPartsListItem> PartsList;
  std::vector<TTenderRow> TenderText;
};

// From the texts below: version NORMAL with the flag set gives the name VEK-NJ, then size 3,
// length L 550 and gap e 40. Reusing it makes anchors equal across components.
const TAnchorSpec kNJ3{NORMAL, true, 3, 550, 40};

// A parts-list count is twice the component quantity: quantity 2 gives "4". Equal anchors sum into
// one tender row, so 2 and 3 give 4 + 6 = 10. INT_MAX twice is 4294967294 per row, and two rows
// give 8589934588, which is beyond 32 bits.
const TRowCase kRowCases[] = {
    {"a component without result keeps its row, which says why",
     {{"W1", 1, kNJ3},
      {"W2", 2, std::nullopt},
      {"W3", 3, TAnchorSpec{ATTIKA, false, 5, 700, 37.5}}},
     {{"1", "W1", "2", "Stk.", "VEK-NJ \u2012 3 \u2012 550 \u2012 40"},
      {"2", "W2", "4", "Stk.", "kein Ergebnis — nicht berechnet"},
      {"3", "W3", "6", "Stk.", "VEK-A \u2012 5 \u2012 700 \u2012 37,5"}},
     {{"1",
       "2",
       {"VEK-NJ mit", "VEK-SetJ oder",
        "liefern.\nProfilgröße (1 bis 8): 3\nLänge L: 550 mm\n"
        "Abstand zur Deckenplatte e: 40 mm\nVorbehaltlich"}},
      {"2",
       "6",
       {"VEK-A mit", "VEK-Set oder", "(1 bis 8): 5\nLänge L: 700 mm\n",
        "Deckenplatte e: 37,5 mm"}}}},
    {"equal anchors share one tender row that counts both",
     {{"W1", 2, kNJ3}, {"W2", 3, kNJ3}},
     {{"1", "W1", "4", "Stk.", "VEK-NJ \u2012 3 \u2012 550 \u2012 40"},
      {"2", "W2", "6", "Stk.", "VEK-NJ \u2012 3 \u2012 550 \u2012 40"}},
     {{"1", "10", {"(1 bis 8): 3\n"}}}},
    {"the same anchor with another gap is another tender row",
     {{"W1", 1, TAnchorSpec{NORMAL, false, 4, 600, 20}},
      {"W2", 4, TAnchorSpec{NORMAL, false, 4, 600, 30}}},
     {{"1", "W1", "2", "Stk.", "VEK-N \u2012 4 \u2012 600 \u2012 20"},
      {"2", "W2", "8", "Stk.", "VEK-N \u2012 4 \u2012 600 \u2012 30"}},
     {{"1", "2", {"(1 bis 8): 4\nLänge L: 600 mm\nAbstand zur Deckenplatte e: 20 mm"}},
      {"2", "8", {"(1 bis 8): 4\nLänge L: 600 mm\nAbstand zur Deckenplatte e: 30 mm"}}}},
    {"the special size shows SK and its own text; its length is rounded to whole mm",
     {{"S1", 1, TAnchorSpec{ATTIKA, true, 9, 1012.5, 25}}},
     {{"1", "S1", "2", "Stk.", "VEK-AJ \u2012 SK \u2012 1012,5 \u2012 25"}},
     {{"1", "2", {"VEK-AJ mit", "(1 bis 8): Sonderprofilgröße\nLänge L: 1013 mm"}}}},
    {"tender rows follow the first appearance of each anchor",
     {{"W1", 1, TAnchorSpec{NORMAL, false, 5, 500, 40}},
      {"W2", 1, kNJ3},
      {"W3", 2, TAnchorSpec{NORMAL, false, 5, 500, 40}}},
     {{"1", "W1", "2", "Stk.", "VEK-N \u2012 5 \u2012 500 \u2012 40"},
      {"2", "W2", "2", "Stk.", "VEK-NJ \u2012 3 \u2012 550 \u2012 40"},
      {"3", "W3", "4", "Stk.", "VEK-N \u2012 5 \u2012 500 \u2012 40"}},
     {{"1", "6", {"(1 bis 8): 5\n"}}, {"2", "2", {"(1 bis 8): 3\n"}}}},
    {"no results give rows that say so and no tender rows",
     {{"W1", 1, std::nullopt}, {"W2", 1, std::nullopt}},
     {{"1", "W1", "2", "Stk.", "kein Ergebnis — nicht berechnet"},
      {"2", "W2", "2", "Stk.", "kein Ergebnis — nicht berechnet"}},
     {}},
    {"the largest quantities are counted without wrapping",
     {{"W1", INT_MAX, kNJ3}, {"W2", INT_MAX, kNJ3}},
     {{"1", "W1", "4294967294", "Stk.", "VEK-NJ \u2012 3 \u2012 550 \u2012 40"},
      {"2", "W2", "4294967294", "Stk.", "VEK-NJ \u2012 3 \u2012 550 \u2012 40"}},
     {{"1", "8589934588", {}}}},
};

TEST(DocumentRowsTest, PartsListAndTenderRowsAsTheDocumentsShowThem) {
  Language().SetDictionary(std::make_shared<TDictionaryGerman>());
  // Numbers print with the comma as decimal separator, so 37.5 appears as "37,5" in the expected
  // rows.
  const test::TSeparatorScope comma(",");
  for (const TRowCase& c : kRowCases) {
    SCOPED_TRACE(c.Name);
    const auto project = test::MakeProject(c.Components);
    test::TFakeTemplate partsTemplate;
    test::TFakeTemplate tenderTemplate;
    TVekPrintOut parts(&partsTemplate, TVEKPrintType::PARTS_LIST_PRINT, project.get(), -1);
    TVekPrintOut tender(&tenderTemplate, TVEKPrintType::TENDER_TEXT_PRINT, project.get(), -1);
    parts.CreatePartsList();
    tender.CreateTenderText();

    // The parts list is compared as whole rows; tender rows are checked piece by piece because the
    // descriptions are long texts.
    EXPECT_EQ(parts.GetPartsList(), c.PartsList);
    const std::vector<TVEKTenderTextItem>& rows = tender.GetTenderText();
    ASSERT_EQ(rows.size(), c.TenderText.size());
    for (std::size_t j = 0; j < rows.size(); ++j) {
      EXPECT_EQ(rows[j].MatPos, c.TenderText[j].MatPos);
      EXPECT_EQ(rows[j].Count, c.TenderText[j].Count);
      // Every tender row uses the unit "Stk.".
      EXPECT_EQ(rows[j].Unit, "Stk.");
      for (const std::string& part : c.TenderText[j].DescriptionHolds) {
        EXPECT_NE(rows[j].Description.find(part), std::string::npos)
            << "missing \"" << part << "\" in:\n"
            << rows[j].Description;
      }
    }
    // Header and footer come with every build, rows or not.
    EXPECT_EQ(tenderTemplate.Text("RFooterPage"), "Seite");
    EXPECT_EQ(tenderTemplate.Text("RTenderText"), Language().PrintL("RTenderText"));
  }
}

// Two anchors that differ only in gap e must stay two tender rows, and their descriptions differ
// in the gap line.
TEST(DocumentRowsTest, AnchorsThatDifferOnlyInTheGapHaveDifferentDescriptions) {
  const auto project = test::MakeProject({{"W1", 1, TAnchorSpec{NORMAL, false, 4, 600, 20}},
                                          {"W2", 1, TAnchorSpec{NORMAL, false, 4, 600, 30}}});
  test::TFakeTemplate report;
  TVekPrintOut tender(&report, TVEKPrintType::TENDER_TEXT_PRINT, project.get(), -1);
  tender.CreateTenderText();
  ASSERT_EQ(tender.GetTenderText().size(), 2u);
  EXPECT_NE(tender.GetTenderText()[0].Description, tender.GetTenderText()[1].Description)
      << "one text, one article";
}

TEST(DocumentRowsTest, ANewBuildReplacesEveryRowOfTheLastOne) {
  auto project = test::MakeProject({{"W1", 1, kNJ3}, {"W2", 1, kNJ3}});
  test::TFakeTemplate report;
  TVekPrintOut parts(&report, TVEKPrintType::PARTS_LIST_PRINT, project.get(), -1);
  // The project is changed between two builds of the same print-out.
  parts.CreatePartsList();
  // The first component loses its result; the second goes.
  project->GetVekComponentList()[0]->GetVek()->SetSelectedVEKResult(TVek::EmptyVEKResult());
  project->RemoveVekComponent(1);
  // Only one row is expected afterwards, so the second build must not keep any row of the first.
  parts.CreatePartsList();
  const std::vector<TVEKPartsListItem> expected = {
      {"1", "W1", "2", "Stk.", "kein Ergebnis — nicht berechnet"}};
  EXPECT_EQ(parts.GetPartsList(), expected);
}

TEST(DocumentRowsTest, PositionsWithoutAResultAreNamedWithWhyAndLeftOutOfTheTotal) {
  Language().SetDictionary(std::make_shared<TDictionaryGerman>());
  // W2 has no anchor, and W3 is made to fail below.
  auto project = test::MakeProject({{"W1", 2, kNJ3}, {"W2", 16, std::nullopt}, {"W3", 1, kNJ3}});
  // Calculated, but no variant passes: the state says so, the assignment is empty.
  TVek& failing = *project->GetVekComponentList()[2]->GetVek();
  failing.SetSelectedVEKResult(TVek::EmptyVEKResult());
  failing.SetState(TVEKSignal::CALC);
  for (const TVEKPrintType type :
       {TVEKPrintType::PARTS_LIST_PRINT, TVEKPrintType::TENDER_TEXT_PRINT}) {
    test::TFakeTemplate report;
    TVekPrintOut printOut(&report, type, project.get(), -1);
    if (type == TVEKPrintType::PARTS_LIST_PRINT) {
      printOut.CreatePartsList();
      // Only W1 counts: quantity 2 gives 4 pieces and one position, while W2 and W3 stay out of
      // the total.
      EXPECT_EQ(report.Text("RTotalCount"), "4") << "only what the list orders";
      EXPECT_EQ(report.Text("RTotalUnit"), "Stk.");
      EXPECT_EQ(report.Text("RTotalPositions"), "Positionen: 1");
    } else {
      printOut.CreateTenderText();
    }
    // Both prints name the positions without a result in component order, each with its reason:
    // not calculated, or no variant passing all checks.
    EXPECT_EQ(printOut.GetMissingResults(),
              (std::vector<TMissingResult>{{"W2", "nicht berechnet"},
                                           {"W3", "keine Variante erfüllt alle Nachweise"}}));
  }
}

// RS rounds to Digit places with the comma: 2.345 gives "2,35", 0.5 gives "1", -1.25 gives "-1,3",
// and 3 is padded to "3,00". A negative digit count gives no places, so 12.75 gives "13".
TEST(DocumentRowsTest, RSWritesFixedPlacesWithTheRegionalSeparator) {
  const test::TSeparatorScope comma(",");
  const struct {
    double Number;
    int Digit;
    const char* Text;
  } cases[] = {
      {37.5, 1, "37,5"},  {2.345, 2, "2,35"}, {550, 0, "550"},   {0.5, 0, "1"},
      {-1.25, 1, "-1,3"}, {3, 2, "3,00"},     {12.75, -1, "13"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TVekPrintOut::RS(c.Number, c.Digit), c.Text) << c.Number << " with " << c.Digit;
  }
}

}  // namespace
}  // namespace vek
