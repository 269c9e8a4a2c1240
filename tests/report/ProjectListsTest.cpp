// The parts list and the tender texts as pages: what a user typed is printed as typed,
// nothing is cut, and the column titles stand on every page.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "../documents/PrintOutTestSupport.h"
#include "ReportTestData.h"
#include "documents/VekPrintOut.h"
#include "language/DictionaryGerman.h"
#include "language/Language.h"
#include "report/ProjectDocument.h"
#include "report/Report.h"
#include "report/ReportError.h"
#include "report/ReportFont.h"

namespace vek {
namespace {

using test::BoxText;
using test::PageTexts;
using test::TAnchorSpec;
using test::TComponentSetup;

// 72 points per inch over 25.4 mm per inch gives about 2.835 points per mm; for example 8 pt is
// about 2.82 mm, or 3.10 mm with the 10 % margin used below.
constexpr double kPointsPerMm = 72.0 / 25.4;

// Builds the parts list and the tender text for one project. The members below are initialised in
// declaration order before the constructor body runs, so both print-outs and data sets exist when
// the documents are prepared. The German dictionary is set first, so the titles the tests look for
// are German.
struct TLists {
  explicit TLists(const TVekProject& project) {
    Language().SetDictionary(std::make_shared<TDictionaryGerman>());
    PrepareProjectDocument(PartsOut, PartsSet, Parts, project);
    PrepareProjectDocument(TenderOut, TenderSet, Tender, project);
  }
  TReport Parts, Tender;
  TReportDataSet PartsSet = CreatePartsListDataSet();
  TReportDataSet TenderSet = CreateTenderTextDataSet();
  // The date comes from a function that returns fixed text, so the pages do not depend on the day
  // of the run.
  TPrintContext Context{nullptr, [] { return "01.06.2026"; }};
  TVekPrintOut PartsOut{&Parts, TVEKPrintType::PARTS_LIST_PRINT, nullptr, -1, Context};
  TVekPrintOut TenderOut{&Tender, TVEKPrintType::TENDER_TEXT_PRINT, nullptr, -1, Context};
};

// One component with quantity 2 at the given position, and the same text as project, company,
// address and reviser: four places, or five in the parts list, which also prints the position
// mark.
std::unique_ptr<TVekProject> Project(const std::string& text, const std::string& position) {
  auto project = test::MakeProject({{position, 2, TAnchorSpec{}}});
  project->SetProject(text);
  project->SetCompany(text);
  project->SetCompanyAddress(text);
  project->SetCompanyReviser(text);
  return project;
}

// The placed text whose lines, without blanks and breaks, read `text` without blanks.
const TPlacedText* Find(const TReportPage& page, QString text) {
  // Blanks and line breaks are removed on both sides, because wrapping splits a text at blanks;
  // "Haus C" laid out as "Haus\nC" still matches.
  text.remove(u' ').remove(u'\n');
  for (const TPlacedText& placed : page.Texts) {
    if (BoxText(placed).remove(u'\n').remove(u' ') == text) {
      return &placed;
    }
  }
  return nullptr;
}

// Each typed string must appear exactly as typed, with its tags and entities as literal
// characters; in the parts list, fragments of a line that share one baseline show that no sub- or
// superscript was applied.
TEST(ProjectLists, WhatAUserTypedIsPrintedAsTypedNeverAsMarkup) {
  for (const char* typed :
       {"Haus <B> & Co", "<b>fett</b>", "<sub>x</sub>", "&amp;", "a<b", "</b>", "x<sup>2</sup>"}) {
    const auto project = Project(typed, typed);
    const TLists lists(*project);
    for (const TReport* report : {&lists.Parts, &lists.Tender}) {
      const TReportPage& page = report->Page(0);
      int found = 0;
      for (const TPlacedText& placed : page.Texts) {
        if (BoxText(placed) != typed) {
          continue;
        }
        ++found;
        for (const TTextLine& line : placed.Lines) {
          for (const TTextFragment& fragment : line.Fragments) {
            EXPECT_FALSE(report == &lists.Parts && fragment.Baseline != line.Fragments[0].Baseline)
                << typed << ": no sub- or superscript";
          }
        }
      }
      // Company, address, reviser and project; the parts list also the position mark.
      EXPECT_EQ(found, report == &lists.Parts ? 5 : 4) << typed;
    }
  }
}

// A markup variable has its tags applied, so "f<sub>yk</sub>" prints "fyk" with "yk" on a lower
// baseline, while a plain variable in the same text stays literal on the first fragment's
// baseline.
TEST(ProjectLists, ProgramTextsKeepTheirMarkupBesideAPlainValue) {
  TReport report;
  report.LoadTemplateText(R"({"page": {"width": 100, "height": 100, "marginLeft": 0,
      "marginRight": 0, "marginTop": 0, "marginBottom": 0},
    "bands": {"pageHeader": {"height": 10, "items": [
      {"type": "text", "left": 0, "top": 0, "width": 100, "height": 8, "fontSize": 10,
       "text": "<b>[Label]</b> [Value]"}]},
      "header": {"height": 1, "items": []}, "pageFooter": {"height": 1, "items": []}}})",
                          "inline");
  report.SetMarkupVariable("Label", "f<sub>yk</sub>");
  report.SetVariable("Value", "<b>50</b>");
  report.Prepare();
  const TPlacedText& text = report.Page(0).Texts.at(0);
  EXPECT_EQ(BoxText(text), "fyk <b>50</b>");
  ASSERT_GE(text.Lines.at(0).Fragments.size(), 3u);
  const auto& fragments = text.Lines[0].Fragments;
  EXPECT_GT(fragments[1].Baseline, fragments[0].Baseline) << "the program's subscript";
  EXPECT_EQ(fragments.back().Text, " <b>50</b>");
  EXPECT_EQ(fragments.back().Baseline, fragments[0].Baseline);
}

// Neither the project name nor the address fits its box: both must wrap without truncation and
// stay inside the box, while the position mark stays on one line.
TEST(ProjectLists, LongValuesShrinkToEightPointThenWrapAndTheirBandGrows) {
  const std::string mark = "POS-2026-FASSADE-NORD-0001-A";
  const std::string name =
      "Wohnanlage Süd, Neubau von 4 Mehrfamilienhäusern mit Tiefgarage, Bauabschnitt 2, "
      "Haus C und D";
  const std::string address =
      "Ingenieurgesellschaft für Tragwerksplanung mbH, Am Hafen 12, 20457 Hamburg\n"
      "Niederlassung Süd, Leopoldstraße 244, 80807 München";
  auto project = test::MakeProject({{mark, 16, TAnchorSpec{}}});
  project->SetProject(name);
  project->SetCompanyAddress(address);
  const TLists lists(*project);
  for (const TReport* report : {&lists.Parts, &lists.Tender}) {
    const TReportPage& page = report->Page(0);
    std::vector<QString> wanted = {QString::fromStdString(name),
                                   QString::fromStdString(address).remove(u'\n')};
    if (report == &lists.Parts) {
      wanted.push_back(QString::fromStdString(mark));
    }
    double headerBottom = 0;
    for (const QString& text : wanted) {
      const TPlacedText* placed = Find(page, text);
      ASSERT_NE(placed, nullptr) << text.toStdString() << " is printed whole";
      EXPECT_FALSE(placed->Truncated) << text.toStdString();
      for (const TTextLine& line : placed->Lines) {
        EXPECT_LE(line.Bottom, placed->Box.bottom() + 1e-6) << text.toStdString();
        for (const TTextFragment& fragment : line.Fragments) {
          EXPECT_LE(fragment.X + fragment.Width, placed->Box.right() + 1e-6);
        }
      }
      if (text != QString::fromStdString(mark)) {
        // headerBottom becomes the lowest bottom edge of the wrapped values; every band other than
        // the page header and footer must start below it, so the header band grew to hold them.
        headerBottom = std::max(headerBottom, placed->Box.bottom());
        EXPECT_GT(placed->Lines.size(), 1u) << text.toStdString() << " wraps";
      } else {
        EXPECT_EQ(placed->Lines.size(), 1u) << "a position mark is not split";
      }
      // Never smaller than 8 pt: the line height of 8 pt Arial is about 3.25 mm.
      EXPECT_GT(placed->Lines[0].Bottom - placed->Lines[0].Top, 8 / kPointsPerMm * 1.1);
    }
    // Everything of the page below the header band starts below the grown values.
    for (const TPlacedBand& band : page.Bands) {
      if (band.Kind != TBandKind::PAGE_HEADER && band.Kind != TBandKind::PAGE_FOOTER) {
        EXPECT_GE(band.Rect.top(), headerBottom - 1e-6);
      }
    }
  }
}

TEST(ProjectLists, ColumnTitlesStandOnEveryPageAndTheTotalEndsTheList) {
  std::vector<TComponentSetup> components;
  // Quantities 1 + i % 3 cycle through 2, 3 and 1, twenty times each over 60 components, which
  // gives the 120 inside the expected total of 240.
  for (int i = 1; i <= 60; ++i) {
    components.push_back({"P-" + std::to_string(i), 1 + i % 3,
                          TAnchorSpec{TVEKAnchorVersion::NORMAL, false, 1 + i % 8, 550, 40.0 + i}});
  }
  const auto project = test::MakeProject(components);
  const TLists lists(*project);
  for (const TReport* report : {&lists.Parts, &lists.Tender}) {
    // More than one page is required, so the titles are checked on pages after the first.
    ASSERT_GT(report->PageCount(), 1);
    for (int p = 0; p < report->PageCount(); ++p) {
      const QStringList texts = PageTexts(report->Page(p));
      const char* title = report == &lists.Parts ? "Position" : "Bezeichnung";
      EXPECT_TRUE(texts.contains(title)) << "page " << p + 1;
      EXPECT_TRUE(texts.contains("Einheit")) << "page " << p + 1;
    }
  }
  const QStringList last = PageTexts(lists.Parts.Page(lists.Parts.PageCount() - 1));
  EXPECT_TRUE(last.contains("Summe"));
  EXPECT_TRUE(last.contains("240")) << "2 × (20 × 2 + 20 × 3 + 20 × 1) anchors";
  EXPECT_TRUE(last.contains("Positionen: 60"));
}

TEST(ProjectLists, AWordWithoutBreakPointIsLaidOutInLinearTimeAndRefusedWhenTooLong) {
  // 100,000 characters without a break point cannot fit a page: preparing the document must throw
  // EReportOverflow naming the field, and do so within a second.
  const std::string mark(100'000, 'X');
  const auto project = Project("Projekt", mark);
  const auto start = std::chrono::steady_clock::now();
  TReport report;
  TReportDataSet dataSet = CreatePartsListDataSet();
  TVekPrintOut printOut(&report, TVEKPrintType::PARTS_LIST_PRINT, nullptr, -1);
  try {
    PrepareProjectDocument(printOut, dataSet, report, *project);
    ADD_FAILURE() << "a mark taller than a page is refused";
  } catch (const EReportOverflow& error) {
    EXPECT_NE(std::string(error.what()).find("[RPositionValue]"), std::string::npos)
        << error.what();
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));

  // A text that still fits a page is laid out whole, in time proportional to it.
  TTextLayouter layouter(ReportFontFamily());
  TTextBox box;
  box.Width = 50;
  // The tall box keeps the 20,000-character word from overflowing, so the layout runs to the end:
  // it must finish within 500 ms and keep every character across its lines.
  box.Height = 1e9;
  box.WordWrap = true;
  const QString word(20'000, u'W');
  const auto laid = std::chrono::steady_clock::now();
  const TPlacedText placed = layouter.Layout(box, word, 0, 0);
  EXPECT_LT(std::chrono::steady_clock::now() - laid, std::chrono::milliseconds(500));
  EXPECT_EQ(BoxText(placed).remove(u'\n'), word);
}

TEST(ProjectLists, ARenderBeyondItsTimeBudgetIsRefused) {
  std::vector<TComponentSetup> components;
  for (int i = 1; i <= 200; ++i) {
    components.push_back({"P-" + std::to_string(i), 1, TAnchorSpec{}});
  }
  const auto project = test::MakeProject(components);
  TReport report;
  // A zero time budget is exceeded by 200 components, so preparing the parts list must throw
  // EReportTimeout.
  report.SetTimeBudget(std::chrono::milliseconds(0));
  TReportDataSet dataSet = CreatePartsListDataSet();
  TVekPrintOut printOut(&report, TVEKPrintType::PARTS_LIST_PRINT, nullptr, -1);
  EXPECT_THROW(PrepareProjectDocument(printOut, dataSet, report, *project), EReportTimeout);
}

}  // namespace
}  // namespace vek
