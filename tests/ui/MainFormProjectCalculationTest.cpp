// The window's calculation of the whole project: an admin command that writes the bound PDF
// where the user chooses and opens it.
#include <QAction>
#include <QDir>
#include <QFile>

#include <string>
#include <vector>

#include "MainFormCommandsFixture.h"
#include "calcdoc/PdfText.h"
#include "ui/dialogs/DesktopService.h"

namespace vek {
namespace {

// The fixture opens the several-positions example, expects it to open without errors and clears
// its messages. The PDF dialog is replaced by a lambda that counts each call, records the proposed
// name and returns FAnswerPdf. An empty FAnswerPdf therefore acts as a cancelled dialog.
class TMainFormProjectCalculationTest : public TMainFormCommandsTest {
 protected:
  TMainFormProjectCalculationTest() {
    FForm->SetPdfFileDialog([this](const QString& proposed) {
      ++FPdfDialogs;
      FProposedName = proposed;
      return FAnswerPdf;
    });
    FForm->OpenProject(QStringLiteral(VEK_EXAMPLES_DIR "/several-positions.vek"));
    EXPECT_TRUE(Errors().empty());
    FMessages.Clear();
  }

  // Admin mode is the IsPassword flag of the settings. OnActivateForm is called after it is stored
  // so the window takes the changed flag over, as the visibility checks of the admin command show.
  void SetAdminMode(bool admin) {
    TVEKSettings settings = FSettings.GetSetttings();
    settings.IsPassword = admin;
    FSettings.SetSettings(settings);
    FForm->OnActivateForm();
  }

  QString FAnswerPdf;
  int FPdfDialogs = 0;
  TRecordingDesktopService FDesktop;
  // Members are built in declaration order and destroyed in reverse, so the scope is set up after
  // the recorder it routes to and is released before that recorder goes away.
  TScopedDesktopService FDesktopScope{FDesktop};
};

TEST_F(TMainFormProjectCalculationTest, OfferedInAdminModeOnly) {
  FAnswerPdf = InDir("binder.pdf");
  SetAdminMode(false);
  EXPECT_FALSE(FForm->MItemHeadPrintProject->isVisible());
  // The click handler is called directly, past the hidden menu item. No dialog opening proves that
  // the handler checks the mode itself.
  FForm->MItemHeadPrintProjectClick();
  EXPECT_EQ(FPdfDialogs, 0);
  SetAdminMode(true);
  EXPECT_TRUE(FForm->MItemHeadPrintProject->isVisible());
  EXPECT_TRUE(FForm->MItemHeadPrintProject->isEnabled());
  SetAdminMode(false);
  EXPECT_FALSE(FForm->MItemHeadPrintProject->isVisible());
}

TEST_F(TMainFormProjectCalculationTest, WritesTheChosenFileListsUncalculatedPositionsAndOpensIt) {
  SetAdminMode(true);
  FAnswerPdf = InDir("Hafenkante");  // the extension is added
  // The answer has no extension. The file is expected as Hafenkante.pdf, and the desktop service
  // is expected to have been asked to open exactly that one file.
  FForm->MItemHeadPrintProject->trigger();
  EXPECT_TRUE(FMessages.Messages().empty());
  EXPECT_EQ(FPdfDialogs, 1);
  // Proposed beside the project file and named after it.
  EXPECT_EQ(FProposedName, QStringLiteral(VEK_EXAMPLES_DIR "/several-positions.pdf"));
  const QString written = InDir("Hafenkante.pdf");
  ASSERT_EQ(FDesktop.Urls(), std::vector<QUrl>{QUrl::fromLocalFile(written)});
  const QStringList pages = test::PdfFilePages(written);
  // More than three pages are required so that pages[2], the summary page read below, exists.
  ASSERT_GT(pages.size(), 3);
  // The first page counts all pages. For example, a five-page file must read "Blatt 1 von 5".
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Blatt 1 von %1").arg(pages.size())));
  // B-04 holds no result in the file and the window does not calculate it.
  const QString summary = pages[2].simplified();
  for (const char* position : {"B-01", "B-02", "B-03", "B-04"}) {
    EXPECT_TRUE(summary.contains(position)) << position;
  }
  EXPECT_TRUE(summary.contains("Noch nicht berechnet!")) << summary.toStdString();
}

TEST_F(TMainFormProjectCalculationTest, ACancelledDialogOrNoCalculatedPositionWritesNothing) {
  SetAdminMode(true);
  FAnswerPdf.clear();
  FForm->MItemHeadPrintProject->trigger();
  EXPECT_EQ(FPdfDialogs, 1);
  EXPECT_TRUE(FMessages.Messages().empty());
  EXPECT_TRUE(FDesktop.Urls().empty());

  // After NewProject no position is calculated, so the command stops before asking for a file. The
  // dialog count stays at the 1 left from the cancelled run.
  FForm->NewProject();
  FAnswerPdf = InDir("empty.pdf");
  FForm->MItemHeadPrintProject->trigger();
  EXPECT_EQ(FPdfDialogs, 1);
  EXPECT_EQ(Informations(),
            std::vector<QString>{"Keine Position des Projekts ist berechnet; es wurde nichts "
                                 "gespeichert."});
  EXPECT_FALSE(QFile::exists(InDir("empty.pdf")));
  // Beyond empty.pdf, no file of any name may appear in the test directory.
  EXPECT_TRUE(QDir(FDir.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace
}  // namespace vek
