/*
 * Checks template loading and font choice. LoadTemplateText and LoadTemplate parse JSON into the
 * report's layout. They reject a faulty template with an EReportError whose message starts with
 * the template name and names the band and item at fault. The shipped templates must load with the
 * page, margin and band geometry of the documents. SelectReportFamily picks the report font from a
 * list of installed families, and ReportFontFamily gives the one used on this machine.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

#include "report/Report.h"
#include "report/ReportError.h"
#include "report/ReportFont.h"

namespace vek {
namespace {

using json = nlohmann::json;

// A valid template with all four bands, each holding one text box, and a printable width of 210 -
// 20 - 20 = 170 mm. Each failing case changes a single member of it.
json MinimalTemplate() {
  const json text = {{"type", "text"}, {"left", 0},      {"top", 0},     {"width", 50},
                     {"height", 5},    {"fontSize", 10}, {"text", "[A]"}};
  const auto band = [&text](double height) {
    return json{{"height", height}, {"items", json::array({text})}};
  };
  json master = band(10);
  master["dataSet"] = "Rows";
  return {{"page",
           {{"width", 210},
            {"height", 297},
            {"marginLeft", 20},
            {"marginRight", 20},
            {"marginTop", 10},
            {"marginBottom", 10}}},
          {"bands",
           {{"pageHeader", band(20)},
            {"header", band(10)},
            {"masterData", master},
            {"pageFooter", band(10)}}}};
}

TEST(ReportTemplateLoading, RefusesFaultyTemplatesNamingTemplateAndElement) {
  struct TCase {
    const char* What;
    std::function<void(json&)> Change;
    const char* Message;
  };
  // Worked limits for the geometry cases. Left 150 plus width 50 ends at 200 mm, beyond 170. Top 8
  // plus height 5 ends at 13 mm in a 10 mm band. A 250 mm page header plus 10 mm each for header,
  // one row and footer needs 280 mm against 297 - 10 - 10 = 277 printable.
  const TCase cases[] = {
      {"unknown member", [](json& t) { t["bands"]["header"]["items"][0]["colour"] = "red"; },
       "band \"header\" item 1: unknown member \"colour\""},
      {"missing band", [](json& t) { t["bands"].erase("pageFooter"); },
       "band \"pageFooter\": is missing"},
      {"box beyond the printable width",
       [](json& t) { t["bands"]["masterData"]["items"][0]["left"] = 150; },
       "band \"masterData\" item 1: lies outside the printable width of 170 mm"},
      {"box below its band", [](json& t) { t["bands"]["pageFooter"]["items"][0]["top"] = 8; },
       "band \"pageFooter\" item 1: lies outside its band of height 10 mm"},
      {"rule beyond the page",
       [](json& t) {
         // Item numbers in messages count from 1, so this pushed rule is item 2 of the header; it
         // ends at x 171, 1 mm beyond the printable width.
         t["bands"]["header"]["items"].push_back(
             {{"type", "rule"}, {"x1", 0}, {"y1", 0}, {"x2", 171}, {"y2", 0}});
       },
       "band \"header\" item 2: lies outside the printable width"},
      {"text instead of a number",
       [](json& t) { t["bands"]["header"]["items"][0]["width"] = "50"; },
       "\"width\" must be a number"},
      {"missing member", [](json& t) { t["bands"]["header"]["items"][0].erase("fontSize"); },
       "missing member \"fontSize\""},
      {"unknown item type", [](json& t) { t["bands"]["header"]["items"][0]["type"] = "circle"; },
       "unknown type \"circle\""},
      {"master data without dataset", [](json& t) { t["bands"]["masterData"].erase("dataSet"); },
       "band \"masterData\": missing member \"dataSet\""},
      {"bands taller than the page", [](json& t) { t["bands"]["pageHeader"]["height"] = 250; },
       "bands: page header, header, one row and page footer need 280 mm"},
  };
  for (const TCase& testCase : cases) {
    json faulty = MinimalTemplate();
    testCase.Change(faulty);
    TReport report;
    try {
      report.LoadTemplateText(faulty.dump(), "sample.json");
      ADD_FAILURE() << testCase.What << ": accepted";
    } catch (const EReportError& error) {
      const std::string message = error.what();
      // rfind from position 0 only matches at the start, so this checks that the message begins
      // with the template name.
      EXPECT_EQ(message.rfind("template \"sample.json\": ", 0), 0u) << message;
      EXPECT_NE(message.find(testCase.Message), std::string::npos)
          << testCase.What << ": " << message;
    }
  }
}

TEST(ReportTemplateLoading, RefusesBrokenJsonAndMissingFilesByName) {
  TReport report;
  // JSON cut short must surface as EReportError; any other exception type, such as the JSON
  // library's own, fails EXPECT_THROW.
  EXPECT_THROW(report.LoadTemplateText("{\"page\": ", "cut.json"), EReportError);
  try {
    report.LoadTemplate(":/report/NoSuchTemplate.json");
    ADD_FAILURE() << "accepted";
  } catch (const EReportError& error) {
    EXPECT_NE(std::string(error.what()).find(":/report/NoSuchTemplate.json"), std::string::npos);
  }
}

TEST(ReportTemplateLoading, ShippedTemplatesHaveTheDocumentLayout) {
  for (const char* path : {":/report/PartsList.json", ":/report/TenderText.json"}) {
    SCOPED_TRACE(path);
    TReport report;
    report.LoadTemplate(path);
    const TReportLayout& layout = report.Layout();
    EXPECT_EQ(layout.PageWidth, 210);
    EXPECT_EQ(layout.PageHeight, 297);
    EXPECT_EQ(layout.MarginLeft, 22);
    EXPECT_EQ(layout.MarginRight, 20);
    EXPECT_EQ(layout.MarginTop, 15);
    EXPECT_EQ(layout.MarginBottom, 10);
    EXPECT_EQ(layout.PageHeader.Height, 35);
    ASSERT_EQ(layout.PageHeader.Pictures.size(), 1u);
    const TPicture& logo = layout.PageHeader.Pictures[0];
    // The right edge at 168 mm equals the printable width, 210 - 22 - 20, so the logo is flush
    // with the right margin.
    EXPECT_EQ(logo.Left + logo.Width, 168);
    EXPECT_EQ(logo.Top, 0);
    EXPECT_EQ(logo.Width, 50);
    EXPECT_EQ(logo.Height, 14);
    std::vector<double> verticals;
    for (const TRule& rule : layout.PageFooter.Rules) {
      // A rule with equal x at both ends is vertical; the positions must be exactly these four, in
      // template order.
      if (rule.X1 == rule.X2) {
        verticals.push_back(rule.X1);
      }
    }
    EXPECT_EQ(verticals, (std::vector<double>{0, 46, 97, 168}));
  }
  TReport tender;
  tender.LoadTemplate(":/report/TenderText.json");
  ASSERT_EQ(tender.Layout().Body.size(), 1u);
  const TBand& rows = tender.Layout().Body.front();
  EXPECT_EQ(rows.Height, 28);
  EXPECT_EQ(rows.ColumnHeader.size(), 1u) << "column titles on every page";
  // The description is taken to be the band's last text box, so the checks below depend on item
  // order in the template.
  const TTextBox& description = rows.Texts.back();
  EXPECT_EQ(description.Left + description.Width, 168);
  EXPECT_EQ(description.Height, 27);
  EXPECT_EQ(description.FontSize, 8);
  EXPECT_TRUE(description.WordWrap);
  EXPECT_TRUE(description.Grow) << "a long description is never cut";
}

TEST(ReportFontSelection, TakesArialOrItsMetricTwinAndNothingElse) {
  struct TCase {
    QStringList Installed;
    QString Expected;
  };
  // The family name must match exactly: a serif or narrow variant of the twin does not count, and
  // with neither accepted family installed the result is empty.
  const TCase cases[] = {
      {{"DejaVu Sans", "Liberation Sans", "Arial"}, "Arial"},
      {{"DejaVu Sans", "Liberation Sans"}, "Liberation Sans"},
      {{"DejaVu Sans", "Liberation Serif", "Liberation Sans Narrow"}, ""},
      {{}, ""},
  };
  for (const TCase& testCase : cases) {
    EXPECT_EQ(SelectReportFamily(testCase.Installed), testCase.Expected)
        << testCase.Installed.join(", ").toStdString();
  }
  // On this machine one of them is installed and resolves to itself, not a substitute.
  const QString family = ReportFontFamily();
  EXPECT_TRUE(family == "Arial" || family == "Liberation Sans") << family.toStdString();
}

TEST(ReportFontSelection, ReportFontCarriesEveryCharacterOfTheDocuments) {
  // Without them a glyph would come from another family with other widths; the figure
  // dash of the anchor designation is missing from Liberation Sans before version 2.
  QFont font(ReportFontFamily());
  // NoFontMerging keeps Qt from taking missing glyphs from another family, so inFont answers for
  // this family alone.
  font.setStyleStrategy(QFont::NoFontMerging);
  const QFontMetricsF metrics(font);
  for (const QChar character : QStringLiteral("‒ÄÖÜäöüß²³Ü<&'")) {
    EXPECT_TRUE(metrics.inFont(character))
        << "U+" << std::hex << static_cast<int>(character.unicode());
  }
}

}  // namespace
}  // namespace vek
