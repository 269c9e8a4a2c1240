// "vek-cli parts-list/tender-text --pdf": the documents rendered without a display, read
// back with pdftotext.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "project/ProjectFile.h"

namespace vek {
namespace {

// PDF points per millimetre: 72 points per inch over 25.4 mm per inch, about 2.835. So 20 mm is
// about 56.7 points and 28 mm about 79.4 points.
constexpr double kPointsPerMm = 72.0 / 25.4;

// Exit code and decoded standard error of one vek-cli run. Standard output is not kept, so the
// tests judge success only by code, messages and written files.
struct TRun {
  int Code;
  QString Err;
};

// Runs vek-cli as a user would, without a display and without a chosen Qt platform.
TRun RunCli(const QStringList& args) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Clearing DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM leaves the command to pick a platform
  // that needs no display on its own. A test machine with a desktop session would otherwise hide a
  // command that works only where a display exists.
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(VEK_CLI), args);
  // The two-minute wait is only an expectation. On a timeout the test goes on and reads whatever
  // exit code and standard error the process has, so later checks report the failure in detail.
  EXPECT_TRUE(process.waitForFinished(120000));
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

// Runs pdftotext with "-" as the output file, so the text arrives on standard output. The caller's
// options come before the file names, for example -layout or -bbox with a page range.
QString PdfText(const QString& pdf, const QStringList& options) {
  QProcess process;
  process.start(QStringLiteral(VEK_PDFTOTEXT), options + QStringList{pdf, QStringLiteral("-")});
  EXPECT_TRUE(process.waitForFinished(30000)) << "pdftotext (poppler-utils) is needed";
  return QString::fromUtf8(process.readAllStandardOutput());
}

// A project of `count` components with the sample's first design case, positions
// "P-01", "P-02", ...
void WriteProject(const QString& path, int count) {
  // Every generated component gets its own copy of the sample's first TVek, so all rows describe
  // the same design case and differ only in mark and count.
  const auto sample = LoadProjectFromFile(VEK_EXAMPLES_DIR "/small-project.vek");
  const TVek& vek = *sample->GetVekComponentList().at(0)->GetVek();
  TVekProject project;
  // The company is carried over from the sample, so the generated project has the same company
  // data as the sample.
  project.SetCompany(sample->GetCompany());
  for (int i = 1; i <= count; ++i) {
    // Marks are padded to two digits, so i = 7 gives "P-07" and i = 60 gives "P-60". The count 1 +
    // i % 3 cycles through 2, 3, 1: i = 1 gives 2 and i = 3 gives 1.
    auto component = std::make_unique<TVekComponent>(
        std::make_unique<TVek>(vek),
        QStringLiteral("P-%1").arg(i, 2, 10, QLatin1Char('0')).toStdString(), "Wand", 1 + i % 3);
    project.AddVekComponent(component);
  }
  SaveProjectToFile(project, path.toStdString());
}

// An unreadable file yields the text "<missing>" instead of an empty array. A project that
// vanished therefore compares unequal to its earlier bytes, and the failure shows why.
QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Four refused outputs, two commands and three formats make 24 runs. Each must end with exit code
// 1, name its reason and leave the project's bytes as they were.
TEST(VekCliPdf, AnOutputThatIsTheProjectOrNoRegularFileIsRefusedAndNothingIsTouchedInEveryFormat) {
  QTemporaryDir dir;
  const QString project = dir.filePath("p.vek");
  WriteProject(project, 1);
  const QByteArray original = ReadBytes(project);
  // The symlink, the "./" spelling and the plain path all resolve to the project that is read. The
  // command must compare resolved files, not path strings.
  ASSERT_TRUE(QFile::link(project, dir.filePath("link.vek")));
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.pdf"));
  const struct {
    QString Output;
    const char* Reason;
  } cases[] = {
      {project, "It is the file that is read."},
      {dir.filePath("link.vek"), "It is the file that is read."},
      {dir.path() + "/./p.vek", "It is the file that is read."},
      {dir.filePath("folder.pdf"), "It is a folder."},
  };
  for (const auto& c : cases) {
    for (const char* command : {"parts-list", "tender-text"}) {
      for (const char* option : {"--pdf", "--csv", "--xlsx"}) {
        SCOPED_TRACE(std::string(command) + " " + option + " " + c.Output.toStdString());
        const TRun run = RunCli({command, project, option, c.Output, "--lang", "en"});
        EXPECT_EQ(run.Code, 1);
        EXPECT_TRUE(run.Err.contains(c.Reason)) << run.Err.toStdString();
        // The comparison runs after every single run, so a writer that truncates or rewrites the
        // project before refusing is caught at the first combination that does it.
        EXPECT_EQ(ReadBytes(project), original);
      }
    }
  }
  // After all 24 refusals the link must still be a symlink, so none of them replaced it with an
  // output file.
  EXPECT_TRUE(QFileInfo(dir.filePath("link.vek")).isSymLink());
}

// The symlink points at an unrelated file. Writing through the link would overwrite "precious", so
// the PDF must take the link's place instead.
TEST(VekCliPdf, APdfPathThatIsALinkIsReplacedByTheFileAndTheLinksTargetKept) {
  QTemporaryDir dir;
  const QString project = dir.filePath("p.vek");
  WriteProject(project, 1);
  const QString other = dir.filePath("other.txt");
  {
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("precious");
  }
  const QString link = dir.filePath("link.pdf");
  ASSERT_TRUE(QFile::link(other, link));
  const TRun run = RunCli({"parts-list", project, "--pdf", link});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  // The link path now holds a real file that starts with the PDF signature, and the former target
  // still holds its old contents.
  EXPECT_FALSE(QFileInfo(link).isSymLink());
  EXPECT_TRUE(ReadBytes(link).startsWith("%PDF-"));
  EXPECT_EQ(ReadBytes(other), QByteArray("precious"));
}

TEST(VekCliPdf, PartsListOfSixtyComponentsHoldsEveryPositionAndPageNumbersAndFooterOnEveryPage) {
  QTemporaryDir dir;
  const QString project = dir.filePath("sixty.vek");
  WriteProject(project, 60);
  const QString pdf = dir.filePath("parts.pdf");
  const TRun run = RunCli({"parts-list", project, "--pdf", pdf, "--today", "01.06.2026"});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();

  // pdftotext ends each page with a form feed, so splitting on '\f' gives one part per page plus
  // an empty remainder after the last feed.
  QStringList pages = PdfText(pdf, {"-layout"}).split('\f');
  // Dropping only a blank last part keeps the count honest: 60 components must give exactly three
  // real pages.
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
    pages.removeLast();
  }
  ASSERT_EQ(pages.size(), 3);
  for (int i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE("page " + std::to_string(i + 1));
    const QString& page = pages[i];
    // With -layout, words may be spaced apart, so the page mark allows any whitespace between
    // "Seite" and "n/3". For example, page 2 must show "Seite 2/3".
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("Seite\\s+%1/3").arg(i + 1))));
    EXPECT_TRUE(page.contains("Keltrum Brüstungsanker VEK"));
    EXPECT_TRUE(page.contains("Version 2.0.0"));
    EXPECT_TRUE(page.contains("01.06.2026"));
  }
  const QString text = pages.join('\n');
  // Each mark must occur exactly once in the joined text, with word boundaries around it. A row
  // lost at a page break gives 0, and a row repeated on the next page gives 2.
  for (int i = 1; i <= 60; ++i) {
    const QString position = QStringLiteral("P-%1").arg(i, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(text.count(QRegularExpression("\\b" + position + "\\b")), 1)
        << position.toStdString();
  }
}

// One word of a pdftotext -bbox page, with its box in points. The tests treat YMin as the top edge
// and YMax as the bottom, so values grow down the page.
struct TWord {
  double XMin, YMin, XMax, YMax;
  QString Text;
};

// The words of the first page with their boxes in points.
std::vector<TWord> FirstPageWords(const QString& pdf) {
  // -bbox writes HTML with one <word> element per word. -f 1 -l 1 keep only the first page, so
  // later pages cannot add rows.
  const QString html = PdfText(pdf, {"-bbox", "-f", "1", "-l", "1"});
  // The expression is static, so it is compiled once. Captures 1 to 4 are xMin, yMin, xMax and
  // yMax, and capture 5 is the word's text.
  static const QRegularExpression kWord(
      QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                     "yMax=\"([\\d.]+)\">([^<]*)</word>"));
  std::vector<TWord> words;
  for (const auto& match : kWord.globalMatch(html)) {
    words.push_back({match.captured(1).toDouble(), match.captured(2).toDouble(),
                     match.captured(3).toDouble(), match.captured(4).toDouble(),
                     match.captured(5)});
  }
  return words;
}

TEST(VekCliPdf, EveryTenderDescriptionStaysInsideItsRow) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("tender.pdf");
  const TRun run = RunCli(
      {"tender-text", VEK_EXAMPLES_DIR "/several-positions.vek", "--pdf", pdf, "--lang", "en"});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  const std::vector<TWord> words = FirstPageWords(pdf);
  // The item numbers start the rows: the item column is 0 to 20 mm from the left margin.
  // Half a point of tolerance for the PDF's rounding.
  const double left = 22 * kPointsPerMm - 0.5;
  std::vector<double> rowTops;
  // A row is recognised by a word of digits only inside the item column, and that word's top
  // becomes the row's top. The numbers found lower down are ignored because they lie outside this
  // column.
  for (const TWord& word : words) {
    if (word.XMin >= left && word.XMax <= left + 20 * kPointsPerMm &&
        QRegularExpression(QStringLiteral("^\\d+$")).match(word.Text).hasMatch()) {
      rowTops.push_back(word.YMin);
    }
  }
  // B-04 is calculated by the command, as calc does: four distinct anchors.
  ASSERT_EQ(rowTops.size(), 4u);
  int descriptionWords = 0;
  for (const TWord& word : words) {
    // Words starting less than 40 mm (≈ 113.4 points) right of the left edge are not description
    // words. Words above the first row's top are header.
    if (word.XMin < left + 40 * kPointsPerMm || word.YMin < rowTops.front()) {
      continue;
    }
    // The footer lies below every row.
    if (word.YMin > rowTops.back() + 28 * kPointsPerMm) {
      continue;
    }
    std::size_t row = 0;
    // A word belongs to the last row whose top is at most one point below the word's top. With row
    // tops 100 and 180, a word at 179.5 gives 180 ≤ 180.5, so it goes to the second row.
    while (row + 1 < rowTops.size() && rowTops[row + 1] <= word.YMin + 1) {
      ++row;
    }
    ++descriptionWords;
    // Inside the 27 mm box of its 28 mm row, never reaching the next row.
    EXPECT_LE(word.YMax, rowTops[row] + 27 * kPointsPerMm) << word.Text.toStdString();
    if (row + 1 < rowTops.size()) {
      EXPECT_LT(word.YMax, rowTops[row + 1]) << word.Text.toStdString();
    }
  }
  // More than 60 description words must have been checked, so a regex or column bound that matches
  // nothing cannot let the test pass empty.
  EXPECT_GT(descriptionWords, 60);
}

TEST(VekCliPdf, FailuresGiveTheirExitCodeAMessageAndNoFile) {
  QTemporaryDir dir;
  const QString sample = VEK_EXAMPLES_DIR "/small-project.vek";
  // The folder does not exist, so the PDF cannot be written there. The expected message must name
  // that path.
  const QString unwritable = dir.filePath("missing-folder/out.pdf");
  const struct {
    QStringList Args;
    int Code;
    const char* Message;
  } cases[] = {
      {{"parts-list", sample, "--pdf", unwritable}, 1, "missing-folder/out.pdf"},
      {{"tender-text", sample}, 2, "tender-text needs --pdf OUT.pdf"},
      {{"parts-list", sample, "--pdf"}, 2, "--pdf needs a value"},
      {{"parts-list", dir.filePath("none.vek"), "--pdf", dir.filePath("x.pdf")}, 1, "none.vek"},
  };
  for (const auto& c : cases) {
    const TRun run = RunCli(c.Args);
    EXPECT_EQ(run.Code, c.Code) << c.Args.join(' ').toStdString();
    EXPECT_TRUE(run.Err.contains(QString::fromUtf8(c.Message))) << run.Err.toStdString();
  }
  // After all four failures no PDF may exist in the temporary folder. The unwritable path lies in
  // a subfolder the listing does not see, so it is checked separately.
  EXPECT_TRUE(QDir(dir.path()).entryList({"*.pdf"}, QDir::Files).isEmpty());
  EXPECT_FALSE(QFile::exists(unwritable));
}

// Adds a component to the project.
void AddComponent(TVekProject& project, std::unique_ptr<TVekComponent> component) {
  project.AddVekComponent(component);
}

TEST(VekCliPdf, PositionsWithoutAResultAreNamedAndEndWithThreeUnlessAllowed) {
  QTemporaryDir dir;
  const QString project = dir.filePath("gaps.vek");
  {
    // The last component without the international wind procedure lacks its wind zone.
    QFile example(VEK_EXAMPLES_DIR "/several-positions.vek");
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    QByteArray text = example.readAll();
    const QByteArray international = "\"FW_international\":true";
    // lastIndexOf edits only the final component that uses the international wind procedure.
    // ASSERT_GE stops the test if the sample has no such key.
    const qsizetype last = text.lastIndexOf(international);
    ASSERT_GE(last, 0);
    // The replacement is longer than the text it replaces ("false" against "true").
    // QByteArray::replace with a position and length shifts the rest of the file as needed.
    text.replace(last, international.size(), "\"FW_international\":false");
    QFile gaps(project);
    ASSERT_TRUE(gaps.open(QIODevice::WriteOnly));
    gaps.write(text);
  }
  for (const char* command : {"parts-list", "tender-text"}) {
    SCOPED_TRACE(command);
    const QString pdf = dir.filePath(QString(command) + ".pdf");
    const TRun strict = RunCli({command, project, "--pdf", pdf});
    // Exit code 3 means the document was written, but at least one position has no result.
    // Standard error names the position and gives the count.
    EXPECT_EQ(strict.Code, 3);
    EXPECT_TRUE(strict.Err.contains("B-04: kein Ergebnis")) << strict.Err.toStdString();
    EXPECT_TRUE(strict.Err.contains("1 position(s) without a result")) << strict.Err.toStdString();
    EXPECT_TRUE(QFile::exists(pdf)) << "the list is still written";
    if (QString(command) == "parts-list") {
      // Only the parts list is read back: the missing result must appear in the PDF as a
      // placeholder line, not be silently left out.
      EXPECT_TRUE(PdfText(pdf, {}).contains(QString::fromUtf8("kein Ergebnis — nicht berechnet")));
    }
    // The first PDF is removed, so the existence check after the permissive run proves that this
    // run wrote its own file.
    QFile::remove(pdf);
    const TRun allowed = RunCli({command, project, "--pdf", pdf, "--allow-incomplete"});
    // --allow-incomplete changes only the exit code to 0. The position is still named on standard
    // error.
    EXPECT_EQ(allowed.Code, 0) << allowed.Err.toStdString();
    EXPECT_TRUE(allowed.Err.contains("B-04: kein Ergebnis")) << "still named";
    EXPECT_TRUE(QFile::exists(pdf));
  }
}

// A mark of 100,000 characters cannot fit on one page. The command must fail with code 1 within
// five seconds and write no file.
TEST(VekCliPdf, AMarkTooLongForAPageIsRefusedQuickly) {
  QTemporaryDir dir;
  const QString project = dir.filePath("long.vek");
  {
    const auto sample = LoadProjectFromFile(VEK_EXAMPLES_DIR "/small-project.vek");
    TVekProject hostile;
    AddComponent(hostile,
                 std::make_unique<TVekComponent>(
                     std::make_unique<TVek>(*sample->GetVekComponentList().at(0)->GetVek()),
                     std::string(100'000, 'X'), "Wand", 1));
    SaveProjectToFile(hostile, project.toStdString());
  }
  const QString pdf = dir.filePath("out.pdf");
  QElapsedTimer timer;
  timer.start();
  const TRun run = RunCli({"parts-list", project, "--pdf", pdf});
  // The five seconds cover process start-up and calculation too, so the check fails only when
  // laying out the oversized row itself takes long.
  EXPECT_LT(timer.elapsed(), 5000) << "calculation and start-up included";
  EXPECT_EQ(run.Code, 1);
  EXPECT_TRUE(run.Err.contains("taller than a page")) << run.Err.left(300).toStdString();
  EXPECT_FALSE(QFile::exists(pdf));
}

// Reads a CSV file with Python's csv module, as a spreadsheet's importer would, and
// answers its rows as JSON.
nlohmann::json ReadCsv(const QString& path, const QString& separator) {
  // Encoding utf-8-sig drops a leading byte order mark, so the first header cell is read without
  // it. newline='' lets the csv module handle line breaks inside quoted fields.
  QProcess python;
  python.start(QStringLiteral(VEK_PYTHON),
               {"-c",
                "import csv,json,sys\n"
                "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                "  print(json.dumps(list(csv.reader(f, delimiter=sys.argv[2]))))\n",
                path, separator});
  EXPECT_TRUE(python.waitForFinished(30000));
  // The script prints the rows as a JSON array of string arrays. Empty or broken output makes
  // nlohmann::json::parse throw, which fails the test.
  return nlohmann::json::parse(python.readAllStandardOutput().toStdString());
}

TEST(VekCliPdf, CsvHoldsEveryRowOfTheDocumentsAsTheyShowThem) {
  QTemporaryDir dir;
  const QString project = dir.filePath("lists.vek");
  {
    const auto sample = LoadProjectFromFile(VEK_EXAMPLES_DIR "/small-project.vek");
    TVekProject lists;
    const TVek& vek = *sample->GetVekComponentList().at(0)->GetVek();
    // The three marks test a formula start, a mark with a semicolon and quotes that must be quoted
    // in the file, and a leading minus that a spreadsheet could read as a number or formula.
    for (const char* mark : {"=HYPERLINK(\"x\")", "Haus A; \"Nord\"", "-12"}) {
      AddComponent(lists,
                   std::make_unique<TVekComponent>(std::make_unique<TVek>(vek), mark, "Wand", 3));
    }
    SaveProjectToFile(lists, project.toStdString());
  }
  QProcess documents;
  // The "documents" command prints the rows of both documents as JSON. Its output, made with the
  // "," separator, is the reference for every CSV cell below.
  documents.start(QStringLiteral(VEK_CLI), {"documents", project, "--sep", ","});
  ASSERT_TRUE(documents.waitForFinished(60000));
  const nlohmann::json rows =
      nlohmann::json::parse(documents.readAllStandardOutput().toStdString());
  const struct {
    const char* Command;
    const char* Member;
    std::vector<std::string> Fields;
    const char* Sep;
    const char* Separator;
  } cases[] = {
      {"parts-list", "partsList", {"Number", "Position", "CountVek", "Unit", "Vek"}, ",", ";"},
      {"tender-text", "tenderText", {"MatPos", "Count", "Unit", "Description"}, ".", ","},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Command);
    const QString csv = dir.filePath(QString(c.Command) + ".csv");
    const TRun run = RunCli({c.Command, project, "--csv", csv, "--sep", c.Sep});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file must begin with the UTF-8 byte order mark EF BB BF. ReadCsv's utf-8-sig encoding
    // removes it again before the cells are compared.
    EXPECT_TRUE(file.readAll().startsWith("\xEF\xBB\xBF")) << "UTF-8 with a byte order mark";
    const nlohmann::json table = ReadCsv(csv, c.Separator);
    ASSERT_EQ(table.size(), rows[c.Member].size() + 1) << "one header line";
    EXPECT_EQ(table[0].size(), c.Fields.size());
    for (std::size_t r = 0; r < rows[c.Member].size(); ++r) {
      for (std::size_t f = 0; f < c.Fields.size(); ++f) {
        std::string expected = rows[c.Member][r][c.Fields[f]];
        // Only Position cells starting with '=', '+', '-' or '@' are expected with an apostrophe
        // in front. So "-12" is read back as "'-12" and "=HYPERLINK(\"x\")" as
        // "'=HYPERLINK(\"x\")".
        if (!expected.empty() && std::string("=+-@").find(expected[0]) != std::string::npos &&
            c.Fields[f] == "Position") {
          expected = "'" + expected;  // never read as a formula
        }
        if (std::string(c.Sep) == "." && c.Fields[f] == "Description") {
          continue;  // the documents rows above carry the comma separator
        }
        EXPECT_EQ(table[r + 1][f], expected) << c.Fields[f] << " of row " << r + 1;
      }
    }
  }
}

TEST(VekCliPdf, XlsxOpenedWithARealReaderHoldsEveryRowWithNumbersAsNumbers) {
  QTemporaryDir dir;
  // The reference rows and the workbooks both use English. The export runs with
  // --allow-incomplete, so it must exit with 0 even if a position has no result.
  const QString project = VEK_EXAMPLES_DIR "/several-positions.vek";
  QProcess documents;
  documents.start(QStringLiteral(VEK_CLI), {"documents", project, "--lang", "en"});
  ASSERT_TRUE(documents.waitForFinished(60000));
  const nlohmann::json rows =
      nlohmann::json::parse(documents.readAllStandardOutput().toStdString());
  const struct {
    const char* Command;
    const char* Member;
    std::vector<std::string> Fields;
    std::vector<bool> Numeric;
  } cases[] = {
      {"parts-list",
       "partsList",
       {"Number", "Position", "CountVek", "Unit", "Vek"},
       {true, false, true, false, false}},
      {"tender-text",
       "tenderText",
       {"MatPos", "Count", "Unit", "Description"},
       {true, true, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Command);
    const QString xlsx = dir.filePath(QString(c.Command) + ".xlsx");
    const TRun run =
        RunCli({c.Command, project, "--xlsx", xlsx, "--lang", "en", "--allow-incomplete"});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    QProcess python;
    // The script reports the frozen cell, whether A1 is bold, each column's width and every cell
    // value. Column letters come from chr(65 + i), that is A, B, C and so on.
    python.start(
        QStringLiteral(VEK_PYTHON),
        {"-c",
         "import json,sys,openpyxl\n"
         "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
         "print(json.dumps({'freeze': ws.freeze_panes, 'bold': ws['A1'].font.b,\n"
         "  'widths': [ws.column_dimensions[chr(65+i)].width for i in range(ws.max_column)],\n"
         "  'rows': [[c.value for c in r] for r in ws.iter_rows()]}))\n",
         xlsx});
    ASSERT_TRUE(python.waitForFinished(30000));
    const nlohmann::json book = nlohmann::json::parse(python.readAllStandardOutput().toStdString());
    EXPECT_EQ(book["freeze"], "A2") << "the header row is frozen";
    EXPECT_EQ(book["bold"], true);
    const nlohmann::json& table = book["rows"];
    ASSERT_EQ(table.size(), rows[c.Member].size() + 1);
    ASSERT_EQ(table[0].size(), c.Fields.size());
    // Every reported column width must be above 4, so no column is left unsized or too narrow to
    // show its header.
    for (const auto& width : book["widths"]) {
      EXPECT_GT(width.get<double>(), 4);
    }
    for (std::size_t r = 0; r < rows[c.Member].size(); ++r) {
      for (std::size_t f = 0; f < c.Fields.size(); ++f) {
        const std::string expected = rows[c.Member][r][c.Fields[f]];
        const nlohmann::json& cell = table[r + 1][f];
        // Numeric columns must hold number cells, not text. Their integer value written out must
        // equal the reference string, so a cell 3 matches "3".
        if (c.Numeric[f]) {
          ASSERT_TRUE(cell.is_number()) << c.Fields[f] << " of row " << r + 1 << ": " << cell;
          EXPECT_EQ(std::to_string(cell.get<long long>()), expected);
        } else {
          EXPECT_EQ(cell, expected) << c.Fields[f] << " of row " << r + 1;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vek
