#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <QPainter>

#include "ReportTestData.h"
#include "report/Report.h"
#include "report/ReportError.h"

namespace vek {
namespace {

using json = nlohmann::json;
using test::BoxText;
using test::TRowSource;

json Text(double top, double height, const std::string& text, json extra = json::object()) {
  json box = {{"type", "text"},   {"left", 0},      {"top", top},   {"width", 40},
              {"height", height}, {"fontSize", 10}, {"text", text}, {"wordWrap", true}};
  box.update(extra);
  return box;
}

// A page of 100 mm printable height: header 10, footer 10, body bands after each other.
json BodyTemplate() {
  return {{"page",
           {{"width", 100},
            {"height", 120},
            {"marginLeft", 10},
            {"marginRight", 10},
            {"marginTop", 10},
            {"marginBottom", 10}}},
          {"bands",
           {{"pageHeader", {{"height", 10}, {"items", {Text(0, 5, "[Page#]/[TotalPages#]")}}}},
            {"header", {{"height", 0}, {"items", json::array()}}},
            {"body",
             {{{"height", 30},
               {"items",
                {Text(0, 5, "[Grows]", {{"grow", true}}),
                 Text(5, 5, "below"),
                 {{"type", "rule"}, {"x1", 0}, {"y1", 30}, {"x2", 80}, {"y2", 30}},
                 {{"type", "drawing"},
                  {"left", 50},
                  {"top", 5},
                  {"width", 20},
                  {"height", 20},
                  {"drawing", "Mark"}}}}},
              {{"height", 10},
               {"dataSet", "Rows"},
               {"columnHeader", {{"height", 6}, {"items", {Text(0, 5, "Column")}}}},
               {"items", {Text(0, 5, "[Value]", {{"alertWhen", "Failed"}, {"markup", false}})}}}}},
            {"pageFooter", {{"height", 10}, {"items", json::array()}}}}}};
}

TEST(ReportBody, BandsFlowDownThePagesWithColumnHeadersGrowingTextsAndAlerts) {
  std::vector<std::vector<std::string>> rows;
  for (int i = 1; i <= 8; ++i) {
    rows.push_back({"<b>row " + std::to_string(i), i == 2 ? "1" : ""});
  }
  TRowSource source({"Value", "Failed"}, rows);
  TReportDataSet dataSet("Rows", {"Value", "Failed"});
  source.Bind(dataSet);
  TReport report;
  report.LoadTemplateText(BodyTemplate().dump(), "body.json");
  report.AddDataSet(&dataSet);
  // Three lines of text in a box written for one: the band grows by two lines.
  report.SetVariable("Grows", "one\ntwo\nthree");
  int painted = 0;
  report.SetDrawing("Mark", [&painted](QPainter&, const QSizeF&, const QString&) { ++painted; });
  report.Prepare();

  // Page 1: body band (30 mm + two lines) from 20, then the column header and rows of
  // 10 mm down to the footer at 100; the rows continue on page 2 under a new header.
  ASSERT_EQ(report.PageCount(), 2);
  const TReportPage& first = report.Page(0);
  const auto textAt = [](const TReportPage& page, const QString& text) -> const TPlacedText* {
    for (const TPlacedText& placed : page.Texts) {
      if (BoxText(placed) == text) {
        return &placed;
      }
    }
    return nullptr;
  };
  const TPlacedText* grown = textAt(first, "one\ntwo\nthree");
  const TPlacedText* below = textAt(first, "below");
  ASSERT_TRUE(grown && below);
  EXPECT_FALSE(grown->Truncated);
  EXPECT_NEAR(below->Box.top(), grown->Lines.back().Bottom, 1e-6);
  const double growth = grown->Box.height() - 5;
  EXPECT_NEAR(first.Rules.front().Line.y1(), 20 + 30 + growth, 1e-6);
  EXPECT_NEAR(first.Drawings.front().Rect.top(), 20 + 5 + growth, 1e-6);

  int headers = 0, rowsShown = 0;
  for (int p = 0; p < 2; ++p) {
    const TPlacedText* header = textAt(report.Page(p), "Column");
    ASSERT_TRUE(header) << "page " << p + 1;
    ++headers;
    for (const TPlacedText& text : report.Page(p).Texts) {
      if (BoxText(text).startsWith("<b>row")) {
        ++rowsShown;
        EXPECT_GT(text.Box.top(), header->Box.top());
        EXPECT_LE(text.Box.bottom(), 100 + 1e-6);
        EXPECT_EQ(text.Alert, BoxText(text) == "<b>row 2") << BoxText(text).toStdString();
      }
    }
  }
  EXPECT_EQ(headers, 2);
  EXPECT_EQ(rowsShown, 8);
  EXPECT_TRUE(textAt(report.Page(1), "2/2"));

  QImage image(100, 120, QImage::Format_RGB32);
  QPainter painter(&image);
  report.PaintPage(0, painter, 1.0);
  EXPECT_EQ(painted, 1);
}

// Rows of text such as a written document: a heading over some paragraphs only, and a
// paragraph too tall for what is left of a page.
TEST(ReportBody, GrowingRowsLeaveEmptyBoxesOutAndMoveWholeToTheNextPage) {
  json layout = BodyTemplate();
  layout["bands"]["body"] = {{{"height", 2},
                              {"dataSet", "Rows"},
                              {"items",
                               {Text(0, 0, "[Heading]", {{"grow", true}, {"bold", true}}),
                                Text(0.5, 0, "[Body]", {{"grow", true}})}}}};
  const std::string tall = "t1\nt2\nt3\nt4\nt5\nt6\nt7\nt8\nt9\nt10\nt11\nt12";
  TRowSource source({"Heading", "Body"},
                    {{"First", "a"}, {"", "b"}, {"", tall}, {"Last", tall}, {"", "c"}});
  TReportDataSet dataSet("Rows", {"Heading", "Body"});
  source.Bind(dataSet);
  TReport report;
  report.LoadTemplateText(layout.dump(), "rows.json");
  report.AddDataSet(&dataSet);
  report.Prepare();

  std::vector<std::pair<int, const TPlacedText*>> texts;
  for (int p = 0; p < report.PageCount(); ++p) {
    for (const TPlacedText& text : report.Page(p).Texts) {
      if (!BoxText(text).isEmpty()) {
        texts.emplace_back(p, &text);
      }
      EXPECT_FALSE(text.Truncated) << BoxText(text).toStdString();
      EXPECT_LE(text.Box.bottom(), 100 + 1e-6) << BoxText(text).toStdString();
    }
  }
  const auto find = [&texts](const QString& text) {
    for (const auto& entry : texts) {
      if (BoxText(*entry.second) == text) {
        return entry;
      }
    }
    return std::pair<int, const TPlacedText*>{-1, nullptr};
  };
  const auto [pageA, a] = find("a");
  const auto [pageB, b] = find("b");
  const auto [pageFirst, first] = find("First");
  ASSERT_TRUE(a && b && first);
  // Under a heading the paragraph starts below it; without one, 0.5 mm below the row's top.
  EXPECT_NEAR(a->Box.top(), first->Lines.back().Bottom + 0.5, 1e-6);
  EXPECT_NEAR(b->Box.top(), a->Box.bottom() + 1.5 + 0.5, 1e-6);
  // Twelve lines fit a page but not below the rows before them: the whole row moves on,
  // its heading with it.
  const auto [pageLast, last] = find("Last");
  ASSERT_TRUE(last);
  EXPECT_EQ(pageLast, report.PageCount() - 1);
  EXPECT_GT(pageLast, pageB);
  EXPECT_NEAR(last->Box.top(), 20, 1e-6);
  EXPECT_EQ(find("c").first, pageLast);
}

// A heading (kept with what follows) stands on the page of its column header and its
// first two rows, whatever room the bands before it leave.
TEST(ReportBody, AHeadingNeverEndsAPageWithoutTwoRowsOfWhatFollows) {
  struct TCase {
    double Filler;  // mm taken above the heading on page 1 (80 mm free in all)
    int HeadingPage;
  };
  // Room left: 20 (the heading alone), 30 (heading, header and one row), 36 (two rows).
  for (const TCase& c : {TCase{60, 1}, TCase{50, 1}, TCase{44, 0}, TCase{0, 0}}) {
    json layout = BodyTemplate();
    layout["bands"]["body"] = {
        {{"height", c.Filler}, {"items", json::array()}},
        {{"height", 10}, {"keepWithNext", true}, {"items", {Text(0, 5, "Heading")}}},
        {{"height", 10},
         {"dataSet", "Rows"},
         {"columnHeader", {{"height", 6}, {"items", {Text(0, 5, "Column")}}}},
         {"items", {Text(0, 5, "[Value]", {{"markup", false}})}}}};
    TRowSource source({"Value"}, {{"row 1"}, {"row 2"}, {"row 3"}});
    TReportDataSet dataSet("Rows", {"Value"});
    source.Bind(dataSet);
    TReport report;
    report.LoadTemplateText(layout.dump(), "heading.json");
    report.AddDataSet(&dataSet);
    report.Prepare();
    const auto pageOf = [&report](const QString& text) {
      for (int p = 0; p < report.PageCount(); ++p) {
        for (const TPlacedText& placed : report.Page(p).Texts) {
          if (BoxText(placed) == text) {
            return p;
          }
        }
      }
      return -1;
    };
    EXPECT_EQ(pageOf("Heading"), c.HeadingPage) << "filler " << c.Filler;
    EXPECT_EQ(pageOf("row 1"), c.HeadingPage) << "filler " << c.Filler;
    EXPECT_EQ(pageOf("row 2"), c.HeadingPage) << "filler " << c.Filler;
  }
}

TEST(ReportBody, RefusesWhatCannotBeLaidOut) {
  json tall = BodyTemplate();
  tall["bands"]["body"][0]["height"] = 90;
  TReport report;
  try {
    report.LoadTemplateText(tall.dump(), "body.json");
    ADD_FAILURE() << "accepted";
  } catch (const EReportError& error) {
    EXPECT_NE(std::string(error.what()).find("body band 1: with page header and page footer"),
              std::string::npos)
        << error.what();
  }

  TReportDataSet dataSet("Rows", {"Value", "Failed"});
  report.LoadTemplateText(BodyTemplate().dump(), "body.json");
  report.AddDataSet(&dataSet);
  EXPECT_THROW(report.Prepare(), EReportError);  // no drawing "Mark"
  report.SetDrawing("Mark", [](QPainter&, const QSizeF&, const QString&) {});
  // A text that grows beyond a whole page cannot be placed anywhere.
  report.SetVariable("Grows", std::string(40, '\n') + "end");
  try {
    report.Prepare();
    ADD_FAILURE() << "accepted";
  } catch (const EReportError& error) {
    EXPECT_NE(std::string(error.what()).find("taller than a page"), std::string::npos);
  }
}

}  // namespace
}  // namespace vek
