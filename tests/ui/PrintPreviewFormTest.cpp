// The print preview dialog: loading, zoom and page controls, printing through a dialog the
// test answers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "documents/ReportTemplate.h"
#include "report/Report.h"
#include "ui/controls/ReportPreview.h"
#include "ui/dialogs/MessageService.h"
#include "ui/dialogs/PrintPreviewForm.h"

namespace vek {
namespace {

// A parts list of `rows` rows on the shipped template, prepared: 50 rows fill three pages.
class TPreparedPartsList {
 public:
  // SetEvents takes five callbacks: one sets FIndex to 0, one increments it, one decrements it,
  // one reports the end once FIndex reaches FRows, and the last writes a field's value. Only
  // RPositionValue is written, as "P-" and the one-based row, so index 0 gives "P-1".
  explicit TPreparedPartsList(int rows) : FRows(rows) {
    FDataSet.SetEvents({[this] { FIndex = 0; }, [this] { ++FIndex; }, [this] { --FIndex; },
                        [this] { return FIndex >= FRows; },
                        [this](std::string_view field, std::string& value) {
                          if (field == "RPositionValue") {
                            value = "P-" + std::to_string(FIndex + 1);
                          }
                        }});
    // The template comes from the Qt resource path, and Prepare runs after the data set is added,
    // so its rows are laid out into pages.
    Report.LoadTemplate(":/report/PartsList.json");
    Report.AddDataSet(&FDataSet);
    Report.Prepare();
  }
  TReport Report;

 private:
  // Declared after Report yet used only in the constructor body, by which time all members are
  // built.
  TReportDataSet FDataSet{
      "FrxUDSPartsList",
      {"RNumberValue", "RPositionValue", "RCountVekValue", "RUnitValue", "RVekValue"}};
  int FRows;
  int FIndex = 0;
};

class TPrintPreviewFormTest : public ::testing::Test {
 protected:
  TPrintPreviewFormTest() {
    // The modal run returns 0 at once, so ShowModal loads the report and returns without blocking
    // the test.
    FForm.SetModalRun([](TFeroltFrxPrintPreviewForm&) { return 0; });
    // The print dialog counts its calls, records the page count offered and lets FPrintAnswer set
    // up the printer; with no answer set it returns false, which counts as cancelled.
    FForm.SetPrintDialog([this](QPrinter& printer, QWidget*, int pageCount) {
      ++FPrintDialogs;
      FOfferedPages = pageCount;
      return FPrintAnswer ? FPrintAnswer(printer) : false;
    });
    FForm.show();
    QApplication::setActiveWindow(&FForm);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&FForm));
  }

  void ShowThreePages() {
    FForm.ShowModal(&FParts.Report);
    ASSERT_EQ(FParts.Report.PageCount(), 3);
  }

  // Replaces the edit's text by typing, then commits it with Enter.
  static void TypeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    // Backspace removes the selected text first, so typing an empty string leaves the edit empty
    // before Enter, as the empty page case needs.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }

  // The message scope is declared before FForm, so it is in place for the form's whole life and
  // the form is destroyed first.
  TScriptedMessageService FMessages;
  TScopedMessageService FMessageScope{FMessages};
  TPreparedPartsList FParts{50};
  TFeroltFrxPrintPreviewForm FForm;
  std::function<bool(QPrinter&)> FPrintAnswer;
  int FPrintDialogs = 0;
  int FOfferedPages = 0;
};

TEST_F(TPrintPreviewFormTest, LoadingShowsTheFirstPageAndThePageCountWithPdfExportEnabled) {
  // Before a report is loaded, PDF export is off.
  EXPECT_FALSE(FForm.BtExportPDF->isEnabled());
  ShowThreePages();
  EXPECT_TRUE(FForm.IsSetReport());
  EXPECT_TRUE(FForm.PanelHeadMenu->isEnabled());
  EXPECT_EQ(FForm.EditPageNumber->text(), "1");
  EXPECT_EQ(FForm.LblPageMax->text(), " / 3");
  EXPECT_EQ(FForm.FPreview->CurrentPage(), 1);
  EXPECT_EQ(FForm.FPreview->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(FForm.BtExportPDF->isEnabled());

  // Reloading after moving on starts at the first page again.
  FForm.OnClickPageNext();
  FForm.ShowModal(&FParts.Report);
  EXPECT_EQ(FForm.FPreview->CurrentPage(), 1);
  EXPECT_EQ(FForm.EditPageNumber->text(), "1");

  // A report without prepared pages disables the toolbar; its handlers then do nothing.
  TReport unprepared;
  FForm.ShowModal(&unprepared);
  EXPECT_FALSE(FForm.IsSetReport());
  EXPECT_FALSE(FForm.PanelHeadMenu->isEnabled());
  EXPECT_FALSE(FForm.BtExportPDF->isEnabled());
  EXPECT_EQ(FForm.FPreview->PageCount(), 0);
  FForm.EditZoomPercent->setText("300");
  // With no pages, the zoom handler ignores "300" and the zoom stays 1.0.
  FForm.OnChangeZoomPercent();
  EXPECT_EQ(FForm.FPreview->Zoom(), 1.0);
}

TEST_F(TPrintPreviewFormTest, ZoomEditSetsWholePercentagesAndAlwaysShowsTheZoomInUse) {
  ShowThreePages();
  // Cases run in order, each from the zoom the one before left: spaces and a percent sign are
  // allowed, text that is not a whole number keeps 0.75 and the edit is rewritten to show it, and
  // values out of range clamp to kMinZoom and kMaxZoom.
  const struct {
    const char* Typed;
    double Zoom;
    const char* Shown;
  } cases[] = {
      {"150%", 1.5, "150 %"},
      {" 150 % ", 1.5, "150 %"},
      {"75", 0.75, "75 %"},
      {"abc", 0.75, "75 %"},   // not a number: the zoom stays
      {"12.5", 0.75, "75 %"},  // not a whole number
      {"0", TReportPreview::kMinZoom, "10 %"},
      {"100000", TReportPreview::kMaxZoom, "800 %"},
  };
  for (const auto& c : cases) {
    TypeInto(FForm.EditZoomPercent, QString::fromUtf8(c.Typed));
    EXPECT_DOUBLE_EQ(FForm.FPreview->Zoom(), c.Zoom) << c.Typed;
    EXPECT_EQ(FForm.EditZoomPercent->text(), c.Shown) << c.Typed;
  }
  FForm.OnClickZoomPercent100();
  EXPECT_EQ(FForm.EditZoomPercent->text(), "100 %");
}

TEST_F(TPrintPreviewFormTest, PageEditIsBoundByThePageCountAndAnEmptyEditKeepsThePage) {
  ShowThreePages();
  const struct {
    const char* Typed;
    int Page;
    const char* Shown;
  } cases[] = {
      {"2", 2, "2"},  {"0", 1, "1"},
      {"99", 3, "3"}, {"", 3, "3"},  // nothing typed: the page on screen stays
      {"x", 3, "3"},                 // refused by the key filter: nothing typed
      {"1", 1, "1"},
  };
  for (const auto& c : cases) {
    TypeInto(FForm.EditPageNumber, QString::fromUtf8(c.Typed));
    EXPECT_EQ(FForm.FPreview->CurrentPage(), c.Page) << '"' << c.Typed << '"';
    EXPECT_EQ(FForm.EditPageNumber->text(), c.Shown) << '"' << c.Typed << '"';
  }
  // Emptied and left without Enter: the number shows again once the edit loses focus.
  FForm.EditPageNumber->setFocus();
  FForm.EditPageNumber->selectAll();
  QTest::keyClick(FForm.EditPageNumber, Qt::Key_Backspace);
  // Moving focus to the zoom edit makes the page edit lose it, which refills it with the current
  // page, 1 from the last case.
  FForm.EditZoomPercent->setFocus();
  EXPECT_EQ(FForm.EditPageNumber->text(), "1");
}

TEST_F(TPrintPreviewFormTest, BackAndNextMoveWithinTheDocumentAndShowThePage) {
  ShowThreePages();
  const struct {
    QToolButton* Button;
    int Page;
  } steps[] = {{FForm.BtPageBack, 1},
               {FForm.BtPageNext, 2},
               {FForm.BtPageNext, 3},
               {FForm.BtPageNext, 3},
               {FForm.BtPageBack, 2}};
  for (const auto& step : steps) {
    QTest::mouseClick(step.Button, Qt::LeftButton);
    EXPECT_EQ(FForm.FPreview->CurrentPage(), step.Page);
    EXPECT_EQ(FForm.EditPageNumber->text(), QString::number(step.Page));
  }
  // The page moved to is the one at the top of the view.
  EXPECT_EQ(FForm.FPreview->PageRect(1).top(), TReportPreview::kPageGap);
}

TEST_F(TPrintPreviewFormTest, FittingZoomFollowsTheWindowSizeAndItsText) {
  ShowThreePages();
  QTest::mouseClick(FForm.BtZoomPage, Qt::LeftButton);
  const double wholePage = FForm.FPreview->Zoom();
  const QRect page = FForm.FPreview->PageRect(0);
  // Whole-page zoom fits the page plus a gap above and below into the viewport height.
  EXPECT_LE(page.height() + 2 * TReportPreview::kPageGap, FForm.FPreview->viewport()->height());
  // Growing the window by 200 pixels recomputes the fitting zoom, which rises, and the edit
  // follows, rounded to whole percent.
  FForm.resize(FForm.width(), FForm.height() + 200);
  QApplication::processEvents();
  EXPECT_GT(FForm.FPreview->Zoom(), wholePage);
  EXPECT_EQ(FForm.EditZoomPercent->text(),
            QStringLiteral("%1 %").arg(std::lround(FForm.FPreview->Zoom() * 100)));

  QTest::mouseClick(FForm.BtZoomPageWidth, Qt::LeftButton);
  // Page-width zoom fits the page and both gaps into the viewport width, so no horizontal scroll
  // bar shows, and widening the window by 100 raises it.
  EXPECT_LE(FForm.FPreview->PageRect(0).width() + 2 * TReportPreview::kPageGap,
            FForm.FPreview->viewport()->width());
  EXPECT_FALSE(FForm.FPreview->horizontalScrollBar()->isVisible());
  const double pageWidth = FForm.FPreview->Zoom();
  FForm.resize(FForm.width() + 100, FForm.height());
  QApplication::processEvents();
  EXPECT_GT(FForm.FPreview->Zoom(), pageWidth);
  EXPECT_EQ(FForm.EditZoomPercent->text(),
            QStringLiteral("%1 %").arg(std::lround(FForm.FPreview->Zoom() * 100)));
}

TEST_F(TPrintPreviewFormTest, ClickIntoAnEditSelectsItsWholeText) {
  ShowThreePages();
  for (QLineEdit* edit : {FForm.EditZoomPercent, FForm.EditPageNumber}) {
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
    QApplication::processEvents();
    EXPECT_EQ(edit->selectedText(), edit->text()) << edit->objectName().toStdString();
  }
}

int PdfPageCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return -1;
  }
  const QString pdf = QString::fromLatin1(file.readAll());
  // Latin-1 maps each byte to one character, so the binary file can be searched; the pattern
  // counts "/Type /Page" entries followed by anything but "s", leaving out "/Pages". A file that
  // cannot be opened, as after a cancelled print, gives -1.
  return static_cast<int>(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

TEST_F(TPrintPreviewFormTest, PrintGoesThroughThePrintDialogAndPrintsThePagesChosen) {
  ShowThreePages();
  QTemporaryDir dir;
  const struct {
    const char* Name;
    bool Accept;
    int From;  // 0: all pages
    int To;
    int Pages;  // -1: nothing printed
  } cases[] = {
      {"all.pdf", true, 0, 0, 3},
      {"second.pdf", true, 2, 2, 1},
      {"cancelled.pdf", false, 0, 0, -1},
  };
  for (const auto& c : cases) {
    const QString path = dir.filePath(QString::fromLatin1(c.Name));
    // path and c are captured by reference; the lambda runs only during the click in this same
    // iteration.
    FPrintAnswer = [&](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(path);
      // From 0 means the whole document; otherwise a page range is set, here page 2 alone, which
      // gives one page.
      if (c.From > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(c.From, c.To);
      }
      // false is a cancelled dialog: nothing is printed, no file appears and PdfPageCount gives
      // -1.
      return c.Accept;
    };
    QTest::mouseClick(FForm.BtPrint, Qt::LeftButton);
    // All three pages are offered on every print, whatever range is then chosen.
    EXPECT_EQ(FOfferedPages, 3);
    EXPECT_EQ(PdfPageCount(path), c.Pages) << c.Name;
  }
  EXPECT_EQ(FPrintDialogs, 3);
  EXPECT_TRUE(FMessages.Messages().empty());
}

TEST_F(TPrintPreviewFormTest, ExportWritesThePdfUnderTheDocumentsNameAndPrintProposesItToo) {
  QTemporaryDir dir;
  // The proposed file name swaps "/" and ":" for "_": "Haus A/B: Süd" becomes "Haus A_B_ Süd.pdf".
  FForm.SetDocument("Haus A/B: Süd", "", "");
  ShowThreePages();
  QString proposed;
  QString answer = dir.filePath("export.pdf");
  // The dialog's return value is the chosen path; an empty one means cancelled.
  FForm.SetSaveDialog([&](QWidget*, const QString& name) {
    proposed = name;
    return answer;
  });
  QTest::mouseClick(FForm.BtExportPDF, Qt::LeftButton);
  EXPECT_EQ(proposed.toStdString(), "Haus A_B_ Süd.pdf");
  EXPECT_EQ(PdfPageCount(answer), 3);
  // Cancelling the save dialog writes nothing.
  answer.clear();
  QTest::mouseClick(FForm.BtExportPDF, Qt::LeftButton);
  // Only export.pdf from the first export is in the folder.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);

  QString docName;
  FPrintAnswer = [&](QPrinter& printer) {
    docName = printer.docName();
    return false;
  };
  // The printer's document name is read, and then the dialog is cancelled, so nothing is printed.
  QTest::mouseClick(FForm.BtPrint, Qt::LeftButton);
  EXPECT_EQ(docName.toStdString(), "Haus A_B_ Süd") << "print to file proposes the project";
  EXPECT_TRUE(FMessages.Messages().empty());
}

TEST_F(TPrintPreviewFormTest, ANewDocumentOpensAtTheDefaultZoom) {
  ShowThreePages();
  TypeInto(FForm.EditZoomPercent, "250");
  ASSERT_DOUBLE_EQ(FForm.FPreview->Zoom(), 2.5);
  // Loading the same report again resets the zoom from 2.5 to 1.0.
  FForm.ShowModal(&FParts.Report);
  EXPECT_DOUBLE_EQ(FForm.FPreview->Zoom(), 1.0);
  EXPECT_EQ(FForm.EditZoomPercent->text(), "100 %");
}

TEST_F(TPrintPreviewFormTest, AListLackingPositionsSaysSoAndAsksBeforeItLeaves) {
  // The second argument is the banner naming what lacks a result, the third the question asked
  // before printing or exporting; the markup in the banner must show as typed.
  FForm.SetDocument("Projekt", "Ohne Ergebnis: <b>W2</b> (nicht berechnet)", "Trotzdem drucken?");
  ShowThreePages();
  EXPECT_FALSE(FForm.LblIncomplete->isHidden());
  EXPECT_EQ(FForm.LblIncomplete->text(), "Ohne Ergebnis: <b>W2</b> (nicht berechnet)");
  EXPECT_EQ(FForm.LblIncomplete->textFormat(), Qt::PlainText);
  int saves = 0;
  FForm.SetSaveDialog([&](QWidget*, const QString&) {
    ++saves;
    return QString();
  });
  // Each click asks once, and No stops before the print or save dialog opens; the Yes answers
  // after that let one of each through, four questions in all.
  FMessages.PushAnswer(TMessageBoxAction::mbaNo);
  QTest::mouseClick(FForm.BtPrint, Qt::LeftButton);
  FMessages.PushAnswer(TMessageBoxAction::mbaNo);
  QTest::mouseClick(FForm.BtExportPDF, Qt::LeftButton);
  EXPECT_EQ(FPrintDialogs, 0);
  EXPECT_EQ(saves, 0);
  FMessages.PushAnswer(TMessageBoxAction::mbaYes);
  QTest::mouseClick(FForm.BtPrint, Qt::LeftButton);
  FMessages.PushAnswer(TMessageBoxAction::mbaYes);
  QTest::mouseClick(FForm.BtExportPDF, Qt::LeftButton);
  EXPECT_EQ(FPrintDialogs, 1);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(FMessages.Texts(TScriptedMessageService::TKind::CONFIRMATION).size(), 4u);

  // A complete list shows no banner and asks nothing.
  FForm.SetDocument("Projekt", "", "");
  EXPECT_TRUE(FForm.LblIncomplete->isHidden());
  QTest::mouseClick(FForm.BtPrint, Qt::LeftButton);
  EXPECT_EQ(FPrintDialogs, 2);
  EXPECT_EQ(FMessages.Texts(TScriptedMessageService::TKind::CONFIRMATION).size(), 4u);
}

}  // namespace
}  // namespace vek
