/*
 * Checks the parts-list and tender-text reports from start to finish. A shipped template is
 * loaded, rows are fed through a TRowSource bound to the dataset's events, and Prepare lays out
 * the pages. The tests then look at the placed bands and texts, paint a page into an image, or
 * write a PDF and read its text back with an external extractor. TPartsList bundles dataset, row
 * source and report, so a test only has to call Prepare. The failure cases expect EReportError
 * from ToPdf before Prepare, from Prepare on a missing or endless dataset, and from SavePdf into a
 * missing folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "ReportTestData.h"
#include "report/Report.h"
#include "report/ReportError.h"

namespace vek {
namespace {

using test::BoxText;
using test::PageTexts;
using test::TRowSource;

// Field names in column order: each row from PartsRows gives its values in this order, and
// TRowSource finds a field's value by its index here.
const std::vector<std::string> kPartsFields = {"RNumberValue", "RPositionValue", "RCountVekValue",
                                               "RUnitValue", "RVekValue"};

// Builds count rows that differ only in number and position text P-i, so each row can be found by
// its position; a count of 0 gives an empty list and so a report with no data rows.
std::vector<std::vector<std::string>> PartsRows(int count) {
  std::vector<std::vector<std::string>> rows;
  for (int i = 1; i <= count; ++i) {
    rows.push_back(
        {std::to_string(i), "P-" + std::to_string(i), "4", "Stk.", "VEK-NJ ‒ 3 ‒ 550 ‒ 40"});
  }
  return rows;
}

// A parts list report over `rows`, with the footer variables a builder sets.
struct TPartsList {
  // Loads the shipped parts-list template, binds the rows to the dataset's events and registers
  // the dataset. It then sets the footer company and page-word variables, which the pagination and
  // PDF tests look for on every page.
  explicit TPartsList(std::vector<std::vector<std::string>> rows)
      : Rows(kPartsFields, std::move(rows)) {
    Report.LoadTemplate(":/report/PartsList.json");
    Rows.Bind(DataSet);
    Report.AddDataSet(&DataSet);
    Report.SetVariable("RFooterCompany", "Musterfirma GmbH");
    Report.SetVariable("RFooterPage", "Seite");
  }
  // The name must be the one the parts-list template asks for, because Prepare fails naming a
  // dataset it cannot find; the endless-dataset test reuses it for that reason.
  TReportDataSet DataSet{"FrxUDSPartsList", kPartsFields};
  TRowSource Rows;
  TReport Report;
};

// Runs the extractor with -layout and '-' as output, so the text arrives on stdout with a form
// feed after each page. The 30 s wait fails the test instead of hanging, and whatever was read by
// then is returned.
QString PdfText(const QString& pdfPath) {
  QProcess process;
  process.start(QStringLiteral(VEK_PDFTOTEXT), {"-layout", pdfPath, "-"});
  EXPECT_TRUE(process.waitForFinished(30000)) << "pdftotext (poppler-utils) is needed";
  return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(ReportPagination, PagesFollowBandHeightsWithHeaderAndFooterOnEveryPage) {
  // Expected pages, traced with 20 rows on page 1, 22 on each later page and one total band after
  // the last row. With 19 rows, the rows and the total make 20 bands on one page. With 20 rows,
  // the rows fill page 1 and push the total to page 2. With 60 rows the pages hold 20, 22, then 18
  // and the total, three pages. Zero rows still give one page.
  struct TCase {
    int Rows;
    int Pages;
  };
  // 20 rows fit below the header and the column titles on the first page, 22 on each
  // further page; the total row follows the last.
  for (const TCase testCase : {TCase{0, 1}, TCase{19, 1}, TCase{20, 2}, TCase{60, 3}}) {
    SCOPED_TRACE(testCase.Rows);
    TPartsList parts(PartsRows(testCase.Rows));
    parts.Report.Prepare();
    ASSERT_EQ(parts.Report.PageCount(), testCase.Pages);
    int rows = 0;
    for (int p = 0; p < testCase.Pages; ++p) {
      const TReportPage& page = parts.Report.Page(p);
      // std::map value-initialises a kind on first access, so kinds absent from the page read as 0
      // in the checks below.
      std::map<TBandKind, int> bands;
      double footerTop = 0, lowestRow = 0;
      for (const TPlacedBand& band : page.Bands) {
        ++bands[band.Kind];
        if (band.Kind == TBandKind::PAGE_FOOTER) {
          footerTop = band.Rect.top();
        } else {
          lowestRow = std::max(lowestRow, band.Rect.bottom());
        }
      }
      EXPECT_EQ(bands[TBandKind::PAGE_HEADER], 1);
      EXPECT_EQ(bands[TBandKind::PAGE_FOOTER], 1);
      EXPECT_EQ(bands[TBandKind::HEADER], p == 0 ? 1 : 0);
      // The footer top must be the same fixed value on every page, whatever the row count, and no
      // other band may reach below it.
      EXPECT_NEAR(footerTop, 297 - 10 - 10, 1e-9);
      EXPECT_LE(lowestRow, footerTop + 1e-9);
      // On the last page one body band is the total, so it is subtracted there; every other body
      // band is a data row, and the sum over pages must equal the rows given.
      rows += bands[TBandKind::BODY] - (p + 1 == testCase.Pages ? 1 : 0);
      // A page gets column titles exactly when it holds a data row. The bool promotes to 1 on the
      // last page, so the total band alone does not count there, while elsewhere any body band
      // does.
      EXPECT_EQ(bands[TBandKind::COLUMN_HEADER],
                bands[TBandKind::BODY] > (p + 1 == testCase.Pages) ? 1 : 0)
          << "column titles above the rows of every page";
      const QString number = QString("%1/%2").arg(p + 1).arg(testCase.Pages);
      EXPECT_TRUE(PageTexts(page).contains(number)) << number.toStdString();
      EXPECT_TRUE(PageTexts(page).contains("Musterfirma GmbH"));
    }
    EXPECT_EQ(rows, testCase.Rows);
  }
}

// Markup characters, quotes and the figure dash must come out unchanged. A variable value that
// itself holds a bracketed name is not expanded again, and an unset variable's placeholder shows
// as written.
TEST(ReportText, ValuesShowExactlyAsGiven) {
  TPartsList parts({{"1", "A<1 & B's", "4", "Stk.", "VEK-NJ ‒ 3 ‒ 550 ‒ 40"}});
  parts.Report.SetVariable("RCompany", "Müller & Söhne's \"Bau\"");
  parts.Report.SetVariable("RProject", "[RCompany] <Halle 3>");
  parts.Report.Prepare();
  const QStringList texts = PageTexts(parts.Report.Page(0));
  for (const char* expected :
       {"A<1 & B's", "Müller & Söhne's \"Bau\"", "[RCompany] <Halle 3>", "VEK-NJ ‒ 3 ‒ 550 ‒ 40",
        "[RDate]" /* a variable never set stays visible */}) {
    EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;
  }
}

TEST(ReportText, LongHeaderAndFooterValuesAreSetSmallerOrWrappedRatherThanCut) {
  TPartsList parts({{"1", "Pos. 2 – Attika Nordost", "4", "Stk.", "VEK-NJ ‒ 3 ‒ 550 ‒ 40"}});
  const QString company = QStringLiteral("Ingenieurgesellschaft Müller & Söhne GmbH & Co. KG");
  const QString address = QStringLiteral("Beispielstraße 1, 12345 Musterstadt, Germany");
  parts.Report.SetVariable("RCompany", company.toStdString());
  parts.Report.SetVariable("RFooterAdress", address.toStdString());
  parts.Report.Prepare();
  int found = 0;
  for (const TPlacedText& text : parts.Report.Page(0).Texts) {
    // A wrapped value has its lines joined with '\n' by BoxText, so replacing those with blanks
    // rebuilds the one-line value for comparison.
    const QString shown = BoxText(text).replace(u'\n', u' ');
    if (shown != company && shown != address && shown != "Pos. 2 – Attika Nordost") {
      continue;
    }
    ++found;
    EXPECT_FALSE(text.Truncated) << shown.toStdString();
    for (const TTextLine& line : text.Lines) {
      for (const TTextFragment& fragment : line.Fragments) {
        EXPECT_LE(fragment.X + fragment.Width, text.Box.right() + 1e-6) << shown.toStdString();
      }
    }
  }
  // Three matches means none of the values was cut, split over separate boxes or left out.
  EXPECT_EQ(found, 3) << "each text shows whole";
}

TEST(ReportText, DescriptionTallerThanItsBoxGrowsItsRowAndLosesNoLine) {
  const std::vector<std::string> fields = {"RMatPosValue", "RCountValue", "RDescriptionValue"};
  std::string description;
  // Thirty newline-ended lines are far more than the template's 27 mm description box holds, so
  // the box has to grow.
  for (int line = 1; line <= 30; ++line) {
    description += "Zeile " + std::to_string(line) + " der Beschreibung\n";
  }
  TReportDataSet dataSet("FrxUDSTenderText", fields);
  TRowSource rows(fields, {{"1", "10", description}, {"2", "4", "kurz"}});
  rows.Bind(dataSet);
  TReport report;
  report.LoadTemplate(":/report/TenderText.json");
  report.AddDataSet(&dataSet);
  report.Prepare();
  const TReportPage& page = report.Page(0);
  std::vector<QRectF> rowRects;
  for (const TPlacedBand& band : page.Bands) {
    if (band.Kind == TBandKind::BODY) {
      rowRects.push_back(band.Rect);
    }
  }
  ASSERT_EQ(rowRects.size(), 2u);
  const auto box = std::find_if(page.Texts.begin(), page.Texts.end(), [](const TPlacedText& t) {
    return BoxText(t).startsWith("Zeile 1 ");
  });
  ASSERT_NE(box, page.Texts.end());
  EXPECT_FALSE(box->Truncated);
  // At least 30, not exactly 30, since wrapping or the trailing newline may add lines.
  EXPECT_GE(box->Lines.size(), 30u);
  EXPECT_GT(box->Box.height(), 27);
  // The grown box stays inside its own row and ends no lower than the second row's top, so growing
  // pushed the next row down instead of overlapping it.
  EXPECT_TRUE(rowRects[0].contains(box->Box));
  EXPECT_LE(box->Box.bottom(), rowRects[1].top() + 1e-9);
  for (const TTextLine& line : box->Lines) {
    EXPECT_GE(line.Top, box->Box.top());
    EXPECT_LE(line.Bottom, box->Box.bottom() + 1e-9);
  }
}

TEST(ReportPaint, PaintsThePageAtTheScaleGiven) {
  TPartsList parts(PartsRows(3));
  parts.Report.Prepare();
  // Points in mm on the paper: on the header rule (17 mm below the page header's top),
  // on the footer's vertical rules at 46 and 97 mm; none in the left margin or above
  // the footer.
  struct TPoint {
    double X, Y;
    bool Inked;
  };
  // X adds the 22 mm left margin to a position across the printable area. Y adds the 15 mm top
  // margin, or counts up from the paper's foot.
  const TPoint points[] = {{22 + 100, 15 + 17, true},
                           {22 + 46, 297 - 10 - 5, true},
                           {22 + 97, 297 - 10 - 5, true},
                           {10, 150, false},
                           {22 + 46, 297 - 10 - 12, false}};
  // Two scales check that PaintPage multiplies its mm coordinates by dotsPerMm rather than drawing
  // at one fixed size.
  for (const double dotsPerMm : {2.0, 5.0}) {
    const QSizeF size = parts.Report.PageSizeMm() * dotsPerMm;
    QImage image(size.toSize(), QImage::Format_RGB32);
    // QImage memory starts uninitialised, so without the white fill unpainted pixels could read as
    // ink.
    image.fill(Qt::white);
    QPainter painter(&image);
    parts.Report.PaintPage(0, painter, dotsPerMm);
    painter.end();
    for (const TPoint& point : points) {
      const QPoint pixel(static_cast<int>(point.X * dotsPerMm),
                         static_cast<int>(point.Y * dotsPerMm));
      // A thin rule may fall on a neighbouring pixel after truncation to int, so the pixel, the
      // one below and the one to the right are checked; gray under 250 counts as ink against the
      // white fill.
      const bool inked = qGray(image.pixel(pixel)) < 250 ||
                         qGray(image.pixel(pixel + QPoint(0, 1))) < 250 ||
                         qGray(image.pixel(pixel + QPoint(1, 0))) < 250;
      EXPECT_EQ(inked, point.Inked) << dotsPerMm << " dots/mm at " << point.X << ", " << point.Y;
    }
  }
}

TEST(ReportPdf, HoldsEveryRowAndThePageNumbers) {
  TPartsList parts(PartsRows(60));
  parts.Report.Prepare();
  QTemporaryDir dir;
  const QString file = dir.filePath("parts.pdf");
  parts.Report.SavePdf(file);
  const QString text = PdfText(file);
  // The extractor ends each page with a form feed; SkipEmptyParts drops the empty piece after the
  // last one, so three pieces mean three pages.
  const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 3);
  for (int p = 0; p < 3; ++p) {
    EXPECT_TRUE(pages[p].contains(QRegularExpression(QString("Seite\\s+%1/3").arg(p + 1))))
        << pages[p].toStdString();
    EXPECT_TRUE(pages[p].contains("Musterfirma GmbH"));
  }
  for (int i = 1; i <= 60; ++i) {
    // The word boundaries stop P-1 from matching inside P-10 to P-19, so each of the 60 positions
    // is checked on its own.
    EXPECT_TRUE(text.contains(QRegularExpression(QString("\\bP-%1\\b").arg(i)))) << i;
  }
  // Exactly 60: each row's designation appears once, and none is repeated across a page break.
  EXPECT_EQ(text.count(QString::fromUtf8("VEK-NJ ‒ 3 ‒ 550 ‒ 40")), 60);

  // The PDF in memory is the same document.
  QFile memory(dir.filePath("memory.pdf"));
  ASSERT_TRUE(memory.open(QIODevice::WriteOnly));
  memory.write(parts.Report.ToPdf());
  memory.close();
  // The in-memory PDF must extract to the same text as the saved file, page breaks included.
  EXPECT_EQ(PdfText(memory.fileName()), text);
}

TEST(ReportPdf, FailuresAreReportedAndLeaveNoFile) {
  TPartsList parts(PartsRows(1));
  EXPECT_THROW(parts.Report.ToPdf(), EReportError);  // not prepared
  TReport noDataSet;
  noDataSet.LoadTemplate(":/report/TenderText.json");
  try {
    noDataSet.Prepare();
    ADD_FAILURE() << "prepared without its dataset";
  } catch (const EReportError& error) {
    EXPECT_NE(std::string(error.what()).find("FrxUDSTenderText"), std::string::npos);
  }
  TReportDataSet endless("FrxUDSPartsList", kPartsFields);
  // The fourth event, the end test, always returns false, so the dataset never reports its end;
  // Prepare must give up with an error rather than loop.
  endless.SetEvents({{}, {}, {}, [] { return false; }, {}});
  TReport stuck;
  stuck.LoadTemplate(":/report/PartsList.json");
  stuck.AddDataSet(&endless);
  try {
    stuck.Prepare();
    ADD_FAILURE() << "prepared a dataset that never ends";
  } catch (const EReportError& error) {
    EXPECT_NE(std::string(error.what()).find("does not end"), std::string::npos);
  }
  parts.Report.Prepare();
  QTemporaryDir dir;
  // The folder does not exist and is not created, so SavePdf must throw; the check after it shows
  // that nothing, no folder and no partial file, was left in the temporary directory.
  const QString file = dir.filePath("missing-folder/parts.pdf");
  EXPECT_THROW(parts.Report.SavePdf(file), EReportError);
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

}  // namespace
}  // namespace vek
