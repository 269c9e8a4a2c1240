// The variables a print-out gives its template and the row cursor its dataset serves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PrintOutTestSupport.h"
#include "core/Release.h"
#include "documents/VekPrintOut.h"
#include "language/DictionaryEnglish.h"
#include "language/DictionaryGerman.h"
#include "language/Language.h"

namespace vek {
namespace {

using test::TAnchorSpec;

// Header and footer variables that both prints must set.
const char* const kHeaderFooterVariables[] = {"RCompanyDesc",
                                              "RCompanyAdressDesc",
                                              "RCompanyReviserDesc",
                                              "RProjectDesc",
                                              "RComponentDesc",
                                              "RDateDesc",
                                              "RCompany",
                                              "RCompanyAdress",
                                              "RCompanyReviser",
                                              "RProject",
                                              "RDate",
                                              "RFooterCompany",
                                              "RFooterAdress",
                                              "RFooterWeb",
                                              "RFooterSoftware",
                                              "RFooterSoftwareVersion",
                                              "RFooterPage"};
// Titles that only the parts list adds.
const char* const kPartsListTitles[] = {"RPartsList", "RAmountRequired", "RNumber", "RPosition",
                                        "RCountVek",  "RUnit",           "RVek",    "RTotal"};
// Titles that only the tender text adds.
const char* const kTenderTextTitles[] = {"RTenderText", "RMatPos", "RCount", "RUnit",
                                         "RDescription"};

class PrintOutTest : public ::testing::Test {
 protected:
  // Language() is shared across tests and one test switches to English, so the dictionary is reset
  // both before and after each test.
  void SetUp() override { Language().SetDictionary(std::make_shared<TDictionaryGerman>()); }
  void TearDown() override { Language().SetDictionary(std::make_shared<TDictionaryGerman>()); }
};

TEST_F(PrintOutTest, BothBuildsSetEveryVariableTheirTemplatesShowInBothLanguages) {
  auto project = test::MakeProject({{"W1", 1, TAnchorSpec{}}});
  // Quotes, angle brackets, an ampersand and an umlaut show whether values pass through unchanged.
  project->SetCompany("O'Neill <Bau> & Söhne");
  project->SetCompanyAddress("Am 'Hof' 3");
  project->SetCompanyReviser("J. d'Arc");
  project->SetProject("Haus \"Nord\"");
  for (const auto& dictionary : std::vector<std::shared_ptr<IDictionary>>{
           std::make_shared<TDictionaryGerman>(), std::make_shared<TDictionaryEnglish>()}) {
    Language().SetDictionary(dictionary);
    test::TFakeTemplate parts;
    test::TFakeTemplate tender;
    // Each print-out is a temporary; the variables it sets stay in its template, which is read
    // below.
    TVekPrintOut(&parts, TVEKPrintType::PARTS_LIST_PRINT, project.get(), -1).CreatePartsList();
    TVekPrintOut(&tender, TVEKPrintType::TENDER_TEXT_PRINT, project.get(), -1).CreateTenderText();
    for (const auto& [report, titles] :
         {std::pair{&parts, std::vector<const char*>(std::begin(kPartsListTitles),
                                                     std::end(kPartsListTitles))},
          std::pair{&tender, std::vector<const char*>(std::begin(kTenderTextTitles),
                                                      std::end(kTenderTextTitles))}}) {
      std::vector<const char*> names(std::begin(kHeaderFooterVariables),
                                     std::end(kHeaderFooterVariables));
      names.insert(names.end(), titles.begin(), titles.end());
      for (const char* name : names) {
        // Variable gives null for a name never set; each name must be set, translated, and not
        // empty.
        ASSERT_NE(report->Variable(name), nullptr) << name;
        EXPECT_NE(*report->Variable(name), kTranslationNotFound) << name;
        EXPECT_FALSE(report->Variable(name)->empty()) << name;
      }
      // Plain text, exactly as typed: no quoting, no escaping.
      EXPECT_EQ(report->Text("RCompany"), "O'Neill <Bau> & Söhne");
      EXPECT_EQ(report->Text("RCompanyAdress"), "Am 'Hof' 3");
      EXPECT_EQ(report->Text("RCompanyReviser"), "J. d'Arc");
      EXPECT_EQ(report->Text("RProject"), "Haus \"Nord\"");
      // Description texts follow the dictionary currently set.
      EXPECT_EQ(report->Text("RCompanyDesc"), Language().PrintL("RCompanyDesc"));
    }
  }
}

TEST_F(PrintOutTest, TheVersionLineCarriesTheAdminMarkOnlyWhileAdminModeIsOn) {
  const auto project = test::MakeProject({});
  TVEKSettingsStore settings;
  test::TFakeTemplate report;
  // Both print-outs share one template and one settings store, so each build overwrites the
  // footer, and it is read right after each build.
  TVekPrintOut parts(&report, TVEKPrintType::PARTS_LIST_PRINT, project.get(), -1,
                     TPrintContext{&settings, {}});
  TVekPrintOut tender(&report, TVEKPrintType::TENDER_TEXT_PRINT, project.get(), -1,
                      TPrintContext{&settings, {}});
  const std::string plain = std::string("Version ") + kReleaseVersion;
  // The order false, true, false shows the mark also goes away again; since settings change after
  // construction, they are read at build time.
  for (const bool admin : {false, true, false}) {
    TVEKSettings current = settings.GetSetttings();
    // IsPassword is the setting that turns admin mode on here.
    current.IsPassword = admin;
    settings.SetSettings(current);
    const std::string expected = admin ? plain + " admin-mode" : plain;
    parts.CreatePartsList();
    EXPECT_EQ(report.Text("RFooterSoftwareVersion"), expected) << "parts list, admin " << admin;
    tender.CreateTenderText();
    EXPECT_EQ(report.Text("RFooterSoftwareVersion"), expected) << "tender, admin " << admin;
  }
}

TEST_F(PrintOutTest, TheDateIsTheDayOfPrintingNotTheProjectDate) {
  auto project = test::MakeProject({});
  project->SetDate(45000);  // 15 March 2023
  test::TFakeTemplate report;
  TVekPrintOut given(&report, TVEKPrintType::PARTS_LIST_PRINT, project.get(), -1,
                     TPrintContext{nullptr, [] { return "01.06.2026"; }});
  given.CreatePartsList();
  EXPECT_EQ(report.Text("RDate"), "01.06.2026");

  // Without a context the date comes from TodayShortDate, and it must differ from the project's
  // own date.
  TVekPrintOut clock(&report, TVEKPrintType::PARTS_LIST_PRINT, project.get(), -1);
  clock.CreatePartsList();
  EXPECT_EQ(report.Text("RDate"), TodayShortDate());
  EXPECT_NE(report.Text("RDate"), FormatShortDate(2023, 3, 15));
}

TEST_F(PrintOutTest, APrintOutWithoutTemplateOrProjectBuildsNothing) {
  const auto project = test::MakeProject({{"W1", 1, TAnchorSpec{}}});
  test::TFakeTemplate report;
  // A null project sets no variable at all and builds no rows.
  TVekPrintOut noProject(&report, TVEKPrintType::PARTS_LIST_PRINT, nullptr, -1);
  noProject.CreatePartsList();
  noProject.CreateTenderText();
  EXPECT_EQ(report.Count(), 0u);
  EXPECT_TRUE(noProject.GetPartsList().empty());
  EXPECT_TRUE(noProject.GetTenderText().empty());

  // A null template also leaves both row lists empty.
  TVekPrintOut noTemplate(nullptr, TVEKPrintType::PARTS_LIST_PRINT, project.get(), -1);
  noTemplate.CreatePartsList();
  noTemplate.CreateTenderText();
  EXPECT_TRUE(noTemplate.GetPartsList().empty());
  EXPECT_TRUE(noTemplate.GetTenderText().empty());
}

TEST_F(PrintOutTest, TheCursorWalksTheRowsAndEndsAfterTheLast) {
  const auto project = test::MakeProject(
      {{"W1", 1, TAnchorSpec{}}, {"W2", 1, std::nullopt}, {"W3", 1, TAnchorSpec{}}});
  test::TFakeTemplate report;
  TVekPrintOut parts(&report, TVEKPrintType::PARTS_LIST_PRINT, project.get(), -1);
  TReportDataSet dataSet = CreatePartsListDataSet();
  // The data set has a fixed user name and the five fields of a parts-list row.
  EXPECT_EQ(dataSet.UserName(), "FrxUDSPartsList");
  EXPECT_EQ(dataSet.Fields(),
            (std::vector<std::string>{"RNumberValue", "RPositionValue", "RCountVekValue",
                                      "RUnitValue", "RVekValue"}));
  // It is bound before the build and still serves the rows, so they are read when the cursor reads
  // them, not when it is bound.
  parts.SetFrxUserDataSet(&dataSet);
  parts.CreatePartsList();

  std::vector<std::string> walked;
  // W2 has no result but still walks as a row.
  for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
    walked.push_back(dataSet.Value("RNumberValue") + "|" + dataSet.Value("RPositionValue"));
  }
  EXPECT_EQ(walked, (std::vector<std::string>{"1|W1", "2|W2", "3|W3"}));
  // Prior from past the end goes back to the last row.
  dataSet.Prior();
  EXPECT_FALSE(dataSet.Eof());
  EXPECT_EQ(dataSet.Value("RPositionValue"), "W3");
  // A field the parts list does not have reads as an empty string.
  EXPECT_EQ(dataSet.Value("RMatPosValue"), "") << "a field of the other document";
  // Before the first row there is no current row: nothing to read, nothing to crash on.
  dataSet.First();
  dataSet.Prior();
  EXPECT_EQ(dataSet.Value("RPositionValue"), "");

  // A document without rows ends at once.
  TReportDataSet tenderSet = CreateTenderTextDataSet();
  EXPECT_EQ(tenderSet.UserName(), "FrxUDSTenderText");
  EXPECT_EQ(tenderSet.Fields(), (std::vector<std::string>{"RMatPosValue", "RCountValue",
                                                          "RUnitValue", "RDescriptionValue"}));
  // No result means no tender row, so the cursor is at its end right after First.
  const auto empty = test::MakeProject({{"W1", 1, std::nullopt}});
  TVekPrintOut tender(&report, TVEKPrintType::TENDER_TEXT_PRINT, empty.get(), -1);
  tender.SetFrxUserDataSet(&tenderSet);
  tender.CreateTenderText();
  tenderSet.First();
  EXPECT_TRUE(tenderSet.Eof());
}

TEST_F(PrintOutTest, RebindingTheDataSetRedirectsAllFiveEvents) {
  const auto first = test::MakeProject({{"A1", 1, TAnchorSpec{}}, {"A2", 1, TAnchorSpec{}}});
  const auto second = test::MakeProject({{"B1", 1, TAnchorSpec{}}});
  test::TFakeTemplate report;
  TVekPrintOut a(&report, TVEKPrintType::PARTS_LIST_PRINT, first.get(), -1);
  TVekPrintOut b(&report, TVEKPrintType::PARTS_LIST_PRINT, second.get(), -1);
  a.CreatePartsList();
  b.CreatePartsList();
  TReportDataSet dataSet = CreatePartsListDataSet();

  // Moving to A2 on a's rows sets a position that b's use must not disturb.
  a.SetFrxUserDataSet(&dataSet);
  dataSet.First();
  dataSet.Next();
  EXPECT_EQ(dataSet.Value("RPositionValue"), "A2");

  b.SetFrxUserDataSet(&dataSet);
  dataSet.First();
  EXPECT_EQ(dataSet.Value("RPositionValue"), "B1");
  dataSet.Next();
  EXPECT_TRUE(dataSet.Eof()) << "b has one row";
  dataSet.Prior();
  EXPECT_FALSE(dataSet.Eof());
  EXPECT_EQ(dataSet.Value("RPositionValue"), "B1");

  // None of that moved a's cursor.
  a.SetFrxUserDataSet(&dataSet);
  EXPECT_EQ(dataSet.Value("RPositionValue"), "A2");
}

TEST_F(PrintOutTest, ADataSetOutlivingItsPrintOutServesNoRows) {
  const auto project = test::MakeProject({{"W1", 1, TAnchorSpec{}}});
  TReportDataSet dataSet = CreatePartsListDataSet();
  {
    test::TFakeTemplate report;
    TVekPrintOut parts(&report, TVEKPrintType::PARTS_LIST_PRINT, project.get(), -1);
    parts.SetFrxUserDataSet(&dataSet);
    parts.CreatePartsList();
  }
  dataSet.First();
  // Afterwards the data set reports its end and empty values rather than the destroyed rows.
  EXPECT_TRUE(dataSet.Eof());
  EXPECT_EQ(dataSet.Value("RPositionValue"), "");
}

}  // namespace
}  // namespace vek
