// The project's calculation bound as one PDF: sheet numbers, the contents, the outline and
// the summary, read back with poppler's tools.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "CalcDocRequest.h"
#include "PdfText.h"
#include "calcdoc/CalculationDocument.h"
#include "calcdoc/PdfOutline.h"
#include "calcdoc/ProjectCalculationDocument.h"
#include "report/Report.h"
#include "report/ReportError.h"

namespace vek {
namespace {

using test::CalcDocRequest;

// One outline entry; the defaulted == compares both title and page.
struct TBookmark {
  QString Title;
  int Page;  // from 1
  bool operator==(const TBookmark&) const = default;
};

// The outline as poppler reads it.
std::vector<TBookmark> PdfOutline(const QByteArray& pdf) {
  QTemporaryDir dir;
  const QString path = dir.filePath("binder.pdf");
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(pdf);
  file.close();
  QProcess process;
  // pdftohtml -xml writes the outline as item elements carrying a page attribute; the regex takes
  // them flat, in file order.
  process.start(VEK_PDFTOHTML, {"-xml", "-stdout", "-i", "-q", path});
  process.waitForFinished(60000);
  const QString xml = QString::fromUtf8(process.readAllStandardOutput());
  std::vector<TBookmark> outline;
  const QRegularExpression item(QStringLiteral("<item page=\"(\\d+)\">([^<]*)</item>"));
  for (auto it = item.globalMatch(xml); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    QString title = match.captured(2);
    // Undoes the XML escaping; "&amp;" goes last so that "&amp;lt;" becomes "&lt;" and not "<".
    title.replace("&lt;", "<").replace("&gt;", ">").replace("&#34;", "\"").replace("&amp;", "&");
    outline.push_back({title, match.captured(1).toInt()});
  }
  return outline;
}

// The pages as pdftotext lays them out, one line of the sheet a line of text.
QStringList LayoutPages(const QByteArray& pdf) {
  QTemporaryDir dir;
  const QString path = dir.filePath("binder.pdf");
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(pdf);
  file.close();
  QProcess process;
  process.start(VEK_PDFTOTEXT, {"-layout", path, "-"});
  process.waitForFinished(60000);
  // pdftotext ends each page with a form feed, so the empty piece after the last one is dropped.
  QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split('\f');
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
    pages.removeLast();
  }
  for (QString& page : pages) {
    // A leading newline lets row patterns that begin with \n also match the first line of a page.
    page.prepend('\n');
  }
  return pages;
}

// Builds a binder whose project and company texts hold markup and ampersands; even positions are
// adjustable, position 2 fails, and each entry carries its own request.
TProjectCalculation Binder(bool german, int positions) {
  TProjectCalculation binder;
  binder.Language = german ? "DE" : "EN";
  binder.Project = "Wohnhaus <b>Süd</b> & Co";
  binder.Company = "Müller & Söhne GmbH";
  binder.Address = "Hauptstraße 1, 12345 Musterstadt";
  binder.Reviser = "A. O'Neill";
  binder.Date = "01.06.2026";
  binder.Version = "Version 2.0.0 admin-mode";
  for (int i = 1; i <= positions; ++i) {
    nlohmann::json request = CalcDocRequest(i % 2 == 0, german, i == 2);
    const std::string position = "P-" + std::to_string(i);
    request["args"]["position"] = position;
    binder.Entries.push_back({position, "Attika <Nord> " + std::to_string(i), "2",
                              "VEK – N – 3 – 550 – 40", "87,50 %", "4.2  Beton", "OK", false,
                              request.dump()});
  }
  return binder;
}

TEST(ProjectCalculation, ContentsAndOutlineNameTheSheetEachPartStartsOn) {
  const struct {
    bool German;
    int Positions;  // 40 spill the contents onto a second sheet
  } cases[] = {{true, 3}, {false, 3}, {true, 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.German ? "DE " : "EN ") + std::to_string(c.Positions));
    const TProjectCalculation binder = Binder(c.German, c.Positions);
    const std::optional<QByteArray> pdf = RenderProjectCalculation(binder);
    ASSERT_TRUE(pdf.has_value());
    const QStringList pages = test::PdfPages(*pdf);
    const int sheets = static_cast<int>(pages.size());

    // Every sheet carries its number in the whole file.
    const QString sheetOf = c.German ? QStringLiteral("Blatt %1 von %2") : "Sheet %1 of %2";
    for (int i = 0; i < sheets; ++i) {
      EXPECT_TRUE(pages[i].simplified().contains(sheetOf.arg(i + 1).arg(sheets)))
          << "sheet " << i + 1;
    }

    // The outline leads to every part; the contents name the same sheets, and each
    // position's document starts there and fills the sheets up to the next part.
    const std::vector<TBookmark> outline = PdfOutline(*pdf);
    // Three fixed parts (cover, contents, summary) plus one bookmark per position.
    ASSERT_EQ(outline.size(), static_cast<std::size_t>(3 + c.Positions));
    EXPECT_EQ(outline[0], (TBookmark{c.German ? "Deckblatt" : "Cover sheet", 1}));
    EXPECT_EQ(outline[1], (TBookmark{c.German ? "Inhaltsverzeichnis" : "Contents", 2}));
    EXPECT_EQ(outline[2].Title,
              c.German ? "Zusammenstellung der Positionen" : "Summary of the positions");
    const QStringList laidOut = LayoutPages(*pdf);
    ASSERT_EQ(laidOut.size(), sheets);
    QString contents;
    // The contents are the sheets between the cover and the summary, i.e. indexes 1 up to
    // outline[2].Page - 2.
    for (int i = 1; i + 1 < outline[2].Page; ++i) {
      contents += laidOut[i];
    }
    EXPECT_EQ(outline[2].Page - 2, c.Positions > 20 ? 2 : 1) << "sheets of the contents";
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const TBookmark& bookmark = outline[i];
      // Each title, escaped as a regex, must stand on its own line followed only by whitespace and
      // a sheet number.
      const QRegularExpression row(QStringLiteral("\\n\\s*") +
                                   QRegularExpression::escape(bookmark.Title) +
                                   QStringLiteral("\\s+(\\d+)\\n"));
      const QRegularExpressionMatch listed = row.match(contents);
      ASSERT_TRUE(listed.hasMatch()) << bookmark.Title.toStdString();
      EXPECT_EQ(listed.captured(1).toInt(), bookmark.Page) << bookmark.Title.toStdString();
      if (i < 3) {
        continue;
      }
      // The bookmark at index i ≥ 3 belongs to position i − 2, e.g. outline[3] is P-1.
      const int position = static_cast<int>(i) - 2;
      EXPECT_EQ(bookmark.Title, QStringLiteral("Position P-%1 – Attika <Nord> %1").arg(position));
      // A position spans up to the next bookmark or the end of the file; that must equal its
      // standalone page count, so the binder adds or drops no pages.
      const int end = i + 1 < outline.size() ? outline[i + 1].Page : sheets + 1;
      EXPECT_EQ(
          end - bookmark.Page,
          PrepareCalculationDocument(binder.Entries[static_cast<std::size_t>(position - 1)].Request)
              ->PageCount());
      const QString first = pages[bookmark.Page - 1].simplified();
      EXPECT_TRUE(first.contains(QRegularExpression(c.German ? QStringLiteral("Seite 1 von \\d+")
                                                             : QStringLiteral("Page 1 of \\d+"))))
          << first.toStdString();
      // The trailing blank keeps "P-1" from matching inside "P-10".
      EXPECT_TRUE(first.contains(QStringLiteral("P-%1 ").arg(position))) << first.toStdString();
    }
  }
}

TEST(ProjectCalculation, CoverAndSummaryShowUserTextsAsTheyStandAndEveryPosition) {
  TProjectCalculation binder = Binder(true, 2);
  // "%1 %2" must stay literal in the cover, summary and outline, so the component text must not
  // pass through QString::arg.
  binder.Entries[0].Component = "Nord %1 %2";
  // This entry has an empty request, so it appears in the summary but gets no document and no
  // bookmark.
  binder.Entries.insert(binder.Entries.begin() + 1, {"P-ohne", "Brüstung West", "1", "–", "–", "–",
                                                     "Eingaben fehlen", true, ""});
  const std::optional<QByteArray> pdf = RenderProjectCalculation(binder);
  ASSERT_TRUE(pdf.has_value());
  const QStringList pages = test::PdfPages(*pdf);
  const QString cover = pages[0].simplified();
  for (const char* shown :
       {"Wohnhaus <b>Süd</b> & Co", "Müller & Söhne GmbH", "Hauptstraße 1, 12345 Musterstadt",
        "A. O'Neill", "01.06.2026", "Version 2.0.0 admin-mode", "3, davon 2 mit Berechnung",
        "Aufgestellt (Tragwerksplanung)", "Geprüft (Prüfingenieur)", "Revisionen", "Erstausgabe"}) {
    EXPECT_TRUE(cover.contains(QString::fromUtf8(shown))) << shown << " in " << cover.toStdString();
  }
  EXPECT_TRUE(cover.contains(QStringLiteral("Blätter: %1").arg(pages.size())));

  // The position without a result stands in the summary with its reason, in list order, and
  // has no document and no bookmark.
  const QString summary = LayoutPages(*pdf)[2];
  const QRegularExpression rows(QStringLiteral(
      "\\n\\s*P-1\\s.*\\n\\s*P-ohne\\s+Brüstung West\\s+1\\s*–\\s+–\\s+–\\s+Eingaben fehlen\\s*\\n"
      "(.*\\n)*\\s*P-2\\s"));
  EXPECT_TRUE(summary.contains(rows)) << summary.toStdString();
  const std::vector<TBookmark> outline = PdfOutline(*pdf);
  for (const TBookmark& bookmark : outline) {
    EXPECT_FALSE(bookmark.Title.contains("P-ohne"));
  }
  // Three fixed parts plus the two positions that have a request.
  ASSERT_EQ(outline.size(), 5u);
  EXPECT_EQ(outline[3].Title, QStringLiteral("Position P-1 – Nord %1 %2"));
  // Cover, contents and summary take one sheet each; the two documents add their own pages.
  EXPECT_EQ(pages.size(), 3 + PrepareCalculationDocument(binder.Entries[0].Request)->PageCount() +
                              PrepareCalculationDocument(binder.Entries[2].Request)->PageCount());
}

TEST(ProjectCalculation, CancelOrNoDocumentRendersNothing) {
  const TProjectCalculation binder = Binder(false, 3);
  std::size_t calls = 0;
  // Cancelling happens by returning false: calls with done 0 and 1 continue, the third call with
  // done 2 stops, and no PDF results.
  EXPECT_FALSE(RenderProjectCalculation(binder, [&calls](std::size_t done, std::size_t total) {
                 EXPECT_EQ(total, 6u);
                 ++calls;
                 return done < 2;
               }).has_value());
  EXPECT_EQ(calls, 3u);

  TProjectCalculation none = binder;
  for (TProjectCalculationEntry& entry : none.Entries) {
    entry.Request.clear();
  }
  // With no request left, rendering is an EReportError; a single invalid request "{}" throws
  // ECalcDocRequestError instead.
  EXPECT_THROW(RenderProjectCalculation(none), EReportError);
  TProjectCalculation faulty = binder;
  faulty.Entries[1].Request = "{}";
  EXPECT_THROW(RenderProjectCalculation(faulty), ECalcDocRequestError);
}

TEST(PdfOutline, RefusesWhatItCannotReadAndPagesBeyondTheLast) {
  const QByteArray pdf = RenderCalculationDocument(CalcDocRequest(true, true).dump());
  // Bytes that aren't a readable PDF and a page past the document's last both throw.
  EXPECT_THROW(AddPdfOutline("%PDF-1.4\nnot a pdf", {{"A", 0}}), EReportError);
  EXPECT_THROW(AddPdfOutline(pdf, {{"A", 99}}), EReportError);
  // Page 0 here comes back from poppler as page 1; the title's umlaut, quotes, ampersand and angle
  // brackets must survive the round trip.
  const QByteArray marked = AddPdfOutline(pdf, {{"Größe \"A\" & <B>", 0}});
  const std::vector<TBookmark> outline = PdfOutline(marked);
  ASSERT_EQ(outline.size(), 1u);
  EXPECT_EQ(outline[0].Title.toStdString(), "Größe \"A\" & <B>");
  EXPECT_EQ(outline[0].Page, 1);
  // The pages are those of the file without the outline.
  EXPECT_EQ(test::PdfText(marked), test::PdfText(pdf));
}

}  // namespace
}  // namespace vek
