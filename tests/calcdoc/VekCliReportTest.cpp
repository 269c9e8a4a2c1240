// "vek-cli report": the calculation documents of a project as a PDF, run as a program
// without a display and read back with pdftotext.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <string>

#include "PdfText.h"
#include "RunningService.h"
#include "calcdoc/CalculationDocument.h"
#include "online/LoopbackHttpServer.h"
#include "project/ProjectFile.h"
#include "report/Report.h"

namespace vek {
namespace {

struct TRun {
  int Code;
  QString Out;
  QString Err;
};

// Removes DISPLAY and QT_QPA_PLATFORM so the program runs as without a display; after 120 s the
// check fails and the exit code and output are read anyway.
TRun RunCli(const QStringList& args) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(VEK_CLI), args);
  EXPECT_TRUE(process.waitForFinished(120000));
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

// The marks in list order; the first four come from the sample, the fifth is added by the fixture.
const QStringList kPositions = {"B-01", "B-02", "B-03", "B-04", "B-05"};

class TVekCliReportTest : public ::testing::Test {
 protected:
  // The sample's four components and a fifth, a copy of the second; B-04 has no stored
  // result and is calculated by the command.
  TVekCliReportTest() {
    auto project = LoadProjectFromFile(VEK_EXAMPLES_DIR "/several-positions.vek");
    const auto& components = project->GetVekComponentList();
    for (int i = 0; i < 4; ++i) {
      // Later tests rely on the list order matching kPositions.
      EXPECT_EQ(QString::fromStdString(components[i]->GetPosition()), kPositions[i]);
    }
    // A copy of the second component's TVek under the new mark "B-05"; "Attika Süd" is searched
    // for in the served PDF later.
    auto fifth = std::make_unique<TVekComponent>(std::make_unique<TVek>(*components[1]->GetVek()),
                                                 "B-05", "Attika Süd", 2);
    project->AddVekComponent(fifth);
    // Every test starts from this five-component file in its own temporary folder.
    SaveProjectToFile(*project, FProject.toStdString());
  }

  // The pages each component's calculation document has, from the data "documents" reports
  // for the document service.
  std::map<QString, int> DocumentPages() {
    // --today fixes the date, the same one the report runs pass, so the page counts match.
    const TRun run = RunCli({"documents", FProject, "--admin", "--today", "01.06.2026"});
    EXPECT_EQ(run.Code, 0) << run.Err.toStdString();
    const nlohmann::json documents = nlohmann::json::parse(run.Out.toStdString());
    std::map<QString, int> pages;
    for (const nlohmann::json& component : documents["components"]) {
      // Each component needs service data, including B-04, which has no stored result.
      EXPECT_FALSE(component["serviceData"].is_null()) << component["position"];
      // The page count comes from preparing the same data in this process and is the reference for
      // the PDFs the command writes.
      pages[QString::fromStdString(component["position"].get<std::string>())] =
          PrepareCalculationDocument(component["serviceData"].dump())->PageCount();
    }
    return pages;
  }

  QString InDir(const char* name) const { return FDir.filePath(QString::fromLatin1(name)); }

  // Declared before FProject; members are initialised in declaration order, so FDir exists when
  // FProject's path is made.
  QTemporaryDir FDir;
  QString FProject = FDir.filePath("five.vek");
};

TEST_F(TVekCliReportTest, OnePositionGivesOnlyItsOwnDocument) {
  const std::map<QString, int> pages = DocumentPages();
  ASSERT_EQ(pages.size(), 5u);

  const QString one = InDir("one.pdf");
  TRun run = RunCli(
      {"report", FProject, "--position", "B-03", "--pdf", one, "--admin", "--today", "01.06.2026"});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  const QStringList onePages = test::PdfFilePages(one);
  // The single document has as many pages as B-03 has in DocumentPages.
  EXPECT_EQ(onePages.size(), pages.at("B-03"));
  for (const QString& page : onePages) {
    EXPECT_TRUE(page.contains("B-03"));
    EXPECT_FALSE(page.contains("B-02"));
  }
}

TEST_F(TVekCliReportTest, AllBindsEveryDocumentAfterContentsAndSummaryWithTheReasonOfOneLeftOut) {
  const std::map<QString, int> pages = DocumentPages();
  ASSERT_EQ(pages.size(), 5u);
  // A sixth component with a panel height out of range stays without a result.
  auto project = LoadProjectFromFile(FProject.toStdString());
  // A default TVek whose H_br is set to 99999, out of range, so the command finds no result for
  // it.
  auto sixth = std::make_unique<TVekComponent>(std::make_unique<TVek>(), "B-06", "Zu hoch", 1);
  sixth->GetVek()->SetH_br(99999);
  project->AddVekComponent(sixth);
  // Written to a separate file so FProject keeps its five components.
  const QString six = InDir("six.vek");
  SaveProjectToFile(*project, six.toStdString());

  const QString all = InDir("all.pdf");
  // --lang en makes "Sheet 1 of" and "Page 1 of" the strings checked below.
  const TRun run = RunCli(
      {"report", six, "--all", "--pdf", all, "--admin", "--lang", "en", "--today", "01.06.2026"});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  // The stderr line "vek-cli: B-06: " is followed by the reason; its first two words must also
  // appear on the summary page.
  const QRegularExpression reasonLine(QStringLiteral("vek-cli: B-06: (\\S+ \\S+)"));
  const QRegularExpressionMatch reason = reasonLine.match(run.Err);
  ASSERT_TRUE(reason.hasMatch()) << "stderr: " << run.Err.toStdString();

  const QStringList allPages = test::PdfFilePages(all);
  int documents = 0;
  for (const auto& [position, count] : pages) {
    documents += count;
  }
  // Cover sheet, contents and summary, then the documents in list order.
  ASSERT_EQ(allPages.size(), 3 + documents);
  // The cover counts all sheets of the file.
  EXPECT_TRUE(allPages[0].contains(QStringLiteral("Sheet 1 of %1").arg(allPages.size())));
  // simplified() collapses whitespace, so line breaks from the text extraction do not split what
  // is searched for.
  const QString summary = allPages[2].simplified();
  for (const QString& position : kPositions + QStringList{"B-06"}) {
    EXPECT_TRUE(summary.contains(position)) << position.toStdString();
  }
  EXPECT_TRUE(summary.contains(reason.captured(1))) << summary.toStdString();
  // Documents start at index 3, after cover, contents and summary.
  int page = 3;
  for (const QString& position : kPositions) {
    // page runs on across positions, so each document must directly follow the one before it.
    for (int i = 0; i < pages.at(position); ++i, ++page) {
      EXPECT_TRUE(allPages[page].contains(position))
          << "page " << page + 1 << " should belong to " << position.toStdString();
      EXPECT_TRUE(allPages[page].simplified().contains(
          QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.at(position))));
    }
  }
  for (const QString& text : allPages) {
    // B-06 may be named in the summary, but no document page may be its.
    EXPECT_FALSE(text.contains("Zu hoch") && text.contains("Page 1 of"));
  }
}

TEST_F(TVekCliReportTest, RefusalsAndFailuresWriteNothingAndKeepAnEarlierFile) {
  const QString earlier = InDir("earlier.pdf");
  {
    QFile file(earlier);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("earlier document");
  }
  const QString fresh = InDir("fresh.pdf");
  const QString unwritable = InDir("missing-folder/out.pdf");
  // The case using this address expects "not reachable".
  const QString closed = test::ClosedPortUrl();
  // As the table pairs them, argument combinations that are refused exit with 2, failures while
  // running with 1.
  const struct {
    QStringList Args;
    int Code;
    const char* Message;
  } cases[] = {
      {{"report", FProject, "--position", "X-99", "--pdf", earlier, "--admin"}, 1, "\"X-99\""},
      {{"report", FProject, "--position", "B-01", "--pdf", earlier}, 2, "add --admin"},
      {{"report", FProject, "--position", "B-01", "--pdf", unwritable, "--admin"},
       1,
       "missing-folder/out.pdf"},
      {{"report", FProject, "--pdf", fresh, "--admin"}, 2, "either --position MARK or --all"},
      {{"report", FProject, "--all", "--service", closed, "--pdf", fresh, "--admin"},
       2,
       "--all cannot take --service"},
      {{"report", FProject, "--position", "B-01", "--service", closed, "--pdf", earlier, "--admin"},
       1,
       "not reachable"},
  };
  for (const auto& c : cases) {
    const TRun run = RunCli(c.Args);
    SCOPED_TRACE(c.Args.join(' ').toStdString());
    EXPECT_EQ(run.Code, c.Code);
    EXPECT_TRUE(run.Err.contains(QString::fromUtf8(c.Message))) << run.Err.toStdString();
  }
  // earlier was the output of three failing cases and must still hold its old content.
  QFile file(earlier);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "earlier document");
  EXPECT_FALSE(QFile::exists(fresh));
  EXPECT_FALSE(QFile::exists(unwritable));
}

TEST_F(TVekCliReportTest, TheServiceGivesTheDocumentOfTheInProcessRenderer) {
  test::TRunningService service;
  const QString served = InDir("served.pdf");
  const QString local = InDir("local.pdf");
  const QStringList common = {"report",  FProject,  "--position", "B-05",
                              "--admin", "--today", "01.06.2026"};
  // The base URL ends in "/", which the command must accept.
  TRun run = RunCli(common + QStringList{"--pdf", served, "--service", service.BaseUrl() + "/"});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  run = RunCli(common + QStringList{"--pdf", local});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  QFile file(served);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5) == "%PDF-");
  // Compared by extracted text, not by bytes.
  EXPECT_EQ(test::PdfFileText(served), test::PdfFileText(local));
  // The umlaut must survive the way through the service.
  EXPECT_TRUE(test::PdfFileText(served).contains("Attika Süd"));
}

}  // namespace
}  // namespace vek
