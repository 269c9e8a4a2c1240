/*
 * Checks the design notes the program carries as PDF resources in German and English against the
 * JSON data they are rendered from. Data() reads and parses the data of one language, and
 * PdfPages() turns a PDF into page texts with pdftotext, so the tests compare what a reader sees.
 * One test checks the page count, the headings, each page's footer and that rendering the data
 * again gives the same pages. Another walks the prepared layout looking for cut text or markup
 * left in the output, and the last feeds broken JSON to ParseNotesData and checks that the error
 * names the place.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <string>

#include "NotesDocument.h"
#include "core/Release.h"

// The notes the program carries are compiled into a library of their own.
static void InitNotesResources() {
  // Registers the notes resources by hand; resources compiled into a static library stay
  // unregistered until this macro runs, and the ":/notes" paths would then read nothing.
  Q_INIT_RESOURCE(notes);
}

namespace vek {
namespace {

const QString kTemplate = QStringLiteral(VEK_NOTES_DIR "/NotesTemplate.json");

// An unreadable file yields an empty array rather than an error, so the callers fail later, on the
// %PDF check or on parsing.
QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The language code names the file, so "de" reads de.json, and it is also the name that parse
// errors quote.
TNotesData Data(const char* language) {
  const QByteArray text = Read(QStringLiteral(VEK_NOTES_DIR "/%1.json").arg(language));
  return ParseNotesData(text.toStdString(), language);
}

// The pages of a PDF as pdftotext reads them, every run of blanks and line breaks made
// one blank.
QStringList PdfPages(const QByteArray& pdf) {
  // The temporary folder and the file in it are removed when dir goes out of scope, which happens
  // only after pdftotext has finished.
  QTemporaryDir dir;
  const QString path = dir.filePath("notes.pdf");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) {
    return {};
  }
  file.close();
  QProcess process;
  // With "-enc UTF-8" and the output name "-", pdftotext writes the text as UTF-8 to standard
  // output and puts a form feed after each page.
  process.start(VEK_PDFTOTEXT, {"-enc", "UTF-8", path, "-"});
  EXPECT_TRUE(process.waitForFinished(30000)) << "pdftotext (poppler-utils) is needed";
  QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
  pages.removeLast();  // after the last page's form feed
  for (QString& page : pages) {
    // simplified() takes differences in blanks and line breaks out of the comparison, so only the
    // words and their order count.
    page = page.simplified();
  }
  return pages;
}

TEST(DesignNotes, TheProgramCarriesAboutEightPagesPerLanguageWithEverySection) {
  InitNotesResources();
  for (const char* language : {"de", "en"}) {
    SCOPED_TRACE(language);
    const QByteArray pdf =
        Read(QStringLiteral(":/notes/NOTES_%1.pdf").arg(QString::fromLatin1(language).toUpper()));
    ASSERT_TRUE(pdf.startsWith("%PDF")) << "no notes in the resources";
    const QStringList pages = PdfPages(pdf);
    EXPECT_GE(pages.size(), 7);
    EXPECT_LE(pages.size(), 9);
    const QString text = pages.join(u' ');
    const TNotesData data = Data(language);
    for (const std::string& heading : data.Headings) {
      EXPECT_TRUE(text.contains(QString::fromStdString(heading))) << heading;
    }
    // Every page names the release and counts the pages.
    for (qsizetype p = 0; p < pages.size(); ++p) {
      // Page 3 of 8 must hold " 3 <OfLabel> 8", using the label from the data; the leading blank
      // stops "3" from matching the end of "13".
      const QString count = QStringLiteral(" %1 %2 %3")
                                .arg(p + 1)
                                .arg(QString::fromStdString(data.Variables.at("OfLabel")))
                                .arg(pages.size());
      EXPECT_TRUE(pages[p].contains(count)) << pages[p].left(200).toStdString();
      EXPECT_TRUE(pages[p].contains(QString::fromLatin1(kReleaseVersion))) << "page " << p + 1;
    }
    // The resource is what the data make now: the build renders it from them.
    EXPECT_EQ(PdfPages(RenderNotes(data, kTemplate)), pages);
  }
}

TEST(DesignNotes, NoTextIsCutOffAndNoTagIsShown) {
  for (const char* language : {"de", "en"}) {
    SCOPED_TRACE(language);
    // PrepareNotes gives the laid-out report before it is drawn, so cut text and text fragments
    // can be checked directly instead of through the PDF.
    const auto notes = PrepareNotes(Data(language), kTemplate);
    for (int p = 0; p < notes->Report.PageCount(); ++p) {
      for (const TPlacedText& text : notes->Report.Page(p).Texts) {
        EXPECT_FALSE(text.Truncated) << "page " << p + 1;
        for (const TTextLine& line : text.Lines) {
          for (const TTextFragment& fragment : line.Fragments) {
            // Any of these in a fragment means markup was printed instead of being turned into
            // formatting; "</" catches every closing tag.
            for (const char* tag : {"<b>", "<sub>", "<sup>", "</"}) {
              EXPECT_FALSE(fragment.Text.contains(QLatin1String(tag), Qt::CaseInsensitive))
                  << fragment.Text.toStdString();
            }
          }
        }
      }
    }
  }
}

TEST(DesignNotes, MalformedDataAreReportedWithTheirPlace) {
  // The members that must follow "title"; the later cases include them so that parsing gets past
  // them to the part each case breaks.
  const std::string rest = R"("subtitle": "s", "footer": "f", "pageLabel": "p", "ofLabel": "o",
                              "versionLabel": "v")";
  const struct {
    std::string Json;
    const char* Message;
  } cases[] = {
      {"{", "notes \"x.json\": JSON"},
      {R"({"title": "t", "sections": []})", "\"subtitle\" is missing"},
      {R"({"title": "t", )" + rest + "}", "\"sections\" is missing"},
      {R"({"title": "t", )" + rest + R"(, "sections": [{"heading": "h", "paragraphs": [""]}]})",
       "section 1, paragraph 1: must be a text that is not empty"},
      {R"({"title": "t", )" + rest +
           R"(, "sections": [{"heading": "h", "paragraphs": ["a"]}, {"heading": "i",
              "paragraphs": ["a", ["only one cell"]]}]})",
       "section 2, paragraph 2: a table row has two or three cells"},
  };
  // Each case must throw ENotesDataError, and its message must contain the expected place. A case
  // that parses counts as a failure, and an exception of any other type escapes the test.
  for (const auto& c : cases) {
    try {
      ParseNotesData(c.Json, "x.json");
      ADD_FAILURE() << "accepted: " << c.Json;
    } catch (const ENotesDataError& error) {
      EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace vek
