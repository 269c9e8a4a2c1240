// "vek-cli parts-list/tender-text --pdf": the documents rendered without a display, read
// back with pdftotext.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "project/ProjectFile.h"

namespace vek {
namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;

struct TRun {
  int Code;
  QString Err;
};

// Runs vek-cli as a user would, without a display and without a chosen Qt platform.
TRun RunCli(const QStringList& args) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(VEK_CLI), args);
  EXPECT_TRUE(process.waitForFinished(120000));
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

QString PdfText(const QString& pdf, const QStringList& options) {
  QProcess process;
  process.start(QStringLiteral(VEK_PDFTOTEXT), options + QStringList{pdf, QStringLiteral("-")});
  EXPECT_TRUE(process.waitForFinished(30000)) << "pdftotext (poppler-utils) is needed";
  return QString::fromUtf8(process.readAllStandardOutput());
}

// A project of `count` components with the sample's first design case, positions
// "P-01", "P-02", ...
void WriteProject(const QString& path, int count) {
  const auto sample = LoadProjectFromFile(VEK_EXAMPLES_DIR "/small-project.vek");
  const TVek& vek = *sample->GetVekComponentList().at(0)->GetVek();
  TVekProject project;
  project.SetCompany(sample->GetCompany());
  for (int i = 1; i <= count; ++i) {
    auto component = std::make_unique<TVekComponent>(
        std::make_unique<TVek>(vek),
        QStringLiteral("P-%1").arg(i, 2, 10, QLatin1Char('0')).toStdString(), "Wand", 1 + i % 3);
    project.AddVekComponent(component);
  }
  SaveProjectToFile(project, path.toStdString());
}

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(VekCliPdf, AnOutputThatIsTheProjectOrNoRegularFileIsRefusedAndNothingIsTouched) {
  QTemporaryDir dir;
  const QString project = dir.filePath("p.vek");
  WriteProject(project, 1);
  const QByteArray original = ReadBytes(project);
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
      SCOPED_TRACE(std::string(command) + " " + c.Output.toStdString());
      const TRun run = RunCli({command, project, "--pdf", c.Output, "--lang", "en"});
      EXPECT_EQ(run.Code, 1);
      EXPECT_TRUE(run.Err.contains(c.Reason)) << run.Err.toStdString();
      EXPECT_EQ(ReadBytes(project), original);
    }
  }
  EXPECT_TRUE(QFileInfo(dir.filePath("link.vek")).isSymLink());
}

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

  QStringList pages = PdfText(pdf, {"-layout"}).split('\f');
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
    pages.removeLast();
  }
  ASSERT_EQ(pages.size(), 3);
  for (int i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE("page " + std::to_string(i + 1));
    const QString& page = pages[i];
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("Seite\\s+%1/3").arg(i + 1))));
    EXPECT_TRUE(page.contains("Keltrum Brüstungsanker VEK"));
    EXPECT_TRUE(page.contains("Version 2.0.0"));
    EXPECT_TRUE(page.contains("01.06.2026"));
  }
  const QString text = pages.join('\n');
  for (int i = 1; i <= 60; ++i) {
    const QString position = QStringLiteral("P-%1").arg(i, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(text.count(QRegularExpression("\\b" + position + "\\b")), 1)
        << position.toStdString();
  }
}

struct TWord {
  double XMin, YMin, XMax, YMax;
  QString Text;
};

// The words of the first page with their boxes in points.
std::vector<TWord> FirstPageWords(const QString& pdf) {
  const QString html = PdfText(pdf, {"-bbox", "-f", "1", "-l", "1"});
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
    if (word.XMin < left + 40 * kPointsPerMm || word.YMin < rowTops.front()) {
      continue;
    }
    // The footer lies below every row.
    if (word.YMin > rowTops.back() + 28 * kPointsPerMm) {
      continue;
    }
    std::size_t row = 0;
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
  EXPECT_GT(descriptionWords, 60);
}

TEST(VekCliPdf, FailuresGiveTheirExitCodeAMessageAndNoFile) {
  QTemporaryDir dir;
  const QString sample = VEK_EXAMPLES_DIR "/small-project.vek";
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
  EXPECT_TRUE(QDir(dir.path()).entryList({"*.pdf"}, QDir::Files).isEmpty());
  EXPECT_FALSE(QFile::exists(unwritable));
}

}  // namespace
}  // namespace vek
